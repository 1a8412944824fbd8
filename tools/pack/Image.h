#pragma once

#include "tools/pack/Files.h"

#include <glm/glm.hpp>

#include <vector>

namespace Glimmerstep::Pack {

/// Pixels with straight (not premultiplied) alpha, from the top left.
class Image {
public:
    using Pixel = glm::u8vec4;

    explicit Image(glm::ivec2 size, Pixel fill = Pixel(0));
    static Image load(const Path& file);

    void savePng(const Path& file) const;
    void saveJpeg(const Path& file) const;

    glm::ivec2 size() const { return m_size; }
    Pixel& at(int x, int y) { return m_pixels[y * m_size.x + x]; }
    Pixel at(int x, int y) const { return m_pixels[y * m_size.x + x]; }
    bool isBlank() const;
    bool isOpaque() const;

    /// Gives the transparent pixels around a shape the shape's colour, so that filtering mixes no black into its edge.
    void bleedColour();

    /// Copies `source` in at `corner`, and repeats its outermost pixels for `margin` more all round.
    void paste(const Image& source, glm::ivec2 corner, int margin);
    /// The image at half the width and height, rounded up: each pixel the mean of the four that it covers, weighed by
    /// their alpha, so that no invisible colour tints a visible edge.
    Image halved() const;

private:
    void bleedOneRing(std::vector<char>& isColoured);
    Pixel meanOfBlock(glm::ivec2 corner) const;

    glm::ivec2 m_size;
    std::vector<Pixel> m_pixels;
};

} // namespace Glimmerstep::Pack
