#pragma once

#include "framework/core/Zumbrel.h"

namespace Zumbrel {

/// What a piece of UI is initialized with. Each window, list, item and button has its own subclass.
struct CreateData {
    virtual ~CreateData() = default;

    /// Throws std::bad_cast when the caller handed in the data of something else.
    template <class T>
    const T& as() const {
        return dynamic_cast<const T&>(*this);
    }
};

} // namespace Zumbrel
