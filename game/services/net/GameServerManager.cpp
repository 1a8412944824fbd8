/*
 * Gates requests on connectivity, reports server errors and keeps freshness flags for stage
 * rankings and map pages. A flag exists once initializeStages or initializeMaps has added its id;
 * callers set it around their requests, and the routine behind startCoUpdateInterval clears them
 * all at each interval.
 */
#include "game/services/net/GameServerManager.h"

#include "framework/core/Callback.h"
#include "framework/core/SystemHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/foundation/messages/WindowMessages.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/net/Packets.h"

namespace Glimmerstep {

bool GameServerManager::request(eType serverType, C2S& c2s, ReplyCallback callback) {
    // The callback is not called in this case; the false return is the only sign.
    if (!SystemHelper::isInternetReachable())
        return false;
    // The caller handles the reply before the error is shown. Error 11 reads "Error :
    // ERROR_CREATE_ACCOUNT", and one without a name, such as 99, reads "Error : 99".
    return RequestQueue::request(serverType, c2s, [callback = std::move(callback)](const S2C* reply) {
        callIfSet(callback, reply);
        if (reply && reply->error > 0)
            showError(nameOf(static_cast<eProtocolError>(reply->error)));
    });
}

void GameServerManager::showError(std::string_view text) {
    if (!GameSceneManager::Instance().isCurrentScene(eScene::Logo))
        postMsg<MsgOKMessageWindow>(fmt::format("Error : {}", text));
}

void GameServerManager::initializeStages() {
    for (const StageRow& stage : table<StageTable>()) {
        if (!stage.isTestStage)
            m_stagesRankingUpdated.add(stage.id);
    }
}

void GameServerManager::initializeMaps() {
    for (const WorldMapRow& map : table<WorldMapTable>())
        m_mapsUpdated.add(map.id);
}

void GameServerManager::startCoUpdateInterval() {
    // Without this stop, a second start could leave two routines clearing the flags at different
    // times.
    stopCoUpdateInterval();
    m_coStartCoUpdateInterval = startRoutine(coUpdateInterval());
}

Routine GameServerManager::coUpdateInterval() {
    while (true) {
        // The interval is shared by all answers, not counted per answer: one that arrives 890
        // seconds into it is stale 10 seconds later.
        co_await unscaledSeconds(UpdateInterval);
        clearMapsUpdated();
        clearStagesRankingUpdated();
    }
}

void GameServerManager::Flags::set(int id, bool value) {
    // An id that was not added is ignored, so a test stage never becomes fresh and its ranking is
    // asked for anew each time.
    if (const auto flag = m_flags.find(id); flag != m_flags.end())
        flag->second = value;
}

void GameServerManager::Flags::clear() {
    for (auto& [id, flag] : m_flags)
        flag = false;
}

} // namespace Glimmerstep
