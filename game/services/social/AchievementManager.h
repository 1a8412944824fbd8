#pragma once

#include "framework/core/PlainSingleton.h"
#include "game/foundation/Glimmerstep.h"

#include <vector>

// Room for achievements that the game would track itself. Today's five are reported straight to the game services.

namespace Glimmerstep {

class AchievementManager : public PlainSingleton<AchievementManager> {
public:
    void initialize() {}
};

template <class T>
class AchievmentBase {
protected:
    std::vector<T> m_achievementList;
};

} // namespace Glimmerstep
