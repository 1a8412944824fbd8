/*
 * Arranges sprites on textures of at most 2048 pixels a side and sums up each arrangement in a
 * digest. layOut passes its list to fillPage again and again; each call places what it can and
 * cuts the list down to the rest. A backdrop skips the packer and has a page to itself. Placements
 * only point at the drawings, so the drawings must outlive the pages.
 */
#include "tools/pack/AtlasPage.h"

#include "tools/pack/Cache.h"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <stdexcept>

namespace Glimmerstep::Pack {
namespace {

/// Places what fits on one page, and leaves the rest in `waiting`.
AtlasPage fillPage(std::string name, std::vector<const Drawing*>& waiting) {
    stbrp_context packer;
    std::vector<stbrp_node> nodes(AtlasPage::kMaxSide);
    stbrp_init_target(&packer, AtlasPage::kMaxSide, AtlasPage::kMaxSide, nodes.data(), std::ssize(nodes));
    stbrp_rect white{.w = AtlasPage::kWhiteSide, .h = AtlasPage::kWhiteSide};
    // Packed alone and first, the patch lands at 0, 0, where the starting page size takes it to
    // be.
    stbrp_pack_rects(&packer, &white, 1);

    std::vector<stbrp_rect> rects;
    rects.reserve(waiting.size());
    for (const Drawing* drawing : waiting)
        rects.push_back({.w = drawing->size.x + 2 * AtlasPage::kMargin, .h = drawing->size.y + 2 * AtlasPage::kMargin});
    stbrp_pack_rects(&packer, rects.data(), std::ssize(rects));

    AtlasPage page{.name = std::move(name), .size = {white.w, white.h}};
    std::vector<const Drawing*> leftOver;
    for (size_t index = 0; index < rects.size(); ++index) {
        const stbrp_rect& rect = rects[index];
        if (rect.was_packed) {
            // The packer leaves the rectangles in the order they were given, so index fits both
            // lists. A rectangle at 8, 0 puts its sprite at 10, 2, inside the margin.
            page.placements.push_back({waiting[index], glm::ivec2(rect.x, rect.y) + AtlasPage::kMargin});
            page.size = glm::max(page.size, glm::ivec2(rect.x + rect.w, rect.y + rect.h));
        } else {
            leftOver.push_back(waiting[index]);
        }
    }
    waiting = std::move(leftOver);
    return page;
}

} // namespace

std::vector<AtlasPage> AtlasPage::layOut(const std::string& atlas, std::vector<const Drawing*> drawings) {
    std::vector<AtlasPage> pages;
    while (!drawings.empty()) {
        pages.push_back(fillPage(fmt::format("{}_{}", atlas, pages.size()), drawings));
        // A page without sprites means that none of those left fits even beside the patch alone,
        // and the loop would never end.
        if (pages.back().placements.empty())
            throw std::runtime_error(drawings.front()->file.string() +
                                     " is too large for an atlas: make it a backdrop");
    }
    return pages;
}

AtlasPage AtlasPage::backdrop(const Drawing& drawing) {
    return {.name = drawing.name(), .size = drawing.size, .placements = {{&drawing, {0, 0}}}, .isBackdrop = true};
}

std::string AtlasPage::digest() const {
    std::string description;
    for (const auto& [drawing, corner] : placements)
        description += fmt::format("{} {} {}\n", drawing->digest, corner.x, corner.y);
    return Cache::key(isBackdrop ? "backdrop-1" : "page-1", description);
}

} // namespace Glimmerstep::Pack
