/*
 * Compares the shape of the screen with a design or a limit and adjusts the camera, the canvas
 * scaler or a bar to suit. The first two do so once, on creation, while the bar waits for a call
 * to adjust().
 */
#include "framework/ui/ScreenFitters.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Console.h"
#include "framework/core/SystemHelper.h"

namespace Zumbrel {

AutoOrthographicSizeMatch::AutoOrthographicSizeMatch(CanvasScaler& mainCanvasScaler)
    : m_mainCanvasScaler(mainCanvasScaler) {}

void AutoOrthographicSizeMatch::setMatch() {
    const Vec2 reference = m_mainCanvasScaler->referenceResolution();
    const float ratio = SystemHelper::screenAspect() / (reference.x / reference.y);
    Camera* camera = object().get<Camera>();
    // With a design of 1080 by 1920 and a screen aspect of 0.45 the ratio is 0.8, and a size of 10
    // becomes 12.5: 12.5 * 0.45 equals 10 * 0.5625, the designed width. A wider screen is left as
    // it is.
    if (Console::assertThat(camera) && ratio < 1.0f)
        camera->setOrthographicSize(camera->orthographicSize() / ratio);
}

void AutoReferenceResolutionMatch::setMatch() {
    constexpr float kMatchWidth = 0.0f;
    constexpr float kMatchHeight = 1.0f;
    const bool isTall = SystemHelper::screenAspect() <= SystemHelper::kTallScreenAspect;
    CanvasScaler* scaler = object().get<CanvasScaler>();
    if (Console::assertThat(scaler))
        scaler->setMatchWidthOrHeight(isTall ? kMatchWidth : kMatchHeight);
}

void UIIphoneXAnchoredPositionAdjust::adjust() {
    if (SystemHelper::isIphoneX())
        object().setAnchoredPosition(object().anchoredPosition() + m_anchoredPositionOffset);
}

} // namespace Zumbrel
