#pragma once

#include "engine/motion/Animator.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// A jointed figure that stands on its object's position. It waits as a silhouette until its animator gets
/// `kDanceTrigger`, and again whenever it has been deactivated.
struct DancerLook {
    static constexpr const char* kDanceTrigger = "idle";

    /// Lengths are world units in the one and points in the other.
    enum class Space { World, Canvas };

    /// Also gives `root` the figure's rectangle, for a pointer target.
    static DancerLook build(Object& root, int dancerId, Space space = Space::World);

    Animator& animator;
    /// A point just over the head.
    Object& overhead;
};

} // namespace Glimmerstep
