#pragma once

#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Zumbrel.h"
#include "tests/support/engine/EngineTest.h"

namespace Zumbrel {

/// A run with a camera and a root canvas.
class UITest : public EngineTest {
protected:
    /// A button of 100 points, `x` from the middle of its parent.
    static Button& addButton(Object& parent, std::string name, float x = 0) {
        return parent.addChild(std::move(name)).place({x, 0}, {100, 100}).add<Button>();
    }

    Camera& camera = world().create("Camera").add<Camera>();
    Object& canvas = world().create("Canvas").setTag("RootCanvas").add<Canvas>().object();
};

} // namespace Zumbrel
