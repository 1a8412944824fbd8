#pragma once

#include "engine/core/Signal.h"
#include "game/data/tables/eAdsSystem.h"
#include "game/foundation/Glimmerstep.h"

#include <functional>
#include <string_view>

namespace Glimmerstep {

class GameAdsManager;

/// Hears true only when a full-screen advert was played to its end.
using AdsResultCallback = std::function<void(bool isDone)>;

/// The rules of the advert placements, and the timers of those that show by themselves.
class GameAdsSystem : public Tracked {
public:
    /// The flying button should set off. Only the lobby has one that listens.
    Signal<> flightDue;

    void initialize();
    void showAds(eAdsSystem type, GameAdsManager& manager, AdsResultCallback callback);

    /// Starts the timer of the interstitial that interrupts the lobby and the world map.
    void initializeAdsLobbyBySecond();
    /// Schedules the next flight unless one is scheduled; with `isFirst` one also starts now.
    void initializeAdsMoveObject(bool isFirst);
    void initializeAdsRoulette() { checkUpdateAdsRoulette(); }
    /// Refills the roulette's spins once a day.
    static void checkUpdateAdsRoulette();

    /// Set when the timed interstitial starts; the scene manager clears it.
    bool isShowAdsLobbyBySecond() const { return m_isShowAdsLobbyBySecond; }
    void setIsShowAdsLobbyBySecond(bool isShown) { m_isShowAdsLobbyBySecond = isShown; }

private:
    void schedule(eAdsSystem type, bool isLoop, Action onDue);
    void showAdsLobbyBySecond();

    bool m_isShowAdsLobbyBySecond = false;
};

std::string_view nameOf(eAdsSystem type);

} // namespace Glimmerstep
