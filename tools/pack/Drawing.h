#pragma once

#include "tools/pack/Files.h"
#include "tools/pack/Image.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace Glimmerstep::Pack {

/// The SVG source of one sprite, with its includes filled in. content/README.md describes the format.
struct Drawing {
    static constexpr int kDefaultScale = 2;

    Path file;
    std::string svg;
    std::string digest;             ///< Changes whenever the picture may have.
    int scale = kDefaultScale;      ///< Pixels per point.
    glm::ivec2 size{};              ///< In pixels.
    glm::dvec2 pivot{0.5, 0.5};     ///< 0 to 1, y up.
    std::array<double, 4> border{}; ///< Left, top, right and bottom, in points.

    /// Whether a file is a sprite, not a set of shapes for others to include.
    static bool isSprite(const Path& file);
    static Drawing load(const Path& file, const Path& artFolder);

    std::string name() const { return file.stem(); }

    /// Throws when nothing shows, which is how the renderer reports most mistakes.
    Image render(const ScratchFolder& scratch) const;
};

} // namespace Glimmerstep::Pack
