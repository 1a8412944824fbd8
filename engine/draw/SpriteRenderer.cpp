/*
 * Draws a sprite as one textured quad, or as several clipped copies of it when it interacts with
 * masks. Masks enter a shared list when activated and leave it when deactivated. At each masked
 * draw, that list cuts the sprite's visible bounds into rectangles inside and outside the masks,
 * and the same quad is added once for each rectangle of the wanted kind.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Engine {
namespace {

struct ActiveMasks {
    std::vector<Ref<SpriteMask>> masks;
};

std::vector<Ref<SpriteMask>>& activeMasks() {
    return Runtime::singleton<ActiveMasks>().masks;
}

/// Adds the parts of `rect` that lie above, below, left and right of a `hole` inside it.
void addAround(std::vector<Rect>& parts, const Rect& rect, const Rect& hole) {
    // The strips above and below take the full width, and those at the sides only the hole's
    // height, so corners are not covered twice. For a rect from {0, 0} to {10, 10} and a hole from
    // {2, 3} to {6, 7}, the areas are 30, 30, 8 and 16, which with the hole's 16 make 100.
    for (const Rect& part : {Rect{{rect.min.x, hole.max.y}, rect.max}, Rect{rect.min, {rect.max.x, hole.min.y}},
                             Rect{{rect.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                             Rect{{hole.max.x, hole.min.y}, {rect.max.x, hole.max.y}}})
        if (!part.isEmpty())
            parts.push_back(part);
}

/// The parts of `area` in which a sprite shows. No two overlap, even where masks do.
std::vector<Rect> visibleParts(const Rect& area, MaskInteraction interaction) {
    std::vector<Rect> inside;
    std::vector<Rect> outside{area};
    for (const SpriteMask* mask : activeMasks()) {
        if (!mask || mask->object().isDoomed())
            continue;
        const Object& object = mask->object();
        const Rect masked = (Camera::worldToScreen() * object.worldTransform()).bounds(object.rect());
        // Only what earlier masks left uncovered is tested against this one, so where masks
        // overlap a translucent sprite is not blended twice. The exchange empties `outside`, so
        // that it can be refilled while its old parts are walked.
        for (const Rect& part : std::exchange(outside, {})) {
            if (const Rect covered = part.intersection(masked); covered.isEmpty()) {
                outside.push_back(part);
            } else {
                inside.push_back(covered);
                addAround(outside, part, covered);
            }
        }
    }
    // With no active mask, `inside` is empty and `outside` is the whole area.
    return interaction == MaskInteraction::VisibleInside ? inside : outside;
}

} // namespace

void SpriteRenderer::draw(DrawList& list, const ObjectView& view) const {
    if (!m_sprite)
        return;
    const Vec2 size = m_sprite->size * view.unitsPerPoint;
    // The pivot is a fraction of the size and lands on the object's origin: a size of 100 by 50
    // with a pivot of {0.5, 0.5} spans {-50, -25} to {50, 25}.
    const Rect rect{-size * m_sprite->pivot, size * (1.0f - m_sprite->pivot)};
    const Quad quad = makeQuad(view.toScreen, rect, m_sprite->uv, tint(view));
    if (m_maskInteraction == MaskInteraction::None) {
        list.add(quad, m_sprite->texture, blend(), view.clip);
        return;
    }
    // The quad stays whole and only its clip changes, so the texture coordinates need no
    // recomputing for a part.
    for (const Rect& part : visibleParts(view.clip.intersection(view.toScreen.bounds(rect)), m_maskInteraction))
        list.add(quad, m_sprite->texture, blend(), part);
}

void SpriteMask::onActivate() {
    activeMasks().emplace_back(this);
}

void SpriteMask::onDeactivate() {
    // References that have become null are swept out on the same pass.
    std::erase_if(activeMasks(), [this](const SpriteMask* mask) { return !mask || mask == this; });
}

} // namespace Engine
