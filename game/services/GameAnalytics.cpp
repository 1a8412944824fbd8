/*
 * Hands the game's events to the platform's analytics service, and has the service repair its
 * dependencies when they are not available. The logging functions all end in the same logEvent,
 * which passes the name and parameters on unchanged. Lower layers reach it through a signal, whose
 * connection is held by the same singleton that guards the repair's callback.
 */
#include "game/services/GameAnalytics.h"

#include "engine/core/Runtime.h"
#include "framework/core/Callback.h"
#include "framework/core/Console.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/foundation/settings/GameSettings.h"
#include "platform/Services.h"

namespace Glimmerstep::GameAnalytics {

namespace {

using Platform::DependencyStatus;

constexpr int kLoggedStageStep = 10;

/// Owns what must end with the run.
struct Listener : Tracked {
    Connection lowerLayers;
};

Listener& listener() {
    return Runtime::singleton<Listener>();
}

Platform::Analytics& service() {
    return platform().analytics();
}

void onDependenciesFixed() {
    // The status is read again because a repair may end without success. In that case the error is
    // logged and the service is not set up.
    const DependencyStatus status = service().checkDependencies();
    if (status == DependencyStatus::Available)
        initializeService();
    else
        Console::error("Could not resolve all Firebase dependencies: {0}", nameOf(status));
}

} // namespace

void initialize(Action callback) {
    Console::trace("Firebase initialize");
    // Here the callback runs before initialize returns. On the repair path it runs later, so
    // callers must cope with both.
    if (service().checkDependencies() == DependencyStatus::Available)
        return callIfSet(callback);

    service().fixDependencies(guarded(listener(), [callback = std::move(callback)] {
        onDependenciesFixed();
        callIfSet(callback);
    }));
}

void initializeService() {
    Console::trace("Firebase Enabling data collection.");
    service().setCollectionEnabled(true);
    Console::trace("Firebase Set user properties.");
    service().setUserProperty(Platform::Analytics::kSignUpMethodProperty, "Google");
    service().setUserId(GameSettings::instance().services.analyticsUserId);
}

void listenToLowerLayers() {
    // A repeated call changes nothing while the connection stands.
    if (!listener().lowerLayers.connected())
        listener().lowerLayers = gameSignals().analyticsEvent.connect(listener(), logEvent<std::string>);
}

void logEvent(const std::string& name, const std::vector<Platform::AnalyticsParameter>& parameters) {
    service().logEvent(name, parameters);
}

void logShopEvent(const std::string& parameterName, int id) {
    logEvent(eAnalytics::EventShop, parameterName, fmt::format("Id : {}", id));
}

void logStageEvent(std::string_view name, int stageId) {
    // Stage 30 is logged and stage 31 is not. An id of 0 would pass as well, since 0 % 10 is 0.
    if (stageId % kLoggedStageStep == 0)
        logEvent(fmt::format("{}_{}", name, stageId));
}

} // namespace Glimmerstep::GameAnalytics
