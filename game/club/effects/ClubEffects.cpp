/*
 * Fills in the popup of earned gold and runs the countdown of the gold boost. The badge follows
 * the scheduler's work from frame to frame, and once that work is gone it plays the closing
 * animation, whose last event hides it.
 */
#include "game/club/effects/ClubEffects.h"

#include "engine/motion/Animator.h"
#include "engine/text/Text.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/tables/GeneralTables.h"
#include "game/foundation/eResource.h"
#include "game/foundation/sound/SoundManager.h"

#include <fmt/format.h>

namespace Glimmerstep {

void DancerGoldGainEffect::initialize(const BigInt& gold, Color color) {
    m_textGold->setText(fmt::format("+{0}", BigIntHelper::BigIntToString(gold)));
    m_textGold->setColor(color);
}

void GoldBoostEffect::initialize() {
    constexpr float kFadeSeconds = 0.5f;
    // A call during a running count starts no second routine, as the first one fetches the work
    // again in each frame.
    if (boostWork() && !m_coUpdate.isRunning())
        m_coUpdate = startRoutine(coUpdate());
    SoundManager::Instance().play(eResource::BgmGoldBoost, SoundType::Bgm, kFadeSeconds, kFadeSeconds, /*loop=*/true);
}

void GoldBoostEffect::setAnimation(std::string_view name) const {
    m_ani->play(name);
}

const ScheduleWork* GoldBoostEffect::boostWork() {
    return GameSchedulerManager::Instance().GetScheduleWork(eScheduler::Common, eCommon::GoldBoostTime);
}

Routine GoldBoostEffect::coUpdate() {
    while (const ScheduleWork* boost = boostWork()) {
        // Rounded down to whole seconds: 1.9 seconds left shows 1.
        m_boostTime->setText(std::to_string(std::chrono::floor<std::chrono::seconds>(boost->RemainingTime()).count()));
        co_await nextFrame();
    }
    m_boostTime->setText("0");
    setAnimation(eGoldBoostAnimationName::End);
}

} // namespace Glimmerstep
