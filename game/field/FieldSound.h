#pragma once

#include "game/foundation/sound/SoundManager.h"

namespace Glimmerstep {

/// Plays an effect, beside at most `sameCount` earlier copies of it. An id of 0 or less is no sound.
inline void playFieldSound(IntKey id, int sameCount = SoundManager::kDefaultSameCount) {
    if (id > 0)
        SoundManager::Instance().play(id, SoundType::SE, 0, 0, false, sameCount);
}

} // namespace Glimmerstep
