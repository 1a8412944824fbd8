/*
 * Fills the reward window from its creation data, one cell for each received item, and plays the
 * reward sound. The caller's callback is kept until the window is closed.
 */
#include "game/ui/message/UIAcquireItemMessageWindow.h"

#include "game/foundation/sound/SoundHelper.h"
#include "game/ui/WindowCreateData.h"

#include <utility>

namespace Glimmerstep {

void UIAcquireItemMessageWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    const auto& data = createData.as<UIAcquireItemMessageWindowCreateData>();
    m_desc->setText(data.desc);
    m_callback = data.callback;
    for (const AcquireItem& item : data.items)
        addItem(item);
    GameUIWindow::initialize(createData, std::move(closeCallback));
    SoundHelper::playEffect(eResource::SEGetItem);
}

void UIAcquireItemMessageWindow::onClose() {
    if (isClosing())
        return;
    SoundHelper::click();
    // Picks the base class overload that takes a callback, not this method again.
    onClose(m_callback);
}

} // namespace Glimmerstep
