#pragma once

namespace Glimmerstep {

/// The labels of the world map and the stage window in the String table.
enum class eStageString {
    Start = 1300,
    Retry = 1301,
    Next = 1302,
    Boosts = 1303,
    Score = 1304,
    Failed = 1305,
    Items = 1306,
    Club = 1307,
    StarsBuyDancers = 1308,
    SignIn = 1310,
    GoOnline = 1311,
    Boost = 1312,
};

} // namespace Glimmerstep
