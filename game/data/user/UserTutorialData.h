#pragma once

#include "game/data/save/Records.h"

namespace Glimmerstep {

/// Which tutorial steps the player has finished. Every change is saved at once.
class UserTutorialData {
public:
    void SetData(const TutorialData::Data& data) { m_data = data; }
    void SaveData() const;

    bool isClear(int id) const;
    bool isAllClear() const { return getLatestId() == 0; }
    /// The first step that is not finished, or 0.
    int getLatestId() const;
    void SetTutorialClear(int id);

private:
    TutorialData::Data m_data;
};

} // namespace Glimmerstep
