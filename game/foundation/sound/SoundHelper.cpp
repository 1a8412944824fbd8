/*
 * Plays effects through the SoundManager's SE channel, with its default fades and copy limit.
 */
#include "game/foundation/sound/SoundHelper.h"

#include "game/foundation/sound/SoundManager.h"

namespace Glimmerstep {

void SoundHelper::click() {
    playEffect(eResource::SEClick);
}

void SoundHelper::playEffect(IntKey id) {
    SoundManager::Instance().play(id, SoundType::SE);
}

} // namespace Glimmerstep
