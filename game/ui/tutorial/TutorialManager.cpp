#include "game/ui/tutorial/TutorialManager.h"

#include "engine/ui/Canvas.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/foundation/ResourceManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/tutorial/Tutorial.h"

namespace Glimmerstep {

namespace {

/// Null at the end of the chain, which a chain that runs in a ring reaches too.
const TutorialRow* firstUncleared(int id) {
    for (int steps = table<TutorialTable>().rowCount(); id != 0 && steps > 0; --steps) {
        const TutorialRow* row = tableRow<TutorialRow>(id);
        if (!row || !User::Instance().userTutorialData().isClear(id))
            return row;
        id = row->nextId;
    }
    return nullptr;
}

} // namespace

void TutorialManager::runTutorial(IntKey id, Object* target) {
    const TutorialRow* row = firstUncleared(id);
    // Screens ask whenever they are built or refreshed, which must not disturb the step that is showing.
    if (!row || (isRunning() && m_current->tutorialRow().id == row->id))
        return;
    reset();
    if (!target || row->id != id)
        target = world().findByTag(row->tagName);
    if (!row->isCreateType && !target)
        return;
    m_current =
        ResourceManager::Instance().instantiate<Tutorial>(row->resId, &GameUIManager::Instance().getCanvas()->object());
    if (m_current)
        m_current->initialize(*row, target);
}

void TutorialManager::reset() {
    if (Tutorial* overlay = std::exchange(m_current, nullptr))
        overlay->Dispose();
}

bool TutorialManager::isRunning() const {
    return m_current && !m_current->object().isDoomed();
}

} // namespace Glimmerstep
