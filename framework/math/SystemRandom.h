#pragma once

#include "engine/core/Random.h"
#include "framework/core/Zumbrel.h"

/// Random numbers apart from the game's own source, seeded from the clock on first use. Ranges exclude their end.
namespace Zumbrel::SystemRandom {

Random& getRandom();

int range(int min, int max);
int range(int max);
/// In steps of a millionth.
float range(float min, float max);
/// Any int from 0 up.
int value();

} // namespace Zumbrel::SystemRandom
