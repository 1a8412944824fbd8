#pragma once

#include "game/data/save/Records.h"

namespace Glimmerstep {

/// Which tutorial steps the player has finished. Every change is saved at once.
class UserTutorialData {
public:
    void SetData(const TutorialData::Data& data) { m_data = data; }
    void SaveData() const;

    bool isClear(int id) const;
    /// True when no step is unfinished, also when there are none.
    bool isAllClear() const;
    /// The first step that is not finished, or 0, which cannot tell a step of id 0 from none: ask `isAllClear`.
    int getLatestId() const;
    void SetTutorialClear(int id);

private:
    TutorialData::Data m_data;
};

} // namespace Glimmerstep
