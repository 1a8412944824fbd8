#pragma once

#include "platform/BigInt.h"

// The game is written in terms of the engine and the framework, so their names need no prefix inside it.

namespace Engine {}
namespace Zumbrel {}

namespace Glimmerstep {
using namespace Engine;
using namespace Zumbrel;
using Platform::BigInt;
} // namespace Glimmerstep
