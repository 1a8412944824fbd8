/*
 * Runs one sign-in at a time for operations that need a signed-in player. The m_answer wait says
 * whether an attempt is open, and onFrame ends it when the time is up; the number in m_attempt
 * ties each answer to its request.
 */
#include "game/services/social/SignIn.h"

#include "framework/core/Callback.h"
#include "framework/core/Console.h"
#include "framework/core/SystemHelper.h"
#include "game/foundation/messages/RefreshMessages.h"

namespace Glimmerstep {

void SignIn::setIsRunning(bool isRunning) {
    if (isRunning)
        m_answer.begin(kAnswerSeconds);
    else
        m_answer.end();
}

void SignIn::require(SocialPlatform& platform, const GameSocialCallback& callback, Action operation) {
    if (!SystemHelper::isInternetReachable())
        return callIfSet(callback, eGameSocialResult::InternetReachable);
    if (platform.isLoggedIn())
        return operation();
    if (isRunning())
        return callIfSet(callback, eGameSocialResult::Fail);

    // The wait starts before login is called, since an answer that came during that call would be
    // dropped if isRunning were still false.
    m_answer.begin(kAnswerSeconds);
    m_waiting = callback;
    // If attempt 1 times out and attempt 2 starts, a late answer to 1 finds m_attempt at 2 and is
    // ignored, even though isRunning is true again.
    const int attempt = ++m_attempt;
    platform.login([this, attempt, callback, operation = std::move(operation)](bool success, const std::string&) {
        if (attempt != m_attempt || !isRunning())
            return;
        m_answer.end();
        m_waiting = nullptr;
        if (!success)
            return callIfSet(callback, eGameSocialResult::Fail);
        postMsg<MsgLobbyTopPhotoRefresh>();
        operation();
    });
}

void SignIn::onFrame() {
    if (!m_answer.hasRunOut())
        return;
    Console::trace("The sign-in has not answered");
    // m_waiting is emptied before the callback runs, so a callback that starts a new sign-in keeps
    // the one it has just stored.
    callIfSet(std::exchange(m_waiting, nullptr), eGameSocialResult::Fail);
}

} // namespace Glimmerstep
