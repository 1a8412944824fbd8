/*
 * Builds the toasts' layouts and animations, and keeps references to the parts that `initialize`
 * later fills or toggles. Animation events call back into the toast where the animation itself
 * decides when to close; otherwise a routine does. Labels whose words depend on the stage are
 * created without text. `registerPlayToasts` makes the builders available by name.
 */
#include "engine/draw/ParticleSystem.h"
#include "game/play/ePlayString.h"
#include "game/play/toasts/PlayToasts.h"
#include "game/ui/kit/Kit.h"

namespace Glimmerstep {

using namespace Kit;

namespace {

// Also the distance of the sweep, so at either end the band is shifted by its own full width.
constexpr float kBandWidth = 800;
constexpr float kSweep = 0.35f;

/// Comes in from the left, stays until `duration` is nearly over, and leaves to the right.
AnimationState& addSweep(Object& root, Object& band, float duration) {
    // For a duration of 2.3 the band arrives at 0.35, stands still until 1.95 and is gone at 2.3.
    // The duration must exceed twice `kSweep`, 0.7 seconds, for the keys to stay in order. The
    // state is returned so that a caller can add events to it.
    return root.add<Animator>()
        .addState("Sweep", duration)
        .track(band, Channel::X,
               {{0, -kBandWidth},
                {kSweep, 0, Ease::OutCubic},
                {duration - kSweep, 0},
                {duration, kBandWidth, Ease::InCubic}});
}

void addConfetti(Object& parent) {
    // One burst of 90 pieces is thrown upwards in a fan, and drag and gravity then slow it and
    // pull it down; each piece lasts 1.4 to 2.1 seconds.
    addGroup(parent, "Confetti", at(0, 60, 0))
        .add<ParticleSystem>(ParticleSystem::Settings{.sprite = "fx_confetti",
                                                      .blend = Blend::Normal,
                                                      .burst = 90,
                                                      .area{300, 20},
                                                      .lifetime{1.4f, 2.1f},
                                                      .speed{500, 1300},
                                                      .angle{30, 150},
                                                      .size{18, 34},
                                                      .spin{-500, 500},
                                                      .gravity{0, -900},
                                                      .drag = 1.8f,
                                                      .colors{swatch(Hue::Pink).base, swatch(Hue::Yellow).base,
                                                              swatch(Hue::Cyan).base, swatch(Hue::Green).base}});
}

} // namespace

void UIMissionToast::build(Object& root) {
    // The curtain is still opening for the first moments.
    constexpr float kTime = 2.3f;
    auto& self = root.stretch().add<UIMissionToast>();
    Object& band = addPanel(root, "Band", at(0, 30, kBandWidth, 290), Panel::Band);
    addIcon(band, "Bear", at(-256, 16, 190, 230), "bear_happy");
    // Block and score headings share this box, as the mission items and the target score share
    // `goal`; `initialize` leaves the fitting ones visible.
    const Box subject = fromTop(84, 62, 480, 54);
    self.m_textSubjetBlock = addLabel(band, "BlockSubject", subject, Style::Title, ePlayString::ClearTheseBlocks);
    self.m_textSubjectScore = addLabel(band, "ScoreSubject", subject, Style::Title, ePlayString::ReachThisScore);
    const Box goal = at(84, -34, 480, 146);
    self.m_playMission = UIPlayTopMission::build(band, goal);
    self.m_textTargetScore = addLabel(band, "Target", goal, Style::Score.sized(58));
    // The event at the very end of the sweep is what closes this toast, once the band has left.
    addSweep(root, band, kTime).event(kTime, [&self] { self.onEndEvent(); });
}

void UIMissionCompleteToast::build(Object& root) {
    constexpr float kEntrance = 0.6f;
    // The event at 0.6 starts a wait of `kLingerSeconds`, so the toast finishes at 2.1, just as
    // the fade that starts at 1.85 reaches zero.
    constexpr float kTime = kEntrance + kLingerSeconds;
    auto& self = root.stretch().add<UIMissionCompleteToast>();
    root.add<Image>(Palette::Scrim.withAlpha(0.55f));
    Object& cheer = addGroup(root, "Cheer", at(0, 60, 0));
    addRays(cheer, at(0, 90, 760));
    sway(addIcon(cheer, "Bear", at(0, 150, 264, 312), "bear_happy").object(), 6, 0.7f);
    addLabel(cheer, "Words", at(0, -60, 660, 130), Style::Banner.sized(88), ePlayString::StageClear);
    // The confetti hangs on the root and not on the cheer, so it does not grow with the cheer's
    // entrance.
    addConfetti(root);
    root.add<Animator>()
        .addState("Cheer", kTime)
        .track(cheer, Channel::Scale, {{0, 0}, {kEntrance, 1, Ease::OutBack}})
        .track(root, Channel::Opacity, {{0, 0}, {0.15f, 1}, {kTime - 0.25f, 1}, {kTime, 0}})
        .event(kEntrance, [&self] { self.onEndEvent(); });
}

void UIBonusModeToast::build(Object& root) {
    root.stretch().add<UIBonusModeToast>();
    Object& band = addPanel(root, "Band", at(0, 30, kBandWidth, 190), Panel::Band);
    pulse(addLabel(band, "Words", at(0, 4, 620, 116), Style::Banner.sized(80), ePlayString::BonusTime).object(), 0.05f,
          0.4f);
    addSparkles(band, sized(680, 170), 8);
    // No closing event is added here: the toast goes when the duration given to `initialize` is
    // over, whatever the sweep's own 1.9 seconds.
    addSweep(root, band, 1.9f);
}

// Has to run before `open`, which scales `m_window` and places the dancer's figure under
// `m_dancerDummy`, both set here.
Object& DancerToast::buildCard(Object& root) {
    Object& card = addPanel(root.stretch(), "Card", at(0, 40, 540, 540), Panel::Window);
    addGlow(card, fromTop(0, 210, 460), Hue::Pink);
    addRays(card, fromTop(0, 210, 400));
    addRibbon(card, "Title", fromTop(0, 0, 380, 72), ePlayString::NewDancer);
    m_dancerDummy = addGroup(card, "Stand", fromTop(0, 370, 0)).setScale(1.2f);
    m_window = card;
    return card;
}

void UIStageStartAcceptToast::build(Object& root) {
    Object& card = root.add<UIStageStartAcceptToast>().buildCard(root);
    addLabel(card, "Words", fromBottom(0, 84, 470, 104), Style::Body.sized(32), ePlayString::NewDancerAhead);
}

void UIStageClearAcceptToast::build(Object& root) {
    auto& self = root.add<UIStageClearAcceptToast>();
    // The label is left empty, since the dancer's name is known only in `initialize`.
    self.m_desc = addLabel(self.buildCard(root), "Words", fromBottom(0, 84, 470, 104), Style::Body.sized(32));
    // Placed beside the card on the root, so the card's opening and closing scale does not affect
    // it.
    addConfetti(root);
}

void registerPlayToasts(Templates& templates) {
    templates.add("Toast/UIMissionToast", UIMissionToast::build);
    templates.add("Toast/UIMissionCompleteToast", UIMissionCompleteToast::build);
    templates.add("Toast/UIBonusModeToast", UIBonusModeToast::build);
    templates.add("Toast/UIStageStartAcceptToast", UIStageStartAcceptToast::build);
    templates.add("Toast/UIStageClearAcceptToast", UIStageClearAcceptToast::build);
}

} // namespace Glimmerstep
