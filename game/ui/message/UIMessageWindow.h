#pragma once

#include "engine/text/Text.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/ui/GameUIWindow.h"

namespace Glimmerstep {

/// A text with a close button, an OK button, Yes and No, or no button at all. The answer's callback runs when the
/// window has gone, so it may open the next message.
class UIMessageWindow : public GameUIWindow {
public:
    using eType = MessageWindowRequest::eType;

    static void build(Object& root);

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;

    /// Also the OK button's.
    void onClickYes() { answer(m_message.callbackYes); }
    void onClickNo() { answer(m_message.callbackNo); }
    using GameUIWindow::onClose;
    void onClose() override { answer(m_message.callbackClose); }

    /// A toast that another window has hidden gets its time anew.
    void onActivate() override;

private:
    void answer(const Action& callback);
    void layOutFor(eType type);
    Routine coCloseToast();

    Ref<Object> m_btnClose;
    Ref<Object> m_btnOk;
    Ref<Object> m_btnYes;
    Ref<Object> m_btnNo;
    Ref<Object> m_title;
    Ref<Text> m_desc;
    MessageWindowRequest m_message;
};

} // namespace Glimmerstep
