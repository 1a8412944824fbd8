#pragma once

namespace Glimmerstep {

/// What one scene leaves for another. None of it is saved.
struct UserVolatileData {
    /// Stages started since the last advert that counts them.
    int stagePlayCount = 1;
    int playLatestMapId = 0;
    /// The stage on which the world map centres.
    int playLastestStageId = 0;
    /// Whether the current play has had a swap that matched.
    bool isFirstSwap = false;
    /// Whether play ignores the back key.
    bool isNoBackBtn = false;
    /// The club that the lobby shows.
    int latestClubId = 1;
};

} // namespace Glimmerstep
