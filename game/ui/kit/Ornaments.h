#pragma once

#include "engine/draw/Image.h"
#include "game/ui/kit/Box.h"
#include "game/ui/kit/Theme.h"

namespace Glimmerstep::Kit {

// Motions that repeat while their object is active, also when the game is paused. Each swings one property around
// the value it has now and owns it from then on, so give it a child of whatever else is moved or tweened. Disabling
// the returned component stops the motion and puts the object back. Periods are in seconds.

Component& pulse(Object& target, float growth = 0.06f, float period = 1);
Component& bob(Object& target, Vec2 reach = {0, 6}, float period = 1.6f);
Component& sway(Object& target, float degrees = 6, float period = 1.8f);
/// Clockwise.
Component& spin(Object& target, float period = 14);
/// Fades to `lowestOpacity` and back.
Component& blink(Object& target, float lowestOpacity = 0.35f, float period = 1.4f);

/// A soft pool of light, to go behind a picture.
Image& addGlow(Object& parent, const Box& box, Hue hue = Hue::Violet);
/// Slowly turning rays, to go behind a reward.
Object& addRays(Object& parent, const Box& box, Hue hue = Hue::Yellow);
/// Sparks that twinkle in turn across the box.
Object& addSparkles(Object& parent, const Box& box, int count = 5);
/// A gleam that now and then sweeps over `parent`, which is usually a button's face.
Object& addShine(Object& parent);
/// A tapping hand. The returned object's position, `tip` from the parent's middle, is the spot it points at.
Object& addPointingHand(Object& parent, std::string name, Vec2 tip = Vec2(0));

} // namespace Glimmerstep::Kit
