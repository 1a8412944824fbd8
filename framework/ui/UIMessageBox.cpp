/*
 * Fills a message window from its create data and routes each button press to a callback. The
 * constructor wires the buttons, `initialize` stores the callbacks and sets the look, and a press
 * hands the stored callback to `onClose`, which passes it on through the window's close callback.
 */
#include "framework/ui/UIMessageBox.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/UICanvasHelper.h"

namespace Zumbrel {

UIMessageBox::UIMessageBox(Parts parts) : m_parts(std::move(parts)) {
    m_parts.okCenter->clicked.connect(*this, &UIMessageBox::onOk);
    m_parts.ok->clicked.connect(*this, &UIMessageBox::onOk);
    m_parts.cancel->clicked.connect(*this, &UIMessageBox::onCancel);
}

void UIMessageBox::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    // The base call also runs `open`, so an override of `open` sees neither the texts nor the
    // callbacks of this box yet.
    UIWindow::initialize(createData, std::move(closeCallback));
    const auto& data = createData.as<UIMessageBoxCreateData>();
    m_okCallback = data.okCallback;
    m_cancelCallback = data.cancelCallback;
    setType(data.type);
    setTitle(data.title);
    setBody(data.body);
    setStretchBg();
}

void UIMessageBox::setType(eType type) {
    m_parts.okCenter->object().setActive(type == eType::OkCenter);
    m_parts.ok->object().setActive(type == eType::OkCancel);
    m_parts.cancel->object().setActive(type == eType::OkCancel);
}

void UIMessageBox::setTitle(std::string text) {
    m_parts.title->setText(std::move(text));
}

void UIMessageBox::setBody(std::string text) {
    m_parts.body->setText(std::move(text));
}

void UIMessageBox::setStretchBg() {
    UICanvasHelper::setFullScreen(*m_parts.bg);
}

} // namespace Zumbrel
