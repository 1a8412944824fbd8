#pragma once

#include "engine/core/Math.h"
#include "framework/ui/UIPanel.h"

namespace Engine {
class CanvasScaler;
}

// Components that adapt a scene to a screen taller than it was designed for.

namespace Zumbrel {

/// Beside a `Camera`: on a screen narrower than the design, shows more height so as to keep the designed width.
class AutoOrthographicSizeMatch : public Component {
public:
    /// The scaler's reference resolution is the design.
    explicit AutoOrthographicSizeMatch(CanvasScaler& mainCanvasScaler);

    void onCreate() override { setMatch(); }

private:
    void setMatch();

    Ref<CanvasScaler> m_mainCanvasScaler;
};

/// Beside a `CanvasScaler`: matches the width on a screen at least twice as tall as wide, and otherwise the height.
class AutoReferenceResolutionMatch : public Component {
public:
    void onCreate() override { setMatch(); }

private:
    void setMatch();
};

/// A bar that can move clear of the notch or the rounded corners of a tall screen.
class UIIphoneXAnchoredPositionAdjust : public UIPanel {
public:
    void setAnchoredPositionOffset(Vec2 offset) { m_anchoredPositionOffset = offset; }
    /// On a tall screen, moves the bar by the offset: again with every call.
    void adjust();

private:
    Vec2 m_anchoredPositionOffset{0};
};

} // namespace Zumbrel
