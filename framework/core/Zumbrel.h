#pragma once

// The framework is written in terms of the engine, so the engine's names need no prefix inside it.

namespace Engine {}

namespace Zumbrel {
using namespace Engine;
} // namespace Zumbrel
