#pragma once

#include "framework/ui/widgets/UIScrollView.h"
#include "game/ui/GameUIWindow.h"

namespace Glimmerstep {

/// The maker's other games and pages.
class UIMoreGamesWindow : public GameUIWindow {
public:
    static void build(Object& root);

    UIMoreGamesWindow() : GameUIWindow(Motion::Scaled) {}

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;

private:
    Ref<UIScrollView> m_scrollView;
};

/// Lists the active rows of the MoreGames table that have a page to go to.
class UIMoreGamesScrollView : public UIScrollView {
public:
    void initialize(const UIScrollViewCreateData& createData) override;
};

} // namespace Glimmerstep
