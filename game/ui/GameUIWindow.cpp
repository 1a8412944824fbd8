/*
 * Plays the opening and closing of a window. onClose shrinks the panel, fades the scrim and calls
 * leave when the tween ends; closeAtOnce goes to leave directly, and Dispose bypasses it. useFrame
 * has to come before open in a window with motion, because the tweens dereference m_window,
 * whereas the scrim may be null.
 */
#include "game/ui/GameUIWindow.h"

#include "engine/motion/Tween.h"
#include "game/foundation/TweenHelper.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/kit/WindowFrame.h"

#include <utility>

namespace Glimmerstep {

void GameUIWindow::open() {
    SoundHelper::playEffect(openingSound());
    if (m_motion == Motion::None)
        return;
    m_isTwenning = true;
    fadeScrim(0, 1);
    TweenHelper::openWindowScale(
        *m_window, {}, [this] { m_isTwenning = false; }, m_motion == Motion::Unscaled);
}

void GameUIWindow::onClose(Action lastCallback) {
    if (m_motion == Motion::None)
        return closeAtOnce(std::move(lastCallback));
    if (!beginClosing())
        return;
    m_isTwenning = true;
    fadeScrim(1, 0);
    const Action onShrunk = [this, lastCallback] {
        m_isTwenning = false;
        leave(lastCallback);
    };
    TweenHelper::closeWindowScale(*m_window, {}, onShrunk, m_motion == Motion::Unscaled);
}

void GameUIWindow::closeAtOnce(Action lastCallback) {
    if (beginClosing())
        leave(std::move(lastCallback));
}

void GameUIWindow::Dispose() {
    // Marks the window as closing here too, so that a close requested afterwards is refused by
    // beginClosing.
    m_isClosing = true;
    cancelMotion();
    // Without this, a window disposed while it held time would leave the time scale at 0.
    releaseTime();
    UIWindow::Dispose();
}

Object& GameUIWindow::useFrame(const Kit::WindowFrame& frame) {
    m_window = frame.panel;
    m_scrim = frame.scrim.object();
    return frame.panel;
}

void GameUIWindow::holdTime() {
    GameUIManager::Instance().setHoldsTime(*this, true);
}

void GameUIWindow::releaseTime() {
    GameUIManager::Instance().setHoldsTime(*this, false);
}

void GameUIWindow::leave(Action lastCallback) {
    UIWindow::onClose(std::move(lastCallback));
    SoundHelper::playEffect(eResource::SEOpenWindow);
}

// Cancelling can leave the panel and scrim partway, so both are put to their final state by hand.
void GameUIWindow::showAtOnce() {
    cancelMotion();
    m_window->setScale(1);
    if (m_scrim)
        m_scrim->setOpacity(1);
}

bool GameUIWindow::beginClosing() {
    // The first call finds false and goes on; a second finds true and stops, so its lastCallback
    // is dropped and leave is not started twice.
    if (std::exchange(m_isClosing, true))
        return false;
    // Stops an opening tween that is still running, which would otherwise work against the closing
    // one on the same panel and scrim.
    cancelMotion();
    object().setInteractive(false);
    return true;
}

void GameUIWindow::cancelMotion() {
    m_isTwenning = false;
    for (const Object* moving : {m_window.get(), m_scrim.get()}) {
        if (moving)
            cancelTweens(*moving);
    }
}

void GameUIWindow::fadeScrim(float from, float to) {
    if (m_scrim)
        tweenOpacity(m_scrim->setOpacity(from), to, TweenHelper::kWindowSeconds)
            .ease(to > from ? Ease::OutCubic : Ease::InCubic)
            .unscaled(m_motion == Motion::Unscaled);
}

} // namespace Glimmerstep
