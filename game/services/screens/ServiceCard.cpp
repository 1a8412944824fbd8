/*
 * Drives a pop-up card that reports one answer, and a countdown that unlocks a claim button once
 * enough time has been watched. Both run on unscaled time.
 */
#include "game/services/screens/ServiceCard.h"

#include "engine/core/Runtime.h"
#include "engine/draw/Image.h"
#include "engine/motion/Tween.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/data/StringHelper.h"
#include "game/foundation/GameTimeManager.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/services/screens/eServiceString.h"

namespace Glimmerstep {

namespace {

constexpr float kOpenTime = 0.25f;
constexpr float kOpenScale = 0.8f;

} // namespace

void ServiceCard::onCreate() {
    m_panel->setScale(kOpenScale);
    // Grows from 0.8 to full size in a quarter of a second; OutBack overshoots slightly before it
    // settles.
    tweenScale(*m_panel, Vec2(1), kOpenTime).ease(Ease::OutBack).unscaled();
}

void ServiceCard::close(bool isAccepted) {
    // Taking the answer out leaves null behind, so a second close does nothing. The card is
    // already inactive when the answer runs, and the local copy outlives the card's own member.
    if (const Answer answer = std::exchange(m_answer, nullptr)) {
        object().setActive(false).destroy();
        answer(isAccepted);
        SoundHelper::click();
    }
}

RewardCountdown::RewardCountdown(float seconds, View view, Action watched)
    : m_seconds(seconds), m_view(std::move(view)), m_watched(std::move(watched)) {}

void RewardCountdown::onFrame() {
    if (Runtime::current().isPaused())
        return;
    m_elapsed += GameTimeManager::Instance().clampedUnscaledDeltaTime();
    show();
    if (m_elapsed >= m_seconds) {
        // Disabled before the call, so that m_watched runs once.
        setEnabled(false);
        m_watched();
    }
}

void RewardCountdown::show() {
    // With 5 seconds to watch and 3.2 elapsed, the gauge stands at 0.64 and the label shows 2,
    // since 1.8 is rounded up. At 5 the label's parent is hidden and the claim button opens.
    const bool isEarned = m_elapsed >= m_seconds;
    m_view.gauge->setFillAmount(m_elapsed / m_seconds);
    m_view.secondsLeft->setText(fmt::format("{:.0f}", std::ceil(m_seconds - m_elapsed)));
    m_view.secondsLeft->object().parent()->setActive(!isEarned);
    m_view.hint->setText(StringHelper::get(isEarned ? eServiceString::RewardEarned : eServiceString::KeepWatching));
    m_view.claim->setInteractable(isEarned);
}

} // namespace Glimmerstep
