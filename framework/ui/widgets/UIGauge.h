#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Zumbrel.h"

namespace Engine {
class Image;
}

namespace Zumbrel {

/// Beside an `Image`, sets how much of it is filled, from 0 to 1.
class UIGauge : public Component {
public:
    /// With `isAni` the fill moves there at `aniV` a second of scaled time, from wherever it stands.
    void setFillAmount(float value, bool isAni = false, float aniV = 1.0f);
    float getFillAmount() const;
    /// Leaves the fill where it is.
    void stopRoutine() { m_routine.stop(); }

    void onCreate() override;

private:
    Ref<Image> m_image;
    RoutineHandle m_routine;
};

} // namespace Zumbrel
