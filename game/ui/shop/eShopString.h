#pragma once

namespace Glimmerstep {

/// The labels of the shops, the roulette and the more-games window.
enum class eShopString {
    Shop = 1500,
    Dancers = 1501,
    Decorations = 1502,
    GoldBox = 1503,
    Hired = 1504,
    Owned = 1505,
    Free = 1506,
    Capacity = 1507,
    ItemShop = 1508,
    Roulette = 1520,
    Spin = 1521,
    Stop = 1522,
    OneMoreSpin = 1523,
    SpinsLeft = 1524,
    ComeBackAt = 1525,
    MoreGames = 1540,
    MoreGamesNote = 1541,
    Visit = 1542,
};

} // namespace Glimmerstep
