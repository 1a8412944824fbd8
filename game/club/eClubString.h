#pragma once

namespace Glimmerstep {

/// The labels of the lobby and its windows.
enum class eClubString {
    Play = 1400,
    Stats = 1401,
    Boost = 1402,
    Share = 1403,
    Collect = 1404,
    Statistics = 1405,
    Dancers = 1406,
    Upgrade = 1407,
    IncomeNow = 1408,
    IncomeNext = 1409,
    NewClub = 1410,
};

} // namespace Glimmerstep
