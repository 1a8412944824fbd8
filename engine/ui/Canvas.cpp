/*
 * Fits the canvas object over the main camera's view and computes the scale between canvas and
 * screen points. Each layout reads the scaler again, so a changed match shows at the next one.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"

#include <cmath>

namespace Engine {

void Canvas::onCreate() {
    object().m_isCanvas = true;
    object().setSorting(m_sorting);
    onLayout();
}

void Canvas::onLayout() {
    const CanvasScaler* scaler = object().get<CanvasScaler>();
    const float scaleFactor = scaler ? scaler->scaleFactor() : 1;
    const Transform screenToWorld = Camera::worldToScreen().inverse();
    const Vec2 parentScale = object().parent() ? object().parent()->worldTransform().scale() : Vec2(1);
    // The size is divided by the factor and the scale multiplied by it, so the two cancel and the
    // screen stays covered.
    object()
        .setSize(screen().size() / scaleFactor)
        .setScale(screenToWorld.scale() * scaleFactor / parentScale)
        .setPosition(screenToWorld(screen().rect().at(object().pivot())));
}

float CanvasScaler::scaleFactor() const {
    const Vec2 ratio = screen().size() / m_referenceResolution;
    // A weighted geometric mean: ratios of 2 and 1 with a match of 0.5 give about 1.41.
    return std::pow(ratio.x, 1 - m_match) * std::pow(ratio.y, m_match);
}

} // namespace Engine
