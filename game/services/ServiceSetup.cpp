/*
 * Touches the `ServiceScreens` singleton, then has `GameAnalytics` listen to the lower layers.
 */
#include "game/services/ServiceSetup.h"

#include "game/services/GameAnalytics.h"
#include "game/services/screens/ServiceScreens.h"

namespace Glimmerstep {

void installServices() {
    ServiceScreens::Instance();
    GameAnalytics::listenToLowerLayers();
}

} // namespace Glimmerstep
