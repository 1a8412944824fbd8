#pragma once

#include "framework/ui/UIPanel.h"
#include "game/lobby/bars/UIBottomBar.h"
#include "game/scenes/UIScene.h"

namespace Glimmerstep {

class UILobbySide;
class UILobbyTop;
class UIWorldMapScrollView;

/// The ways to the clubs and to the item shop.
class UIWorldMapBottom final : public UIBottomBar {
public:
    static UIWorldMapBottom& build(Object& parent);

    void initialize();
    /// Marks the shop while something in it is affordable.
    void refresh() override;

    void onGoClub();
    void onOpenItemShop();

private:
    Ref<Object> m_markPointer;
};

/// The map's own part of the screen, between and beneath the bars: the night sky and the pages.
class UIWorldMap final : public UIPanel {};

class UIWorldMapScene final : public UIScene {
public:
    static void build(Object& root);

    void initialize(const UISceneCreateData& createData) override;
    UIWorldMapScrollView& worldMapScrollView() const { return *m_worldMapScrollView; }

private:
    Ref<UILobbyTop> m_uiLobbyTop;
    Ref<UIWorldMapBottom> m_uiWorldMapBottom;
    Ref<UIWorldMapScrollView> m_worldMapScrollView;
    Ref<UILobbySide> m_uiLobbySide;
};

} // namespace Glimmerstep
