/*
 * Marks tutorial steps as finished and finds the next one; steps come only from the loaded record,
 * so an unknown id is neither added nor saved.
 */
#include "game/data/user/UserTutorialData.h"

#include "game/data/save/UserSerialize.h"

#include <algorithm>

namespace Glimmerstep {

void UserTutorialData::SaveData() const {
    UserSerialize().SetData<TutorialData>(m_data);
}

bool UserTutorialData::isClear(int id) const {
    return entryField(m_data.m_tutorials, id, &TutorialData::Tutorial::m_isClear);
}

bool UserTutorialData::isAllClear() const {
    return std::ranges::all_of(m_data.m_tutorials, &TutorialData::Tutorial::m_isClear);
}

// Goes by the record's order, so with steps 1 and 3 finished and 2 open it returns 2.
int UserTutorialData::getLatestId() const {
    for (const TutorialData::Tutorial& tutorial : m_data.m_tutorials)
        if (!tutorial.m_isClear)
            return tutorial.m_id;
    return 0;
}

void UserTutorialData::SetTutorialClear(int id) {
    if (auto* tutorial = findEntry(m_data.m_tutorials, id)) {
        tutorial->m_isClear = true;
        SaveData();
    }
}

} // namespace Glimmerstep
