#pragma once

#include "engine/motion/Animator.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/widgets/UIButton.h"
#include "game/ui/WindowCreateData.h"
#include "game/ui/kit/Buttons.h"

namespace Glimmerstep {

/// One of the three stars. Its object is hidden while it has not been won.
class UIStageWindowStar final : public Component {
public:
    /// Also adds the empty socket behind it.
    static UIStageWindowStar& build(Object& parent, const Kit::Box& box, float degrees, bool isFinal);

    /// Slams it into its socket after `delay` seconds.
    void activeStar(float delay) { startRoutine(coActiveStar(delay)); }

private:
    static constexpr const char* kActiveStar = "ActiveStar";

    Routine coActiveStar(float delay);
    void onActiveStarEvent();

    Ref<Object> m_particle;
    Ref<Animator> m_animator;
    Ref<Object> m_imgStar;
    bool m_isFinal = false;
};

/// How far it is from the last stage that unlocked a dancer to the next.
class UIStageWindowMissionGauge final : public UIPanel {
public:
    static UIStageWindowMissionGauge& build(Object& parent, const Kit::Box& box);

    void initialize(eStageResult result);

private:
    Routine coDelayEffect();

    Ref<Image> m_imgGauge;
    Ref<Text> m_text;
    /// The face of the dancer that the gauge leads to; hidden once every dancer has come.
    Ref<Image> m_imgDancer;
    Ref<Object> m_effectGauge;
};

struct UIStageWindowGoldBoxFullButtonCreateData : UIButtonCreateData {
    std::string desc;
};

/// The shortcut to a club whose gold box is full.
class UIStageWindowGoldBoxFullButton final : public UIButton {
public:
    static UIStageWindowGoldBoxFullButton& build(Object& parent, const Kit::Box& box);

    void initialize(const UIButtonCreateData& createData, Action callback) override;

private:
    Ref<Text> m_textDesc;
};

} // namespace Glimmerstep
