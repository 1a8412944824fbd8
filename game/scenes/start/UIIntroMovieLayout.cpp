/*
 * Builds the movie's objects from a table of camera shots. Each entry becomes an inactive cut with
 * a picture, a caption and an animator, stored in the order in which coPlay activates them. The
 * skip button and the invitation come after the cuts and both lead to onSkip.
 */
#include "engine/motion/Animator.h"
#include "game/data/StringHelper.h"
#include "game/scenes/start/UIIntroMovie.h"
#include "game/ui/UIClickSoundEffect.h"
#include "game/ui/eShellString.h"
#include "game/ui/kit/Kit.h"

#include <fmt/format.h>

#include <array>

namespace Glimmerstep {

namespace {

using namespace Kit;

/// How the camera moves over one picture. A zoom above 1 leaves room for the drift.
struct Shot {
    eResource sound;
    float fromZoom;
    float toZoom;
    Vec2 drift;
};

// The position of an entry picks its picture and caption: entry 0 goes with intro1 and the first
// caption. Reordering the table therefore pairs the sounds and movements with other pictures.
constexpr std::array<Shot, 9> kShots{{
    {eResource::SEIntroCut01, 1.04f, 1.10f, {-14, 0}},
    {eResource::SEIntroCut02, 1.00f, 1.08f, {0, -12}},
    {eResource::SEIntroCut03, 1.10f, 1.04f, {12, 0}},
    {eResource::SEIntroCut04, 1.00f, 1.10f, {0, 16}},
    {eResource::SEIntroCut05, 1.04f, 1.10f, {14, 0}},
    {eResource::SEIntroCut06, 1.10f, 1.03f, {0, -16}},
    {eResource::SEIntroCut07, 1.00f, 1.08f, {0, 12}},
    {eResource::SEIntroCut08, 1.10f, 1.04f, {-12, 0}},
    {eResource::SEIntroCut10, 1.12f, 1.00f, {0, 0}},
}};

// Longer than the 3 seconds until the next cut appears plus its fade of 0.5, so a picture is still
// moving when it is covered.
constexpr float kPanSeconds = 3.6f;
constexpr float kFadeSeconds = 0.5f;

Object& addCut(Object& parent, int index, const Shot& shot) {
    Object& cut = addGroup(parent, fmt::format("Cut{0}", index + 1));
    // The picture has an object of its own, so that zoom and drift leave the caption band still.
    Object& picture = addGroup(cut, "Picture");
    picture.add<Image>(fmt::format("intro{0}", index + 1));
    Object& band = addPanel(cut, "Band", fromBottom(0, 152, 760, 124), Panel::Band);
    // The captions have to be consecutive strings from IntroCaption on, one for each shot; the
    // ninth cut reads IntroCaption + 8.
    addLabel(band, "Caption", sized(640, 96), Style::Body.sized(31),
             StringHelper::get(static_cast<int>(eShellString::IntroCaption) + index));

    const auto& sound = cut.add<UIClickSoundEffect>();
    // The first cut starts opaque, since no earlier cut lies beneath it to fade from.
    cut.add<Animator>()
        .addState("Pan", kPanSeconds)
        .event(0, [&sound, id = shot.sound] { sound.onPlay(id); })
        .track(cut, Channel::Opacity, {{0, index == 0 ? 1.0f : 0.0f}, {kFadeSeconds, 1}})
        .track(picture, Channel::Scale, {{0, shot.fromZoom}, {kPanSeconds, shot.toZoom, Ease::OutQuad}})
        .track(picture, Channel::X, {{0, 0}, {kPanSeconds, shot.drift.x, Ease::OutQuad}})
        .track(picture, Channel::Y, {{0, 0}, {kPanSeconds, shot.drift.y, Ease::OutQuad}});
    return cut.setActive(false);
}

} // namespace

void UIIntroMovie::build(Object& root) {
    auto& self = root.add<UIIntroMovie>();
    root.setClipsChildren(true);
    for (int index = 0; const Shot& shot : kShots)
        self.m_cuts.emplace_back(addCut(root, index++, shot));

    const Handler skip{self, &UIIntroMovie::onSkip};
    self.m_textSkip =
        addButton(root, "Skip", from(Anchor::TopRight, -96, -56, 150, 66), Hue::Violet, eShellString::Skip, skip)
            .object;

    Object& invitation = addGroup(root, "Begin");
    invitation.add<Button>().clicked.connect(self, &UIIntroMovie::onSkip);
    blink(addLabel(invitation, "Words", fromBottom(0, 46, 660, 60), Style::Score, eShellString::TapToBegin).object());
    self.m_invitation = invitation.setActive(false);
}

} // namespace Glimmerstep
