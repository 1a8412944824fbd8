#include "game/scenes/SaveNotices.h"

#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/save/SaveHealth.h"
#include "game/foundation/Names.h"
#include "game/foundation/messages/WindowMessages.h"
#include "game/scenes/GameSceneManager.h"
#include "game/ui/GameUIManager.h"

#include <fmt/format.h>

namespace Glimmerstep {

void SaveNotices::initialize() {
    SaveHealth& health = SaveHealth::instance();
    if (!m_isListening) {
        health.savingFailed.connect(*this, [this] { tell(eNotice::NotSaving); });
        m_isListening = true;
    }
    const std::vector<std::string> copies = health.takeKeptCopies();
    if (copies.empty())
        return;
    m_keptCopies = fmt::format("{}", fmt::join(copies, "\n"));
    tell(eNotice::KeptCopies);
}

void SaveNotices::tell(eNotice notice) {
    m_notices.push_back(notice);
    if (!m_isTelling) {
        m_isTelling = true;
        startRoutine(coTell());
    }
}

Routine SaveNotices::coTell() {
    while (!m_notices.empty()) {
        while (GameUIManager::Instance().isOpened(eWindow::Message) || GameSceneManager::Instance().isChangingScene())
            co_await nextFrame();
        const eNotice notice = m_notices.front();
        m_notices.pop_front();
        // Saving may have come back meanwhile, and then there is nothing to tell.
        if (notice == eNotice::KeptCopies || SaveHealth::instance().isFailing())
            postMsg<MsgOKMessageWindow>(textOf(notice));
        co_await nextFrame();
    }
    m_isTelling = false;
}

std::string SaveNotices::textOf(eNotice notice) const {
    if (notice == eNotice::KeptCopies)
        return StringHelper::get(eString::MsgEarlierProgressKept, m_keptCopies);
    return StringHelper::get(eString::MsgProgressNotSaved);
}

} // namespace Glimmerstep
