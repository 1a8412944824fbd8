/*
 * Runs the pause window: time is held from initialize() on, and the advert banner is hidden in
 * open() and brought back in onClose(). The creator's closing callback waits for Dispose().
 */
#include "game/ui/message/UIPauseMessageWindow.h"

#include "framework/core/Callback.h"
#include "framework/core/Console.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/WindowCreateData.h"

#include <utility>

namespace Glimmerstep {

void UIPauseMessageWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    const auto& data = createData.as<UIPauseMessageWindowCreateData>();
    m_closeCallback = data.closeCallback;
    holdTime();
    callIfSet(data.initCallBack);
    GameUIWindow::initialize(createData, std::move(closeCallback));
}

void UIPauseMessageWindow::open() {
    Console::trace("[Show Ads] Pause");
    GameAdsManager::Instance().hideBanner();
    GameUIWindow::open();
    showAtOnce();
}

void UIPauseMessageWindow::onClose() {
    GameUIWindow::onClose();
    GameAdsManager::Instance().showBanner();
}

void UIPauseMessageWindow::Dispose() {
    GameUIWindow::Dispose();
    // Empties the member before the call, so that a repeated Dispose() finds nothing left to run.
    callIfSet(std::exchange(m_closeCallback, {}));
}

} // namespace Glimmerstep
