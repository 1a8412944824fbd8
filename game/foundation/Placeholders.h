#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Glimmerstep.h"

#include <typeinfo>

namespace Glimmerstep {

// Names that are kept for scenes and for the other mobile platform. None of them does anything.

class Fps final : public Component {};
class TestCompression final : public Component {};
struct GeneralShareIosBridge {};
struct KeychainPluginPath {};

/// Marks an operation that native code calls back.
struct NativeCallbackAttribute {
    explicit NativeCallbackAttribute(const std::type_info&) {}
};

} // namespace Glimmerstep
