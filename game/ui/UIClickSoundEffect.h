#pragma once

#include "engine/scene/Component.h"
#include "framework/core/IntKey.h"
#include "game/foundation/sound/SoundHelper.h"

namespace Glimmerstep {

/// Lets a layout bind a sound effect to a control or to an event of an animation.
class UIClickSoundEffect : public Component {
public:
    void onPlay(IntKey id) const { SoundHelper::playEffect(id); }
};

} // namespace Glimmerstep
