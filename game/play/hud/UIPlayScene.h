/*
 * Joins the parts of the play HUD under one scene component. build() creates the top bar, the
 * combo, the bottom bar and two holders for effects, and initialize() then passes the play scene
 * to both bars. During play, callers either use the short refresh calls, which go on to the top
 * bar, or reach a part through its accessor.
 */
#pragma once

#include "game/foundation/ResourceManager.h"
#include "game/foundation/eResource.h"
#include "game/play/hud/UICombo.h"
#include "game/play/hud/UIPlayBottom.h"
#include "game/play/hud/UIPlayTop.h"
#include "game/scenes/UIScene.h"

namespace Glimmerstep {

// Carries the play scene through the general create data that initialize() receives, which casts
// it back to this type.
struct UIPlaySceneCreateData : UISceneCreateData {
    explicit UIPlaySceneCreateData(PlayScene& playScene) : playScene(playScene) {}

    PlayScene& playScene;
};

/// Everything around and over the board.
class UIPlayScene final : public UIScene {
public:
    static void build(Object& root);

    void initialize(const UISceneCreateData& createData) override {
        PlayScene& playScene = createData.as<UIPlaySceneCreateData>().playScene;
        m_uiPlayTop->initialize(playScene);
        m_uiPlayBottom->initialize(playScene);
    }

    void refreshTurn(int turn) { m_uiPlayTop->setTurn(turn); }
    void refreshMissionItem(int blockType, int count) { m_uiPlayTop->missions().refreshMissionItem(blockType, count); }

    template <class Toast>
    Toast& addToast(eResource id) {
        // The toast becomes a child of this object.
        return *Ref(ResourceManager::Instance().instantiate<Toast>(id, &object()));
    }

    UIPlayTop& uiPlayTop() const { return *m_uiPlayTop; }
    UIPlayBottom& uiPlayBottom() const { return *m_uiPlayBottom; }
    UICombo& uiCombo() const { return *m_uiCombo; }
    /// Where icons fly.
    Object& uiGainEffectHolder() const { return *m_uiGainEffectHolder; }
    /// Where the field's score numbers are drawn, over the board.
    Object& uiFieldEffectHolder() const { return *m_uiFieldEffectHolder; }

private:
    Ref<UIPlayTop> m_uiPlayTop;
    Ref<UIPlayBottom> m_uiPlayBottom;
    Ref<UICombo> m_uiCombo;
    Ref<Object> m_uiGainEffectHolder;
    Ref<Object> m_uiFieldEffectHolder;
};

} // namespace Glimmerstep
