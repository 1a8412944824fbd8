/*
 * Flies the gift button from start to end when `flightDue` fires, and trades a tap for an advert
 * and a reward. `m_isMoving` lasts for the whole flight, including the time an advert is up, while
 * `m_isStop` only freezes the motion.
 */
#include "game/services/ads/AdsMoveObject.h"

#include "framework/core/Console.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/WeightedDraw.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/UIMessages.h"

namespace Glimmerstep {

void AdsMoveObject::initialize() {
    Console::trace("AdsMoveObject Start");
    resetMove();
    // A signal during a flight is ignored, so the gift does not jump back to its start.
    GameAdsManager::Instance().gameAdsSystem().flightDue.connect(*this, [this] {
        if (!m_isMoving)
            startMove();
    });
}

void AdsMoveObject::startMove() {
    m_mover.initialize(m_startPos->localPosition(), m_endPos->localPosition(),
                       tables().getCommonFloatValue(eCommon::AdsMoveObjectSpeed));
    object().setActive(true);
    m_isMoving = true;
    m_isStop = false;
}

void AdsMoveObject::resetMove() {
    m_adsMoveBtn->setLocalPosition(m_startPos->localPosition());
    object().setActive(false);
    m_isMoving = false;
    m_isStop = true;
}

void AdsMoveObject::onAnimate() {
    if (m_isStop)
        return;
    // On arrival the button goes back to the start and is hidden, ready for the next signal.
    m_mover.update(frameTime().delta(), nullptr, nullptr, [this](bool hasArrived, Vec2 position) {
        if (hasArrived)
            resetMove();
        else
            m_adsMoveBtn->setLocalPosition(position);
    });
}

void AdsMoveObject::onClick() {
    // Freezes the gift where it was tapped. If the advert gives nothing, the flight goes on from
    // there.
    m_isStop = true;
    GameAdsManager::Instance().showAds(eAdsSystem::MoveObject, guarded(*this, [this](bool isDone) {
                                           if (isDone)
                                               grantReward();
                                           else
                                               m_isStop = false;
                                       }));
}

// The flight ends and its schedule is renewed even when the draw yields no row. The old schedule
// entry is removed before the next one is asked for.
void AdsMoveObject::grantReward() {
    if (const AdsMoveObjectRow* reward = drawByWeight(table<AdsMoveObjectTable>()))
        postMsg<MsgAcquireItemMessageWindow>(reward->rewardItemId, reward->itemCount);

    resetMove();
    GameSchedulerManager::Instance().RemoveScheduleWork(eScheduler::Ads, eAdsSystem::MoveObject);
    GameAdsManager::Instance().initializeAdsMoveObject(false);
}

} // namespace Glimmerstep
