/*
 * Builds a dancer's looping dance from a table of poses written for one side only. `danceOf` takes
 * the steps for the id, turns their length in beats into seconds with the tempo of the dancer's
 * club, and appends the mirror image of the whole sequence. The tempo depends on the club, the
 * steps on the dancer alone.
 */
#include "game/club/looks/Dances.h"

#include "game/club/looks/ClubLook.h"

#include <array>

namespace Glimmerstep {

namespace {

/// The tempo of each club's music.
constexpr std::array<float, ClubLook::kClubCount> kBeatsPerMinute{120, 112, 104, 124, 128, 122};

// Swaps the left and right limbs and negates the sideways values; jump and facing have no side and
// stay. The values go in by position, so they must follow the field order of `DancePose`. {30,
// 135, 4, 22, 6, 8, 6} becomes {135, 30, 22, 4, -6, -8, -6, 0, 1}.
DancePose mirrored(const DancePose& pose) {
    return {pose.rightArm,  pose.leftArm, pose.rightLeg, pose.leftLeg, -pose.lean,
            -pose.headTilt, -pose.step,   pose.jump,     pose.facing};
}

// Half a dance: the mirrored half is added by `danceOf`, so a sequence here should not contain its
// own mirror image.
struct Steps {
    float beatsPerPose;
    /// Danced to one side, then to the other.
    std::vector<DancePose> poses;
};

// The columns: left arm, right arm, left leg, right leg, lean, head tilt, step, jump, facing.
// clang-format off
Steps stepsOf(int dancerId) {
    // Columns left off at the end of a pose keep the defaults of `DancePose`: 0, and 1 for facing.
    // A turn therefore needs all nine columns written out.
    switch (dancerId) {
    case 1:  return {1,    {{30, 135, 4, 22, 6, 8, 6}, {35, 15, 4, 6, -4, -6}}};                           // disco point
    case 2:  return {0.5f, {{30, 30, 2, 2}, {120, 120, 24, 24, 0, 8, 8, 26}}};                            // star jumps
    case 3:  return {1,    {{70, 20, 16, 2, 7, -9, -12}, {45, 45, 4, 4, 0, 4, -4}}};                      // two-step
    case 4:  return {1,    {{20, 20, 30, 30, 0, 0, 0, -6}, {110, 110, 5, 5, 0, 6, 0, 30, -1}}};           // leap and spin
    // A single pose still moves, because its mirror image follows it.
    case 5:  return {0.5f, {{55, 25, 18, 0, 10, 5, -5, 3}}};                                              // waddle
    case 6:  return {0.5f, {{125, 45, 35, 5, 5, -7}, {85, 85, 20, 20, 0, 0, 0, 9}}};                      // wave
    case 7:  return {0.5f, {{100, 100, 8, 8, 3, 10}, {12, 12, 8, 8, 5, 4, -4, 5}}};                       // flipper clap
    case 8:  return {1,    {{115, 35, 24, -6, -9, 6, -16}, {35, 115, 10, 10, 4, -4, -16}}};               // swim
    case 9:  return {2,    {{115, 70, 0, 75, 7, 10, 0, 4}}};                                              // on one leg
    case 10: return {0.5f, {{55, 15, 32, -12, -4, 4, -9}, {30, 30, 0, 0, 0, 0, -4, 8}}};                  // shuffle
    case 11: return {1,    {{85, 85, 14, 14, 14, 8}, {85, 85, 14, 14, 0, 0, 0, 6, -1}}};                  // shell spin
    case 12: return {1,    {{100, 40, 6, 6, -8, 12, 7}, {75, 60, 6, 6, -4, 6, -3}}};                      // hula
    case 13: return {0.5f, {{95, 20, 20, 20, 3, -8}, {20, 95, 20, 20, 3, 8, 0, 7}, {95, 95, 20, 20}}};    // drumming
    case 14: return {0.5f, {{125, 125, 6, 6, 0, -12, 5, 16}, {35, 35, 14, 0, 0, 12, 10}}};                // flapping
    case 15: return {1,    {{125, 60, -8, 34, 10, -8, 12}, {50, 50, 12, 12, 0, 0, 0, -4}}};               // prowl
    case 16: return {1,    {{70, 30, 48, 0, -8, -6, 5, 6}, {25, 25, 12, 12, 0, 3, 0, -5}}};               // stomp
    case 17: return {1,    {{20, 60, 20, -8, -6, 5, 18}, {60, 20, -8, 20, -6, 5}, {20, 60, 20, -8, -6, 5, -18}}}; // moonwalk
    case 18: return {0.5f, {{130, 20, 0, 20, 0, 10, 0, 10}, {75, 75}, {130, 130, 18, 18, 0, 0, 0, 18}, {75, 75}}}; // twinkle
    // A pose written twice is held: two times half a beat is one full beat.
    case 19: return {0.5f, {{90, 0, 0, 0, 0, 12}, {90, 0, 0, 0, 0, 12}, {90, 90, 14, 14}, {90, 90, 14, 14}}};     // robot
    case 20: return {1,    {{45, 45, 4, 4, 0, 28}, {95, 95, 4, 4, 0, 0, 0, 12}}};                         // head turn
    case 21: return {1,    {{105, 55, 18, 0, 6, 5, -14}, {100, 60, 0, 6, 3, 5, -14, 6}, {85, 75, 2, 2}}}; // waltz
    case 22: return {1,    {{130, 130, 0, 45, 0, 6, 0, 8}, {90, 90, 0, 45, 0, 6, 0, 8, -1}}};             // pirouette
    case 23: return {0.5f, {{110, 40, 42, 0, -5, -10, -6, 14}, {60, 60, 0, 0, 0, 0, -3}}};                // prance
    // Also serves an id that has no case of its own.
    default: return {1,    {{40, 100, 0, 26, 5, -6, 12}, {40, 40, 6, 6}, {110, 110, 16, 16, 0, 0, 0, 10}}}; // strut
    }
}
// clang-format on

} // namespace

Dance danceOf(int dancerId) {
    const Steps steps = stepsOf(dancerId);
    // Ids count from 1 and run through the clubs in blocks of `kSpotCount`. Dancer 1 gets index 0,
    // so 120 beats a minute and 0.5 seconds a beat. An id past the last club makes `at` throw.
    const float secondsPerBeat = 60 / kBeatsPerMinute.at((dancerId - 1) / ClubLook::kSpotCount);
    Dance dance{steps.beatsPerPose * secondsPerBeat, steps.poses};
    // Reads from `steps` while appending to the copy in `dance`, since growing the vector being
    // looped over would invalidate the loop. Dancer 1 ends up with four poses of 0.5 seconds, a
    // loop of 2 seconds.
    for (const DancePose& pose : steps.poses)
        dance.poses.push_back(mirrored(pose));
    return dance;
}

} // namespace Glimmerstep
