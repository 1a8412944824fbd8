#pragma once

#include "engine/scene/Object.h"
#include "framework/core/Zumbrel.h"

namespace Zumbrel {

/// Keeps its object across scene loads.
class DontDestroyObject : public Component {
public:
    void onCreate() override { object().surviveSceneLoads(); }
};

} // namespace Zumbrel
