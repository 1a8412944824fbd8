/*
 * Ties the timed works to the player's data and the game tables. Each create method chooses a
 * kind, a key, an interval from a table and a callback, which the base class runs when the
 * interval is reached. On loading, works are first created from the owned dancers and the saved
 * record, and then hearts and cool-downs are credited for the time away. The record holds only
 * key, kind and start time, so intervals and callbacks are set up afresh each time.
 */
#include "game/club/scheduler/GameSchedulerManager.h"

#include "framework/core/Console.h"
#include "framework/core/Culture.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/eAdsSystem.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/messages/RefreshMessages.h"

#include <algorithm>

namespace Glimmerstep {

namespace {

// Both the key of the work and the id of its interval in the common table, as is `kBoostWork`.
constexpr eCommon kHeartWork = eCommon::HeartChargeInterval;
constexpr eCommon kBoostWork = eCommon::GoldBoostTime;
constexpr bool kLoop = true;

std::chrono::seconds commonSeconds(eCommon id) {
    return std::chrono::seconds(tables().getCommonIntValue(id));
}

// Zero or less means that there is nothing to wait for.
int missingHearts() {
    return tables().getCommonIntValue(eCommon::HeartChargeLimit) - User::Instance().userUserData().Heart();
}

// Caps the gain at the limit: nine intervals away with two hearts missing give two hearts.
void rechargeHearts(int count) {
    User::Instance().userUserData().IncreaseHeart(std::min(count, missingHearts()));
}

} // namespace

void GameSchedulerManager::onCreate() {
    SceneSingleton::onCreate();
    gameSignals().checkHeartCharge.connect(*this, &GameSchedulerManager::checkHeartCharge);
}

void GameSchedulerManager::Serialize(UserSerialize& serialize) const {
    serialize.SetData<ScheduleWorkData>(GetData());
}

void GameSchedulerManager::saveWorks() const {
    UserSerialize store;
    Serialize(store);
}

ScheduleWorkData::Data GameSchedulerManager::GetData() const {
    ScheduleWorkData::Data data;
    // Takes in works of every kind, also those that `restore` will skip and those that have ended
    // but not been dropped yet.
    for (const auto& [type, scheduler] : GetSchedulerEnumerator()) {
        for (const auto& [key, work] : scheduler->GetScheduleEnumerator())
            data.m_scheduleWorks.push_back({key, Culture::formatInvariantDateTime(work->StartTime()), type});
    }
    return data;
}

// The saved works must be restored before hearts are checked. Creating leaves a running work
// alone, so a heart work made first would start now and the saved start would be lost.
void GameSchedulerManager::Deserialize(UserSerialize& serialize) {
    InitializeDancerSchedule();
    for (const ScheduleWorkData::ScheduleWork& saved : serialize.GetData<ScheduleWorkData>().m_scheduleWorks)
        restore(saved);
    postMsg<MsgCheckHeartCharge>();
    SyncGameScheduler();
}

// Dancer works and a boost in progress match no branch and are dropped, as is a cool-down whose
// row has left the table. The start is parsed first, even for entries that are then skipped.
void GameSchedulerManager::restore(const ScheduleWorkData::ScheduleWork& saved) {
    const DateTime start = Culture::requireDateTime(saved.m_startTime);
    if (saved.m_scheduler == eScheduler::MoreGames && table<MoreGamesTable>().existRow(saved.m_idx))
        CreateMoreGameScheduleWork(*tableRow<MoreGamesRow>(saved.m_idx), start);
    else if (saved.m_scheduler == eScheduler::GoldBoost)
        CreateGoldBoostIntervalScheduleWork(start);
    else if (saved.m_scheduler == eScheduler::Common && saved.m_idx == static_cast<int>(kHeartWork))
        CreateHeartChargeIntervalScheduleWork(start);
}

// Starts from now rather than from a saved time, which is why dancers earn nothing for the time
// away.
void GameSchedulerManager::InitializeDancerSchedule() {
    for (const DancerRow& dancer : table<DancerTable>()) {
        if (User::Instance().userDancerData().IsBuy(dancer.id))
            CreateDancerScheduleWork(dancer.id, wallClock().now());
    }
}

void GameSchedulerManager::CreateDancerScheduleWork(int dancerIdx, DateTime startTime) {
    Console::debug("[CreateSchedulerDancerIdx] : {0}", dancerIdx);
    const DancerRow* dancer = tableRow<DancerRow>(dancerIdx);
    if (!dancer)
        return;
    // The callback keeps a pointer to the table row, so the row must stay in place as long as the
    // work exists.
    const auto collect = [this, dancer](int count) { collectDancerGold(*dancer, count); };
    CreateScheduler(eScheduler::Dancer, dancerIdx, startTime, std::chrono::seconds(dancer->CollectInterval), collect,
                    kLoop);
}

void GameSchedulerManager::collectDancerGold(const DancerRow& dancer, int count) {
    User& user = User::Instance();
    // A full box takes nothing more, and shows nothing.
    if (!user.userClubData().IsMaxGoldBox(dancer.ClubIdx)) {
        dancerEarned.emit(dancer);
        // The club's buff is added for each dancer and each interval: 30 gold with a buff of 5
        // over two intervals gives 70, while `dancerEarned` is emitted once.
        const BigInt gold =
            user.userDancerData().GetCollectGold(dancer.id) + user.userDecoData().getBuffValue(dancer.ClubIdx);
        user.userClubData().IncreaseGold(dancer.ClubIdx, gold * count);
    }
    postMsg<MsgLobbyGoldBoxRefreshSlider>();
}

void GameSchedulerManager::CreateMoreGameScheduleWork(const MoreGamesRow& row, DateTime startTime) {
    // Has no callback: reaching the interval merely ends the work, and its presence is what marks
    // the cool-down.
    CreateScheduler(eScheduler::MoreGames, row.id, startTime, std::chrono::seconds(row.coolTime), {});
}

void GameSchedulerManager::CreateGoldBoostScheduleWork(DateTime startTime) {
    const AdsSystemRow* boost = tableRow<AdsSystemRow>(eAdsSystem::GoldBoost);
    if (!boost)
        return;
    Console::trace("GoldBoost Start : {0}", Culture::formatInvariantDateTime(wallClock().now()));
    // The factor multiplies the frame time of the dancers' works, so at 2 an interval of 10
    // seconds takes 5. The boost's own work is of another kind and keeps normal speed. Calling
    // this during a boost does not lengthen it.
    SetSpeed(eScheduler::Dancer, static_cast<float>(boost->itemCount));
    CreateScheduler(eScheduler::Common, kBoostWork, startTime, commonSeconds(kBoostWork),
                    [this](int) { endGoldBoost(); });
}

// Runs only when the boost's work reaches its time; ending or removing that work by hand skips it
// and leaves the dancers' speed as it is. The speed is restored before the signal, so listeners
// find the usual state.
void GameSchedulerManager::endGoldBoost() {
    Console::trace("GoldBoost End : {0}", Culture::formatInvariantDateTime(wallClock().now()));
    User::Instance().userUserData().setIsGoldBoosting(false);
    SetSpeed(eScheduler::Dancer, 1.0f);
    goldBoostEnded.emit();
}

void GameSchedulerManager::CreateGoldBoostIntervalScheduleWork(DateTime startTime) {
    if (const AdsSystemRow* boost = tableRow<AdsSystemRow>(eAdsSystem::GoldBoost)) {
        CreateScheduler(eScheduler::GoldBoost, boost->id, startTime, std::chrono::seconds(boost->intervalTime),
                        [this](int) { goldBoostCooledDown.emit(); });
    }
}

void GameSchedulerManager::CreateHeartChargeIntervalScheduleWork(DateTime startTime) {
    // The hearts and the start of the next wait for one are stored together, or a restart would give them again.
    const auto recharge = [this](int count) {
        rechargeHearts(count);
        saveWorks();
    };
    CreateScheduler(eScheduler::Common, kHeartWork, startTime, commonSeconds(kHeartWork), recharge, kLoop);
}

// A wait already under way keeps its start, so losing a second heart does not begin it anew.
void GameSchedulerManager::checkHeartCharge() {
    if (missingHearts() > 0)
        CreateHeartChargeIntervalScheduleWork(wallClock().now());
    else
        EndScheduleWork(eScheduler::Common, kHeartWork);
    saveWorks();
}

// Paying out must come before moving the start, because afterwards no whole interval is left to
// pay. With an interval of 600 seconds and 1500 away, the first step pays two and the second keeps
// 300 towards the next.
void GameSchedulerManager::SyncGameScheduler() {
    for (const eScheduler coolDown : {eScheduler::MoreGames, eScheduler::GoldBoost}) {
        SyncSchedulerWorks(coolDown);
        SyncSchedulerTimes(coolDown);
    }
    // Synced by key and not by kind, because the boost shares the Common kind and gets no credit
    // for time away.
    SyncScheduleWork(eScheduler::Common, kHeartWork);
    SyncScheduleTime(eScheduler::Common, kHeartWork);
}

// Sets the pause on the works that exist now; later ones start unpaused. A paused work stops
// counting frames but is still paid by the sync calls.
void GameSchedulerManager::isPauseAll(bool pause) {
    for (const auto& [type, scheduler] : GetSchedulerEnumerator()) {
        for (const auto& [key, work] : scheduler->GetScheduleEnumerator())
            work->setPause(pause);
    }
}

} // namespace Glimmerstep
