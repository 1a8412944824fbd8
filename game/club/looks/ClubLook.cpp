#include "game/club/looks/ClubLook.h"

#include "engine/draw/ParticleSystem.h"
#include "engine/draw/ShadedMesh.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "game/ui/kit/Ornaments.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace Glimmerstep {

namespace {

using Kit::Hue;

/// From a point of the room's picture, measured from its top left, to the world.
constexpr Vec2 inRoom(float x, float y) {
    return {(x - Screen::kPortrait.x / 2) / kPointsPerUnit, (Screen::kPortrait.y / 2 - y) / kPointsPerUnit};
}

constexpr std::array kDancerFeet{inRoom(115, 750), inRoom(265, 615), inRoom(455, 615), inRoom(605, 750)};

enum class Motion { Still, Floats, Throbs, Sways };

struct DecoPlace {
    Vec2 middle;
    Motion motion = Motion::Still;
};

constexpr Vec2 kCeiling = inRoom(360, 205);
constexpr Vec2 kLeftWall = inRoom(110, 420);
constexpr Vec2 kRightWall = inRoom(580, 420);
constexpr Vec2 kFloor = inRoom(360, 750);

struct Room {
    std::array<Hue, 2> lights;
    /// What drifts up through the air.
    const char* mote;
    std::array<DecoPlace, ClubLook::kSpotCount> decos;
};

constexpr std::array<Room, ClubLook::kClubCount> kRooms{{
    {{Hue::Cyan, Hue::Pink},
     "fx_note",
     {{{kCeiling, Motion::Sways}, {inRoom(85, 410), Motion::Throbs}, {inRoom(360, 318), Motion::Throbs}, {kFloor}}}},
    {{Hue::Cyan, Hue::Green},
     "fx_ring",
     {{{kCeiling, Motion::Floats}, {kLeftWall, Motion::Sways}, {kFloor, Motion::Throbs}, {inRoom(585, 440)}}}},
    {{Hue::Pink, Hue::Orange},
     "fx_spark",
     {{{kCeiling, Motion::Floats}, {kRightWall}, {inRoom(120, 385), Motion::Sways}, {kFloor}}}},
    {{Hue::Green, Hue::Cyan},
     "fx_glow",
     {{{kCeiling, Motion::Floats}, {kFloor, Motion::Throbs}, {inRoom(110, 400), Motion::Sways}, {kRightWall}}}},
    {{Hue::Violet, Hue::Cyan},
     "fx_star",
     {{{inRoom(440, 230), Motion::Floats},
       {inRoom(115, 380)},
       {inRoom(585, 385), Motion::Floats},
       {inRoom(240, 225), Motion::Floats}}}},
    {{Hue::Pink, Hue::Violet},
     "fx_spark",
     {{{inRoom(360, 230), Motion::Sways}, {inRoom(110, 410)}, {inRoom(360, 742)}, {inRoom(585, 405)}}}},
}};

/// Where the soft edges of a beam of light are shaded, in widths of their softness from the edge: no point strays from
/// a true soft edge by more than 3% of the light, and a beam is 81 cells, so that gathering and comparing the four of
/// them costs the lobby little in each frame.
constexpr std::array kAcross{-2.2f, -1.1f, 0.0f, 1.1f, 2.2f};

/// The share of a hard edge that a soft one keeps at `k` widths of its softness inside it (outside for negative `k`).
float softEdge(float k) {
    return 0.5f * std::erfc(-k / std::numbers::sqrt2_v<float>);
}

/// A beam of light from a lamp: a trapezoid that narrows upwards to the lamp, brightest there and fading out to its
/// far end, with soft edges. It is a shaded grid rather than a picture, as it sweeps over half the room in every frame.
std::vector<ShadedMesh::Corner> coneOfLight() {
    // Downwards from the lamp, in points.
    constexpr float kTop = 6, kBottom = 540, kTopHalfWidth = 13, kBottomHalfWidth = 100;
    constexpr float kSoftness = 3.1f;
    // The light fades to 40% halfway down, and to nothing at the far end.
    const auto fade = [](float depth) {
        const float t = std::clamp((depth - kTop) / (kBottom - kTop), 0.0f, 1.0f);
        return t < 0.5f ? 1 - 1.2f * t : 0.4f - 0.8f * (t - 0.5f);
    };
    const auto strengthAt = [](float k) { return k <= kAcross.front() ? 0 : softEdge(k); };

    std::vector<float> depths(kAcross.size());
    std::ranges::transform(kAcross, depths.begin(), [](float k) { return kTop + k * kSoftness; });
    constexpr float kMiddle = (kTop + kBottom) / 2;
    for (const auto& [from, to, steps] : {std::tuple{depths.back(), kMiddle, 3}, std::tuple{kMiddle, kBottom, 2}})
        for (int step = 1; step <= steps; ++step)
            depths.push_back(from + (to - from) * float(step) / float(steps));

    const float slope = (kBottomHalfWidth - kTopHalfWidth) / (kBottom - kTop);
    const float sideways = kSoftness * std::sqrt(1 + slope * slope);
    std::vector<ShadedMesh::Corner> corners;
    for (std::size_t row = 0; row < depths.size(); ++row) {
        const float depth = depths[row];
        const float halfWidth = kTopHalfWidth + slope * (depth - kTop);
        const float rowStrength = fade(depth) * (row < kAcross.size() ? strengthAt(kAcross[row]) : 1);
        for (const float side : {-1.0f, 1.0f}) {
            for (std::size_t i = 0; i < kAcross.size(); ++i) {
                // From the outside in on the left, from the inside out on the right.
                const float k = side < 0 ? kAcross[i] : kAcross[kAcross.size() - 1 - i];
                corners.push_back({{side * (halfWidth - k * sideways), -depth}, rowStrength * strengthAt(k)});
            }
        }
    }
    return corners;
}

void addSpotlight(Object& root, float x, Hue hue, float period) {
    const float inwards = (Screen::kPortrait.x / 2 - x) / 16;
    Object& lamp = root.addChild("Spotlight").setLocalPosition(inRoom(x, 138)).setRotation(inwards);
    lamp.add<SpriteRenderer>("fx_spotlight");
    auto& cone = lamp.addChild("Cone").setLocalPosition({0, -0.1f}).add<ShadedMesh>();
    static const std::vector<ShadedMesh::Corner> kCone = coneOfLight();
    cone.setGrid(kCone, int(2 * kAcross.size()));
    cone.setColor(Kit::swatch(hue).base.withAlpha(0.6f));
    cone.setBlend(Blend::Additive);
    Kit::sway(lamp, 14, period);
}

void addMotes(Object& root, const Room& room) {
    root.addChild("Motes")
        .setLocalPosition(inRoom(360, 420))
        .add<ParticleSystem>(
            ParticleSystem::Settings{.sprite = room.mote,
                                     .burst = 6,
                                     .rate = 3,
                                     .loops = true,
                                     .area = {680, 380},
                                     .lifetime = {2.5f, 4},
                                     .speed = {15, 40},
                                     .angle = {70, 110},
                                     .size = {14, 30},
                                     .colors = {Kit::swatch(room.lights[0]).light, Kit::swatch(room.lights[1]).light,
                                                Kit::swatch(Hue::Yellow).light},
                                     .alphaOverLife = {{0, 0}, {0.3f, 0.8f}, {1, 0}}});
}

} // namespace

ClubLook ClubLook::build(Object& root, int clubId) {
    const Room& room = kRooms.at(clubId - 1);
    Object& scenery = root.addChild("Room").setSorting(SortingLayer::Background);
    scenery.add<SpriteRenderer>(fmt::format("backdrop_club{}", clubId));
    addSpotlight(scenery, 70, room.lights[0], 4.4f);
    addSpotlight(scenery, 210, room.lights[1], 3.4f);
    addSpotlight(scenery, 510, room.lights[1], 3.9f);
    addSpotlight(scenery, 650, room.lights[0], 5);
    addMotes(scenery, room);

    // Whatever stands lower in the picture is nearer, and is drawn later.
    const auto addSpot = [&](const char* kind, int index, Vec2 position) {
        const int id = (clubId - 1) * kSpotCount + index + 1;
        Object& spot = root.addChild(fmt::format("{}Spot{}", kind, id)).setLocalPosition(position);
        return Spot{id, &spot.setSorting(SortingLayer::Default, int(-position.y * kPointsPerUnit))};
    };
    ClubLook look{};
    for (int i = 0; i < kSpotCount; ++i) {
        look.decos[i] = addSpot("Deco", i, room.decos[i].middle);
        look.dancers[i] = addSpot("Dancer", i, kDancerFeet[i]);
    }
    return look;
}

void buildDecoLook(Object& root, int decoId, bool isOwned) {
    Object& picture = root.addChild("Picture");
    picture.add<SpriteRenderer>(fmt::format("deco{}{}", decoId, isOwned ? "" : "_outline"));
    if (!isOwned)
        return;
    const int index = decoId - 1;
    switch (kRooms.at(index / ClubLook::kSpotCount).decos[index % ClubLook::kSpotCount].motion) {
    case Motion::Still: break;
    case Motion::Floats: Kit::bob(picture, {0, 0.06f}, 3); break;
    case Motion::Throbs: Kit::pulse(picture, 0.025f, 0.5f); break;
    case Motion::Sways: Kit::sway(picture, 2.5f, 3); break;
    }
}

} // namespace Glimmerstep
