#include "engine/core/Signal.h"

namespace Engine {

template class Signal<>;

} // namespace Engine
