/*
 * Runs the roulette window: shows the button that fits the spins left, and takes a spin from Run
 * through Stop to its prize. Run starts the wheel; Stop draws the sector and hands it to the
 * wheel, whose callback takes the spin off the count, sets the buttons and posts the prize.
 * m_isSpinning marks a spin that has started but is not yet paid for. paySpin clears it, so a spin
 * is paid for once, whether the wheel comes to rest or the window closes first.
 */
#include "game/lobby/roulette/UIRouletteWindow.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/Console.h"
#include "framework/core/Culture.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/lobby/roulette/RouletteDraw.h"
#include "game/lobby/roulette/UIRoulette.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/UIMessages.h"
#include "game/ui/shop/eShopString.h"

#include <algorithm>
#include <utility>

namespace Glimmerstep {

namespace {

// As long as the wheel's startTime, so Stop can be pressed at about full speed, which is where the
// stopping curve begins.
constexpr float kShortestSpinSeconds = 1;
/// "12:00": the hour on the player's clock.
constexpr const char* kTimeOfDayPattern = "H:mm";

UserRouletteData& spins() {
    return User::Instance().userRouletteData();
}

} // namespace

void UIRouletteWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    GameAdsManager::Instance().checkUpdateAdsRoulette();
    checkButtonState();
}

// The advert is offered only when no spin of either kind is left. Once isShowAdsRoulette is set as
// well, no button remains and the come-back time is shown.
void UIRouletteWindow::checkButtonState() {
    if (spins().rouletteCount() > 0 || spins().hasAdvertSpin())
        activeButton(eButtonIndex::Run);
    else
        activeButton(spins().isShowAdsRoulette() ? eButtonIndex::None : eButtonIndex::Ads);
}

void UIRouletteWindow::activeButton(eButtonIndex index) {
    // None is one past the last button, so it matches no index and hides them all.
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->object().setActive(i == static_cast<std::size_t>(index));
    m_comeBack->object().setActive(index == eButtonIndex::None);
    // The spins come back at a time of day, which is later today as often as tomorrow.
    if (index == eButtonIndex::None)
        m_comeBack->setText(StringHelper::get(eShopString::ComeBackAt,
                                              Culture::formatDateTime(spins().lastRouletteDay(), kTimeOfDayPattern)));
    // A spin under way stays in the stored count until paySpin, so with 3 stored this shows 2. An
    // advert spin can start from a count of 0, which gives -1 and is shown as 0.
    const int spinsLeft = spins().rouletteCount() - (m_isSpinning ? 1 : 0);
    m_spinsLeft->setText(StringHelper::get(eShopString::SpinsLeft, std::max(0, spinsLeft)));
}

Button& UIRouletteWindow::stopButton() const {
    return *m_buttons[static_cast<std::size_t>(eButtonIndex::Stop)];
}

void UIRouletteWindow::onClose(Action lastCallback) {
    if (!isClosing())
        paySpin();
    GameUIWindow::onClose(std::move(lastCallback));
}

void UIRouletteWindow::onRun() {
    m_roulette->run();
    // Set before activeButton, which reads it to work out the number of spins left.
    m_isSpinning = true;
    activeButton(eButtonIndex::Stop);
    startRoutine(coDelay());
}

void UIRouletteWindow::paySpin() {
    if (!std::exchange(m_isSpinning, false))
        return;
    spins().setRouletteCount(spins().rouletteCount() - 1);
    postMsg<MsgLobbySideRefresh>();
}

Routine UIRouletteWindow::coDelay() {
    stopButton().setInteractable(false);
    co_await seconds(kShortestSpinSeconds);
    stopButton().setInteractable(true);
}

void UIRouletteWindow::onStop() {
    // Keeps a second press from drawing another sector. coDelay cannot undo this, since enabling
    // the button is its last step and no press comes before that.
    stopButton().setInteractable(false);
    const int id = RouletteDraw::getRouletteResultId();
    Console::trace("Roulette select id : {0}", id);
    Console::trace("Roulette select index : {0}", id - 1);
    // Ids count from 1 and the wheel's sectors from 0. paySpin goes before checkButtonState, which
    // needs the lowered count to choose the next button.
    m_roulette->stop(id - 1, [this, id] {
        paySpin();
        checkButtonState();
        checkGiveItem(id);
    });
}

void UIRouletteWindow::checkGiveItem(int selectId) {
    if (const auto prize = RouletteDraw::prizeOf(selectId))
        postMsg<MsgAcquireItemMessageWindow>(prize->rewardItemId, prize->itemCount);
}

void UIRouletteWindow::onAds() {
    // If the advert was not watched, nothing changes and the Ads button stays for another try.
    const auto earnSpin = guarded(*this, [this](bool wasWatched) {
        if (!wasWatched)
            return;
        activeButton(eButtonIndex::Run);
        spins().setIsShowAdsRoulette(true);
    });
    postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgAdsOneMoreRoulette), [earnSpin] {
        GameAdsManager::Instance().showAds(eAdsSystem::RouletteCount, earnSpin);
    });
}

} // namespace Glimmerstep
