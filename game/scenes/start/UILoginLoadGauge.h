#pragma once

#include "engine/draw/Image.h"
#include "framework/ui/UIPanel.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The login screen's progress bar. The loading steps take a frame each, so it only pretends to measure them.
class UILoginLoadGauge : public UIPanel {
public:
    explicit UILoginLoadGauge(Image& bar) : m_imgBar(bar) {}

    /// Fills up to `endAmount`, at a speed per second that is drawn anew each frame, and then calls back. Ignored
    /// while another run is under way.
    void runFakeLoading(float endAmount, float minSpeed, float maxSpeed, Action callback);
    bool isLoading() const { return m_isLoading; }
    float amount() const { return m_imgBar->fillAmount(); }

private:
    Routine coFakeLoading(float endAmount, float minSpeed, float maxSpeed, Action callback);

    Ref<Image> m_imgBar;
    bool m_isLoading = false;
};

} // namespace Glimmerstep
