#pragma once

#include "engine/scene/Component.h"
#include "framework/core/IntKey.h"
#include "game/foundation/Glimmerstep.h"
#include "game/foundation/eResource.h"

namespace Glimmerstep {

namespace SoundHelper {

/// The sound of every button.
void click();
/// Plays an effect once, with no fades.
void playEffect(IntKey id);

} // namespace SoundHelper

/// Lets the events of an animation play effects.
class AnimationEventSoundEffect : public Component {
public:
    void onPlaySound(eResource id) const { SoundHelper::playEffect(id); }
};

} // namespace Glimmerstep
