#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sorting.h"

namespace Engine {

/// The root of a UI: keeps its object over the whole view of the main camera and scaled so that its descendants
/// are measured in points. To sort a part of a UI apart, give that object a sorting of its own.
class Canvas : public Component {
public:
    explicit Canvas(Sorting sorting = {SortingLayer::UI}) : m_sorting(sorting) {}

    void onCreate() override;
    void onLayout() override;

private:
    Sorting m_sorting;
};

/// Beside a `Canvas`, scales it so that a UI designed for one resolution fills a screen of another.
class CanvasScaler : public Component {
public:
    explicit CanvasScaler(Vec2 referenceResolution) : m_referenceResolution(referenceResolution) {}

    Vec2 referenceResolution() const { return m_referenceResolution; }
    /// 0 keeps the designed width, 1 the designed height.
    float matchWidthOrHeight() const { return m_match; }
    void setMatchWidthOrHeight(float match) { m_match = match; }
    /// Screen points to one point of the canvas.
    float scaleFactor() const;

private:
    Vec2 m_referenceResolution;
    float m_match = 1;
};

} // namespace Engine
