#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Templates.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The pieces that effects on the board are put together from. Sizes are in world units; each piece plays from the
/// moment its effect is activated.
namespace EffectKit {

inline constexpr Color kInk = Color::hex(0x1a0836);

/// A tinted sprite that adds its light to what lies behind it. Animate the object that is returned.
Object& addGlowingSprite(Object& parent, const char* sprite, Color color, Vec2 size);
/// Such a sprite that swells to `size` and fades, in `duration` seconds.
void addFlash(Object& parent, const char* sprite, Color color, float size, float duration);
/// Sparks that fly about `reach` in all directions.
void addSparks(Object& parent, Color color, int count, float reach);
/// Solid bits that are thrown up and fall.
void addDebris(Object& parent, const char* sprite, Color color, Color otherColor, int count);

} // namespace EffectKit

void registerBoardEffects(Templates& templates);

} // namespace Glimmerstep
