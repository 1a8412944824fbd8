#pragma once

#include "game/field/effects/BlockEffect.h"

namespace Glimmerstep {

/// A pooled effect away from the board. It works like those on it; its template says how it sorts.
using CommonEffect = BlockEffect;

} // namespace Glimmerstep
