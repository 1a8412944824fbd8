/*
 * Opens the game's windows: the open methods pack their arguments into create data and pass it to
 * tryOpenWindow, which turns the window's name into a template path. The pause window goes another
 * way, being instantiated straight onto the canvas and kept in m_pauseWidow. The manager also
 * lists the windows that hold time, and derives the time scale from whether that list is empty.
 */
#include "game/ui/GameUIManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/ResourceManager.h"

#include <algorithm>
#include <utility>

namespace Glimmerstep {

void GameUIManager::onCreate() {
    UIManager::onCreate();
    gameSignals().openMessageWindow.connect(*this, &GameUIManager::openMessageWindow);
}

std::string GameUIManager::makeResPath(std::string_view windowName) {
    return std::string("UI/").append(windowName);
}

// The check takes the name as it is, while opening needs the full template path, so callers pass
// the bare eWindow name and leave the prefix to this method.
void GameUIManager::tryOpenWindow(std::string_view path, const UIWindowCreateData& createData) {
    if (!isOpened(path))
        openWindow(makeResPath(path), createData);
}

void GameUIManager::openDancerWindow(int dancerIdx) {
    UIDancerWindowCreateData data;
    data.m_dancerIdx = dancerIdx;
    tryOpenWindow(eWindow::Dancer, data);
}

void GameUIManager::openLobbyShopWindow(eShopTab tabId) {
    UILobbyShopWindowCreateData data;
    data.tabId = tabId;
    tryOpenWindow(eWindow::LobbyShop, data);
}

void GameUIManager::openClubWindow(int clubIdx) {
    UIClubWindowCreateData data;
    data.m_clubIdx = clubIdx;
    tryOpenWindow(eWindow::Club, data);
}

void GameUIManager::openOutOfMovesWindow(UIOutOfMovesWindowCreateData::FailType failType) {
    UIOutOfMovesWindowCreateData data;
    data.failType = failType;
    tryOpenWindow(eWindow::OutOfMoves, data);
}

void GameUIManager::openPlayOutWindow() {
    UIWindowCreateData data;
    data.lastWindowDeactive = false;
    tryOpenWindow(eWindow::PlayOut, data);
}

void GameUIManager::openTutorialWindow(eTipClicker index) {
    UITipWindowCreateData data;
    data.type = eTipType::Clicker;
    data.clickerIndex = index;
    tryOpenWindow(eWindow::Tip, data);
}

void GameUIManager::openTutorialWindow(eTipPuzzle index) {
    UITipWindowCreateData data;
    data.type = eTipType::Puzzle;
    data.puzzleIndex = index;
    tryOpenWindow(eWindow::Tip, data);
}

// Also the receiver of the openMessageWindow signal, connected in onCreate. The flag is copied
// into the base part of the create data as well, because tryOpenWindow takes its argument as a
// plain UIWindowCreateData.
void GameUIManager::openMessageWindow(const MessageWindowRequest& message) {
    UIMessageWindowCreateData data;
    data.lastWindowDeactive = message.lastWindowDeactive;
    data.message = message;
    tryOpenWindow(eWindow::Message, data);
}

void GameUIManager::openNotEnoughMessageWindow(UINotEnoughMessageWindowCreateData::eType type) {
    UINotEnoughMessageWindowCreateData data;
    data.lastWindowDeactive = false;
    data.type = type;
    tryOpenWindow(eWindow::NotEnough, data);
}

void GameUIManager::openPauseWindow(Action initCallback, Action closeCallback) {
    if (isOpenedPauseWindow())
        return;
    // Without a canvas there is no parent to put the window under, so the request ends here and
    // neither callback is stored.
    const Canvas* canvas = getCanvas();
    if (!canvas)
        return;
    UIPauseMessageWindowCreateData data;
    data.initCallBack = std::move(initCallback);
    data.closeCallback = std::move(closeCallback);
    m_pauseWidow =
        ResourceManager::Instance().instantiate<GameUIWindow>(makeResPath(eWindow::Pause), &canvas->object());
    if (m_pauseWidow) // Else the resource cache has logged the missing template.
        m_pauseWidow->initialize(data, [this](const Action&) { disposePauseWindow(); });
}

// Closes with the window's own tween. m_pauseWidow stays set meanwhile, so isOpenedPauseWindow
// remains true and a new pause request is still turned away until the window is disposed.
void GameUIManager::closePauseWindow() {
    if (m_pauseWidow)
        m_pauseWidow->onClose();
}

// The field is cleared before Dispose runs, so a nested call finds null and does nothing, and
// isOpenedPauseWindow is already false by then.
void GameUIManager::disposePauseWindow() {
    if (GameUIWindow* window = std::exchange(m_pauseWidow, nullptr))
        window->Dispose();
}

void GameUIManager::setHoldsTime(const GameUIWindow& window, bool holds) {
    const bool wasHeld = !m_timeHolders.empty();
    // Taking the window out first keeps it from being listed twice when it asks again, and drops
    // entries whose window is gone. With A and B both holding, the scale is 0; when A lets go, B
    // is left and it stays 0; when B lets go, the list is empty and it returns to 1.
    std::erase_if(m_timeHolders, [&window](const GameUIWindow* holder) { return !holder || holder == &window; });
    if (holds)
        m_timeHolders.emplace_back(window);
    // Every disposed GameUIWindow passes through here, including those that never held time. If
    // nothing was held before and nothing is now, the scale is left alone, so a value set
    // elsewhere is not overwritten with 1.
    if (holds || wasHeld)
        frameTime().setScale(m_timeHolders.empty() ? 1 : 0);
}

} // namespace Glimmerstep
