#pragma once

#include "tools/pack/Drawing.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Glimmerstep::Pack {

/// Where sprites lie on one texture. It follows from their sizes alone, so it is known before anything is rendered.
struct AtlasPage {
    static constexpr int kMaxSide = 2048;
    /// Pixels around each sprite that repeat its edge, so that filtering never reaches a neighbour.
    static constexpr int kMargin = 2;
    /// The side of the white patch in the top left corner, with which plain shapes join the sprites' batch.
    static constexpr int kWhiteSide = 8;

    struct Placement {
        const Drawing* drawing;
        glm::ivec2 corner;
    };

    std::string name;
    glm::ivec2 size{};
    std::vector<Placement> placements;
    bool isBackdrop = false;

    /// As many pages as the drawings need, named "<atlas>_0" and onwards, each trimmed to what it uses.
    static std::vector<AtlasPage> layOut(const std::string& atlas, std::vector<const Drawing*> drawings);
    static AtlasPage backdrop(const Drawing& drawing);

    /// Changes whenever the page's pixels may have.
    std::string digest() const;
};

} // namespace Glimmerstep::Pack
