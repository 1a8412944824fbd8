/*
 * Asks for the shared message window in one of four forms. Each constructor packs its arguments
 * into a request and emits it through openMessageWindow at once, so making the message is what
 * sends it. The request is a temporary that ends with the emit, so a listener must copy the text
 * and the callbacks that it needs later.
 */
#include "game/foundation/messages/WindowMessages.h"

#include "game/foundation/messages/GameSignals.h"

namespace Glimmerstep {

using eType = MessageWindowRequest::eType;

// Passes on only a close callback; callbackYes and callbackNo stay empty.
MsgMessageWindow::MsgMessageWindow(std::string desc, Action callbackClose, bool lastWindowDeactive) {
    gameSignals().openMessageWindow.emit({.messageType = eType::None,
                                          .desc = std::move(desc),
                                          .callbackClose = std::move(callbackClose),
                                          .lastWindowDeactive = lastWindowDeactive});
}

// The OK button uses callbackYes, and callbackNo stays empty.
MsgOKMessageWindow::MsgOKMessageWindow(std::string desc, Action callbackYes, Action callbackClose,
                                       bool lastWindowDeactive) {
    gameSignals().openMessageWindow.emit({.messageType = eType::Ok,
                                          .desc = std::move(desc),
                                          .callbackYes = std::move(callbackYes),
                                          .callbackClose = std::move(callbackClose),
                                          .lastWindowDeactive = lastWindowDeactive});
}

// Takes no close callback, so callbackClose stays empty and only the two answers can carry an
// action.
MsgYesNoMessageWindow::MsgYesNoMessageWindow(std::string desc, Action callbackYes, Action callbackNo,
                                             bool lastWindowDeactive) {
    gameSignals().openMessageWindow.emit({.messageType = eType::YesNo,
                                          .desc = std::move(desc),
                                          .callbackYes = std::move(callbackYes),
                                          .callbackNo = std::move(callbackNo),
                                          .lastWindowDeactive = lastWindowDeactive});
}

// The only form that sets closeToastDuration; the others leave it at 0. It comes last in the
// request because designated initializers must follow the order of the fields, not of the
// parameters.
MsgToastMessageWindow::MsgToastMessageWindow(std::string desc, float duration, Action callbackClose,
                                             bool lastWindowDeactive) {
    gameSignals().openMessageWindow.emit({.messageType = eType::Toast,
                                          .desc = std::move(desc),
                                          .callbackClose = std::move(callbackClose),
                                          .lastWindowDeactive = lastWindowDeactive,
                                          .closeToastDuration = duration});
}

} // namespace Glimmerstep
