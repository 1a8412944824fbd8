#pragma once

#include "game/club/ClubManager.h"
#include "game/scenes/UIScene.h"

namespace Glimmerstep {

class AdsMoveObject;
class GoldBoostEffect;
class UILobbyBottom;
class UILobbyGoldBox;
class UILobbySide;
class UILobbyTop;

/// The lobby's interface, which frames the club on show.
class UILobby final : public UIScene {
public:
    static void build(Object& root);
    /// That of the current scene, which must be the lobby.
    static UILobby& current();

    void initialize(const UISceneCreateData& createData) override;

    ClubAnchors clubAnchors() const;
    /// Puts an owned club on show, with its gold box.
    void showClub(int clubIdx) const;
    /// Shows the boost's badge in that state of `eGoldBoostAnimationName`.
    void showGoldBoost(std::string_view animation) const;

private:
    void checkGoldBoost() const;

    Ref<UILobbyTop> m_uiLobbyTop;
    Ref<UILobbyBottom> m_uiLobbyBottom;
    Ref<UILobbyGoldBox> m_uiLobbyGoldBox;
    Ref<Object> m_uiShortCutBtnHolder;
    Ref<Object> m_uiGainEffectHolder;
    Ref<GoldBoostEffect> m_goldBoostEffect;
    Ref<AdsMoveObject> m_adsMoveObj;
    Ref<UILobbySide> m_uiLobbySide;
};

} // namespace Glimmerstep
