#pragma once

#include "framework/ui/ScreenFitters.h"
#include "game/foundation/Glimmerstep.h"

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Glimmerstep {

/// The gold that waits in the box of the club on show. A full box begs to be collected.
class UILobbyGoldBox final : public UIIphoneXAnchoredPositionAdjust {
public:
    /// Collected coins fly to `wallet`.
    static UILobbyGoldBox& build(Object& parent, Object& wallet);

    void initialize();
    void refresh() override;
    void refreshSlider();
    Object& dancerGainEffectTarget() const { return *m_dancerGainEffectTarget; }

    void onCollect();
    void onGoldBox();

private:
    Routine coCheckGoldBox();
    void drawAttention(bool isFull);

    Ref<Text> m_clubName;
    Ref<Image> m_imgClubNumber;
    Ref<Slider> m_slider;
    Ref<Text> m_textSlider;
    Ref<Object> m_btnCollect;
    Ref<Object> m_effectSweep;
    Ref<Object> m_gainEffectTarget;
    Ref<Object> m_dancerGainEffectTarget;
    Ref<Object> m_handPoint;
    RoutineHandle m_coBtnScaling;
};

} // namespace Glimmerstep
