/*
 * Plays the cuts in one routine while another reveals the skip text, neither waiting for the
 * other; leaving marks the intro as seen and requests the lobby.
 */
#include "game/scenes/start/UIIntroMovie.h"

#include "engine/motion/Tween.h"
#include "game/data/user/User.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/scenes/GameSceneManager.h"

namespace Glimmerstep {

namespace {

constexpr float kCutSeconds = 3;
constexpr float kSkipDelay = 3;
constexpr float kSkipFadeSeconds = 1;

} // namespace

void UIIntroMovie::onStart() {
    startRoutine(coPlay());
    startRoutine(coDelay());
}

void UIIntroMovie::onSkip() {
    SoundHelper::click();
    User::Instance().userUserData().setIsShowIntroMovie(true);
    GameSceneManager::Instance().loadScene(eScene::Lobby, LobbySceneData{}, true);
}

Routine UIIntroMovie::coPlay() {
    Ref<Object> covered;
    for (const Ref<Object>& cut : m_cuts) {
        cut->setActive(true);
        co_await seconds(kCutSeconds / 2);
        // The previous cut stays beneath the new one while that fades in. With 3 seconds a cut,
        // the second appears at 3 and the first is destroyed at 4.5.
        if (covered)
            covered->destroy();
        covered = cut;
        // The last cut skips this wait, so the invitation follows it after 1.5 seconds.
        if (&cut != &m_cuts.back())
            co_await seconds(kCutSeconds / 2);
    }
    m_invitation->setActive(true);
}

Routine UIIntroMovie::coDelay() {
    m_textSkip->setOpacity(0);
    co_await seconds(kSkipDelay);
    tweenOpacity(*m_textSkip, 1, kSkipFadeSeconds).ease(Ease::Linear);
}

} // namespace Glimmerstep
