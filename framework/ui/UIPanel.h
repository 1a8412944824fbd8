#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Zumbrel.h"

namespace Zumbrel {

/// The base of a piece of UI that shows some data.
class UIPanel : public Component {
public:
    /// Shows the data as it is now.
    virtual void refresh() {}
    /// Lets go of whatever the panel holds.
    virtual void Dispose() {}
};

} // namespace Zumbrel
