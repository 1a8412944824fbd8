#pragma once

#include "framework/ui/ScreenFitters.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The drawer of extras at the screen's edge.
class UILobbySidePanel final : public UIPanel {
public:
    /// A store that can restore purchases gets one more button.
    static void build(Object& root, bool canRestore);

    void refresh() override { refreshMarkPointer(); }

    /// Slides it shut, or open again.
    void onOpen();
    void onLeaderBoard();
    void onAchievement();
    void onMoreGame();
    void onRoulette();
    void onNoAds();
    void onPurchaseStar();
    void onRestore();

    void onStart() override;
    /// Before its first frame: it begins shut.
    void beginShut() { m_isOpen = false; }

private:
    void refreshMarkPointer();

    Ref<Object> m_startPos;
    Ref<Object> m_endPos;
    Ref<Object> m_panel;
    Ref<Object> m_arrow;
    Ref<Object> m_markPointer;
    Ref<Object> m_markPointerRoulette;
    bool m_isOpen = true;
    RoutineHandle m_coOpen;
};

/// Holds the drawer, in the lobby and on the world map.
class UILobbySide final : public UIIphoneXAnchoredPositionAdjust {
public:
    static UILobbySide& build(Object& parent);

    /// The world map begins with the drawer shut, where it covers no stage button however far the map scrolls.
    void initialize(bool isOpen = true);
    void refresh() override { m_panel->refresh(); }

private:
    Ref<UILobbySidePanel> m_panel;
};

} // namespace Glimmerstep
