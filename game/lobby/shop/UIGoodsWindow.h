#pragma once

#include "framework/ui/widgets/UIScrollView.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/ui/GameUIWindow.h"

namespace Glimmerstep {

/// The gold window or the heart window: one list of the shop by itself, for use outside the lobby. In a stage, which
/// has no top bar, it also shows how much the player has.
class UIGoodsWindow : public GameUIWindow {
public:
    static void buildGold(Object& root);
    static void buildHeart(Object& root);

    UIGoodsWindow() : GameUIWindow(Motion::Scaled) {}

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;

private:
    /// Returns the well for the list.
    Object& buildFrame(eCountType goods);

    Ref<UIScrollView> m_scrollView;
    Ref<Object> m_uiWindowGoods;
};

} // namespace Glimmerstep
