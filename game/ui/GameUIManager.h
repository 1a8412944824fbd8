#pragma once

#include "framework/core/FileHelper.h"
#include "framework/ui/UIManager.h"
#include "game/foundation/Names.h"
#include "game/ui/GameUIWindow.h"
#include "game/ui/WindowCreateData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Glimmerstep {

/// The catalogue of the game's windows. Each is registered as the template `makeResPath(eWindow::X)`. A request for a
/// window that is open already is dropped, and none of its callbacks runs.
class GameUIManager : public UIManager<GameUIManager> {
public:
    static std::string makeResPath(std::string_view windowName);

    /// The open window with a path of `eWindow`, or null. The pause window is not found this way.
    template <class W = GameUIWindow>
    W* findOpened(std::string_view path) const {
        return getWindow<W>(FileHelper::getFileName(path));
    }
    bool isOpened(std::string_view path) const { return findOpened<UIWindow>(path) != nullptr; }

    void openDancerWindow(int dancerIdx);
    void openStatisticsWindow() { tryOpenWindow(eWindow::Statistics); }
    void openLobbyShopWindow(eShopTab tabId);
    void openClubWindow(int clubIdx);
    void openHeartWindow() { tryOpenWindow(eWindow::Heart); }
    void openGoldWindow() { tryOpenWindow(eWindow::Gold); }
    void openStageWindow(const UIStageWindowCreateData& data) { tryOpenWindow(eWindow::Stage, data); }
    void openBoostShopWindow(const UIBoostShopWinodwCreateData& data) { tryOpenWindow(eWindow::BoostShop, data); }
    void openOutOfMovesWindow(UIOutOfMovesWindowCreateData::FailType failType);
    void openPlayOutWindow();
    void openItemShopWindow() { tryOpenWindow(eWindow::Item); }
    void openOptionWindow() { tryOpenWindow(eWindow::Option); }
    void openCouponWindow() { tryOpenWindow(eWindow::Coupon); }
    void openRouletteWindow() { tryOpenWindow(eWindow::Roulette); }
    void openMoreGamesWindow() { tryOpenWindow(eWindow::MoreGames); }
    void openTutorialWindow(eTipClicker index);
    void openTutorialWindow(eTipPuzzle index);
    void openMessageWindow(const MessageWindowRequest& message);
    void openNotEnoughMessageWindow(UINotEnoughMessageWindowCreateData::eType type);
    void openAcquireItemMessageWindow(const UIAcquireItemMessageWindowCreateData& data) {
        tryOpenWindow(eWindow::AcquireItem, data);
    }

    // The pause window lies over all the others and is not on their stack.
    void openPauseWindow(Action initCallback, Action closeCallback);
    void closePauseWindow();
    /// Takes it away without its tween.
    void disposePauseWindow();
    bool isOpenedPauseWindow() const { return m_pauseWidow != nullptr; }

    /// See `GameUIWindow::holdTime`.
    void setHoldsTime(const GameUIWindow& window, bool holds);

    void onCreate() override;

private:
    void tryOpenWindow(std::string_view path, const UIWindowCreateData& createData = {});

    Ref<GameUIWindow> m_pauseWidow;
    std::vector<Ref<const GameUIWindow>> m_timeHolders;
};

} // namespace Glimmerstep
