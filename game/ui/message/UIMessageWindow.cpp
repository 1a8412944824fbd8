/*
 * Shows the buttons that fit the message type and turns the player's choice into one callback.
 * Buttons and the toast's timer all end in answer(), which closes the window.
 */
#include "game/ui/message/UIMessageWindow.h"

#include "game/foundation/sound/SoundHelper.h"
#include "game/ui/WindowCreateData.h"

#include <utility>

namespace Glimmerstep {

void UIMessageWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    m_message = createData.as<UIMessageWindowCreateData>().message;
    const eType type = m_message.messageType;
    m_desc->setText(m_message.desc);
    m_btnClose->setActive(type == eType::None);
    m_btnOk->setActive(type == eType::Ok);
    m_btnYes->setActive(type == eType::YesNo);
    m_btnNo->setActive(type == eType::YesNo);
    layOutFor(type);
    GameUIWindow::initialize(createData, std::move(closeCallback));
    onActivate();
}

void UIMessageWindow::onActivate() {
    if (m_message.messageType == eType::Toast)
        startRoutine(coCloseToast());
}

void UIMessageWindow::answer(const Action& callback) {
    // Keeps a second tap, or a toast timer that ends during the closing, from answering twice.
    if (isClosing())
        return;
    SoundHelper::click();
    onClose(callback);
}

Routine UIMessageWindow::coCloseToast() {
    co_await seconds(m_message.closeToastDuration);
    // A toast that runs out answers with callbackClose, click sound included.
    onClose();
}

} // namespace Glimmerstep
