/*
 * Sets an image's fill, at once or through a routine that moves it there over time.
 */
#include "framework/ui/widgets/UIGauge.h"

#include "engine/draw/Image.h"
#include "engine/scene/Object.h"
#include "framework/core/Console.h"
#include "framework/core/RoutineHelper.h"

namespace Zumbrel {

void UIGauge::setFillAmount(float value, bool isAni, float aniV) {
    // Without this, a routine still running would go on writing its own fill over the new value.
    stopRoutine();
    if (!isAni) {
        m_image->setFillAmount(value);
        return;
    }
    const float current = getFillAmount();
    // From 0.2 to 0.7 at an `aniV` of 0.5 the fill scales up for about one second; equal values
    // take the downward branch.
    const auto approach = current < value ? RoutineHelper::coScaleUp : RoutineHelper::coScaleDown;
    m_routine = startRoutine(approach(current, value, aniV, [this](float fill) { m_image->setFillAmount(fill); }));
}

float UIGauge::getFillAmount() const {
    return m_image->fillAmount();
}

void UIGauge::onCreate() {
    m_image = object().get<Image>();
    Console::assertThat(m_image);
}

} // namespace Zumbrel
