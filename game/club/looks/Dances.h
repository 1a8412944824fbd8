#pragma once

#include <vector>

namespace Glimmerstep {

/// A figure's stance on one beat. Angles are in degrees, limbs counting outwards from hanging straight down; lengths
/// are in points.
struct DancePose {
    float leftArm = 0;
    float rightArm = 0;
    float leftLeg = 0;
    float rightLeg = 0;
    /// Of the upper body, anticlockwise.
    float lean = 0;
    float headTilt = 0;
    float step = 0;
    float jump = 0;
    /// -1 turns the figure around.
    float facing = 1;
};

struct Dance {
    float secondsPerPose;
    /// Danced in a loop.
    std::vector<DancePose> poses;
};

/// Each dancer's own dance, in time with the club's music.
Dance danceOf(int dancerId);

} // namespace Glimmerstep
