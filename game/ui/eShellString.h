#pragma once

namespace Glimmerstep {

/// The labels of the start-up road and the shared windows.
enum class eShellString {
    Yes = 1100,
    No = 1101,
    Notice = 1102,
    Reward = 1103,
    NotEnough = 1104,
    Go = 1105,
    Resume = 1106,
    PauseNote = 1107,
    Start = 1108,
    Loading = 1109,
    FriendLogin = 1110,
    Skip = 1111,
    TapToBegin = 1112,
    /// The first of the intro's captions; the others follow in order.
    IntroCaption = 1121,
};

} // namespace Glimmerstep
