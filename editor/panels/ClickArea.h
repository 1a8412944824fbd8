#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerTarget.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep::FieldEditor {

/// Tells a left click from a right one, which a button does not.
class ClickArea final : public PointerTarget {
public:
    Signal<MouseButton> clicked;

    void onPointerClick(const PointerEvent& event) override { clicked.emit(event.button); }
};

} // namespace Glimmerstep::FieldEditor
