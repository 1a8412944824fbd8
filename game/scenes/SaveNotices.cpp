/*
 * Queues notices about the player's saves and shows them one after another. Signals from
 * `SaveHealth` reach `tell`, which drops a notice already waiting and starts `coTell` if it isn't
 * running. The text is made only when a notice's turn comes, so it reflects the state at that
 * moment.
 */
#include "game/scenes/SaveNotices.h"

#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/save/SaveHealth.h"
#include "game/foundation/Names.h"
#include "game/foundation/messages/WindowMessages.h"
#include "game/scenes/GameSceneManager.h"
#include "game/ui/GameUIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmerstep {

void SaveNotices::initialize() {
    SaveHealth& health = SaveHealth::instance();
    // Signals are connected once, however often this is called; a second connection would call
    // `tell` twice.
    if (!m_isListening) {
        health.copyKept.connect(*this, [this] { tell(eNotice::KeptCopies); });
        health.savingFailed.connect(*this, [this] { tell(eNotice::NotSaving); });
        m_isListening = true;
    }
    // Copies kept before the connection was made sent their signal unheard, so they are asked for
    // here.
    if (health.hasKeptCopies())
        tell(eNotice::KeptCopies);
}

void SaveNotices::tell(eNotice notice) {
    if (std::ranges::find(m_notices, notice) != m_notices.end())
        return;
    m_notices.push_back(notice);
    // A running routine picks up the new notice in its own loop.
    if (!m_isTelling) {
        m_isTelling = true;
        startRoutine(coTell());
    }
}

Routine SaveNotices::coTell() {
    while (!m_notices.empty()) {
        while (GameUIManager::Instance().isOpened(eWindow::Message) || GameSceneManager::Instance().isChangingScene())
            co_await nextFrame();
        const std::string text = textOf(m_notices.front());
        m_notices.pop_front();
        if (!text.empty())
            postMsg<MsgOKMessageWindow>(text);
        // Gives the posted message a frame to open its window, which the wait above then sees
        // before the next notice.
        co_await nextFrame();
    }
    m_isTelling = false;
}

std::string SaveNotices::textOf(eNotice notice) {
    SaveHealth& health = SaveHealth::instance();
    if (notice == eNotice::KeptCopies)
        return health.hasKeptCopies() ? StringHelper::get(eString::MsgEarlierProgressKept,
                                                          fmt::format("{}", fmt::join(health.takeKeptCopies(), "\n")))
                                      : std::string();
    // Saving may have come back meanwhile, and then there is nothing to tell.
    return health.isFailing() ? StringHelper::get(eString::MsgProgressNotSaved) : std::string();
}

} // namespace Glimmerstep
