#pragma once

#include "engine/core/Signal.h"
#include "framework/core/SceneSingleton.h"
#include "game/club/scheduler/SchedulerManager.h"
#include "game/data/save/Records.h"

namespace Glimmerstep {

class UserSerialize;
struct DancerRow;
struct MoreGamesRow;

/// The game's timed works: the dancers' gold, the recharging of hearts, the gold boost and the cool-downs. Hearts and
/// cool-downs outlast a restart and are credited for the time away; dancers earn only while the game runs.
///
/// By kind and key: (Dancer, dancer id), (MoreGames, row id), (Common, eCommon::GoldBoostTime),
/// (Common, eCommon::HeartChargeInterval), and (GoldBoost, eAdsSystem::GoldBoost) for the boost's cool-down.
class GameSchedulerManager : public SceneSingleton<GameSchedulerManager, SchedulerManager> {
public:
    /// A dancer of any club is about to put gold into a box that has room for it.
    Signal<const DancerRow&> dancerEarned;
    /// The dancers are back at their usual speed.
    Signal<> goldBoostEnded;
    /// Another boost may be started.
    Signal<> goldBoostCooledDown;

    /// Writes the start times of the works to the store, and so to disk.
    void Serialize(UserSerialize& serialize) const;
    /// Writes the works' record, with whatever else the action or the frame that changed them changes.
    void saveWorks() const;
    ScheduleWorkData::Data GetData() const;
    /// Creates the works for the player's data, which must have been read already, and credits the time away.
    void Deserialize(UserSerialize& serialize);

    // Each of these leaves a work that is already running untouched.
    void InitializeDancerSchedule();
    void CreateDancerScheduleWork(int dancerIdx, DateTime startTime);
    void CreateMoreGameScheduleWork(const MoreGamesRow& row, DateTime startTime);
    /// The boost itself, which speeds up the dancers that are working now.
    void CreateGoldBoostScheduleWork(DateTime startTime);
    /// The boost's cool-down.
    void CreateGoldBoostIntervalScheduleWork(DateTime startTime);
    void CreateHeartChargeIntervalScheduleWork(DateTime startTime);

    /// Credits the time away to the hearts and the cool-downs.
    void SyncGameScheduler();
    void isPauseAll(bool pause);

    void onCreate() override;

private:
    void restore(const ScheduleWorkData::ScheduleWork& saved);
    void collectDancerGold(const DancerRow& dancer, int count);
    void endGoldBoost();
    void checkHeartCharge();
};

} // namespace Glimmerstep
