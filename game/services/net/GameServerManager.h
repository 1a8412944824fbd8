#pragma once

#include "framework/net/ServerManager.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// Sends the friend ranking's requests, shows the server's errors, and remembers which answers are still fresh.
class GameServerManager : public ServerManager<GameServerManager> {
public:
    /// How many seconds an answer stays fresh.
    static constexpr float UpdateInterval = 900;

    /// Drops the request while the device is offline.
    bool request(eType serverType, C2S& c2s, ReplyCallback callback) override;
    /// Shows "Error : " and the text, unless the game is still on its logo.
    static void showError(std::string_view text);

    /// The server has accepted the friend list in this run.
    bool isRequestFriends() const { return m_isRequestFriends; }
    void setIsRequestFriends(bool isAccepted) { m_isRequestFriends = isAccepted; }
    /// The friends of a page of the world map are on their way.
    bool isMapUpdating() const { return m_isMapUpdating; }
    void setIsMapUpdating(bool isUpdating) { m_isMapUpdating = isUpdating; }

    // Only the stages and maps that these two have listed can be fresh.
    void initializeStages();
    void initializeMaps();

    bool isStagesRankingUpdated(int stageId) const { return m_stagesRankingUpdated.isSet(stageId); }
    void setActiveStagesRankingUpdated(int stageId, bool isFresh) { m_stagesRankingUpdated.set(stageId, isFresh); }
    void clearStagesRankingUpdated() { m_stagesRankingUpdated.clear(); }
    bool isMapUpdated(int mapId) const { return m_mapsUpdated.isSet(mapId); }
    void setActiveMapUpdated(int mapId, bool isFresh) { m_mapsUpdated.set(mapId, isFresh); }
    void clearMapsUpdated() { m_mapsUpdated.clear(); }

    /// Makes every answer stale once per `UpdateInterval`.
    void startCoUpdateInterval();
    void stopCoUpdateInterval() { m_coStartCoUpdateInterval.stop(); }
    bool isRunCoUpdateInterval() const { return m_coStartCoUpdateInterval.isRunning(); }

private:
    class Flags {
    public:
        void add(int id) { m_flags[id] = false; }
        bool isSet(int id) const { return m_flags.contains(id) && m_flags.at(id); }
        void set(int id, bool value);
        void clear();

    private:
        std::map<int, bool> m_flags;
    };

    Routine coUpdateInterval();

    RoutineHandle m_coStartCoUpdateInterval;
    bool m_isRequestFriends = false;
    bool m_isMapUpdating = false;
    Flags m_mapsUpdated;
    Flags m_stagesRankingUpdated;
};

} // namespace Glimmerstep
