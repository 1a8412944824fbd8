#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/Glimmerstep.h"
#include "game/foundation/Names.h"
#include "platform/services/Analytics.h"

/// The game's events for the analytics service; `eAnalytics` has their names. They may be logged at any time.
namespace Glimmerstep::GameAnalytics {

/// Has the service repair its dependencies when it must. The callback runs on the main thread, also when that fails.
void initialize(Action callback);
void initializeService();
/// Logs what `GameSignals::analyticsEvent` brings from now on.
void listenToLowerLayers();

void logEvent(const std::string& name, const std::vector<Platform::AnalyticsParameter>& parameters = {});

/// The value is a text, an integer or a double.
template <class Value>
void logEvent(const std::string& name, const std::string& parameterName, const Value& value) {
    logEvent(name, {{parameterName, value}});
}

/// "EventShop" for something that has an id, with the value "Id : 7".
void logShopEvent(const std::string& parameterName, int id);
/// "EventStageStart_30" and its like, for every tenth stage only.
void logStageEvent(std::string_view name, int stageId);

} // namespace Glimmerstep::GameAnalytics
