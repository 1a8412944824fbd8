#pragma once

namespace Glimmerstep {

/// Plugs the game into the platform's services: it lends them its screens, and passes on the analytics events of the
/// lower layers. Call it at the start of a run; it needs no tables, and a second call does nothing.
void installServices();

} // namespace Glimmerstep
