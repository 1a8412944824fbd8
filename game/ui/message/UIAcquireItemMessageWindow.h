/*
 * Declares the reward window, whose cells are added at run time because the number of items comes
 * with the creation data.
 */
#pragma once

#include "engine/text/Text.h"
#include "game/ui/GameUIWindow.h"

namespace Glimmerstep {

struct AcquireItem;

/// Shows what the player has just received.
class UIAcquireItemMessageWindow : public GameUIWindow {
public:
    static void build(Object& root);

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    using GameUIWindow::onClose;
    void onClose() override;

private:
    void addItem(const AcquireItem& item);

    Ref<Object> m_content;
    Ref<Text> m_desc;
    // Copied from the creation data, then handed on when the window closes.
    Action m_callback;
};

} // namespace Glimmerstep
