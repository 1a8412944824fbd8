/*
 * Turns a sprite's SVG and its includes into one text, reads the layout from the root tag, and
 * renders the text through rsvg-convert. load expands the includes first, since the digest and the
 * attributes are both taken from the finished text. Tags are found by plain text search, not by an
 * XML parser, so the sources must keep to the forms that the search knows.
 */
#include "tools/pack/Drawing.h"

#include "tools/pack/Cache.h"
#include "tools/pack/Process.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Glimmerstep::Pack {
namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr size_t kNotFound = std::string_view::npos;

/// From the '<' at `start` to its '>'.
std::string_view tagAt(std::string_view text, size_t start) {
    const size_t end = text.find('>', start);
    if (end == kNotFound)
        throw std::runtime_error("a tag is missing or not closed");
    return text.substr(start, end + 1 - start);
}

std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=", name);
    for (size_t at = tag.find(opening); at != kNotFound; at = tag.find(opening, at + 1)) {
        // Without a space before it, this is the end of a longer name, as width= is in
        // stroke-width=. The tag opens with '<', so at is at least 1.
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])))
            continue;
        const size_t quote = at + opening.size();
        return std::string(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
    }
    return std::nullopt;
}

// An absent attribute gives nullopt, but one with too few numbers throws. Spaces part the numbers:
// "4 8" reads as two, while "4,8" fails at the comma.
template <size_t Count>
std::optional<std::array<double, Count>> numbers(std::string_view tag, std::string_view name) {
    const std::optional<std::string> text = attribute(tag, name);
    if (!text)
        return std::nullopt;
    std::istringstream stream(*text);
    std::array<double, Count> values;
    for (double& value : values)
        if (!(stream >> value))
            throw std::runtime_error(fmt::format("{} needs {} number(s)", name, Count));
    return values;
}

/// Fills in the includes of one sprite. The renderer would only look in the sprite's own folder, and the cache has to
/// see the included text anyway.
class IncludeExpander {
public:
    explicit IncludeExpander(Path artFolder) : m_artFolder(std::move(artFolder)) {}

    std::string read(const Path& file, int depth = 0) {
        if (depth > kMaxIncludeDepth)
            throw std::runtime_error(file.filename().string() + " includes itself");
        if (m_definitionFiles.contains(file))
            return {};
        std::string text = readFile(file);
        // An XML declaration may only open a document, and this text may land in the middle of
        // another.
        if (text.starts_with("<?xml"))
            text.erase(0, tagAt(text, 0).size());
        if (text.starts_with("<defs"))
            m_definitionFiles.insert(file);

        for (size_t at = 0; (at = text.find("<xi:include", at)) != kNotFound;) {
            const std::string_view tag = tagAt(text, at);
            const std::string included = read(find(tag, file), depth + 1);
            // tag looks into text, so it must not be used once replace has run. The included text
            // is already expanded, so the search goes on behind it.
            text.replace(at, tag.size(), included);
            at += included.size();
        }
        return text;
    }

private:
    Path find(std::string_view tag, const Path& includer) const {
        const std::optional<std::string> name = attribute(tag, "href");
        if (!name || !tag.ends_with("/>"))
            throw std::runtime_error(R"(an include must read <xi:include href="..."/>)");
        // The nearest folder wins: with the art folder art, an include in art/a/b.svg is looked
        // for in art/a, then in art, and no higher.
        for (Path folder = includer.parent_path();; folder = folder.parent_path()) {
            if (std::filesystem::exists(folder / *name))
                return (folder / *name).lexically_normal();
            if (folder == m_artFolder || folder == folder.parent_path())
                throw std::runtime_error("cannot find the include " + *name);
        }
    }

    Path m_artFolder;
    std::set<Path> m_definitionFiles; ///< These draw nothing themselves, so once is enough.
};

glm::dvec2 sizeInPoints(std::string_view root) {
    const auto width = numbers<1>(root, "width");
    const auto height = numbers<1>(root, "height");
    if (!width || !height || width->front() < 1 || height->front() < 1)
        throw std::runtime_error("the svg element needs a width and a height");
    return {width->front(), height->front()};
}

/// The pivot is given in the coordinates that the shapes are drawn in, so a view box moves it along with them.
glm::dvec2 pivotOf(std::string_view root, glm::dvec2 points) {
    const auto pivot = numbers<2>(root, "data-pivot");
    if (!pivot)
        return {0.5, 0.5};
    const auto [x, y] = *pivot;
    const auto [left, top, width, height] =
        numbers<4>(root, "viewBox").value_or(std::array{0.0, 0.0, points.x, points.y});
    // SVG counts y downwards and the pivot upwards. With the view box -20 -10 40 20, a pivot at
    // -10 -5 gives 10 / 40 = 0.25 and 1 - 5 / 20 = 0.75.
    return {(x - left) / width, 1 - (y - top) / height};
}

} // namespace

bool Drawing::isSprite(const Path& file) {
    const std::string name = file.stem();
    return file.extension() == ".svg" && name != "defs" && !name.starts_with('_');
}

Drawing Drawing::load(const Path& file, const Path& artFolder) {
    Drawing drawing{.file = file, .svg = IncludeExpander(artFolder).read(file)};
    const std::string_view root = tagAt(drawing.svg, drawing.svg.find("<svg"));
    const glm::dvec2 points = sizeInPoints(root);
    if (const auto scale = numbers<1>(root, "data-scale"))
        drawing.scale = std::max(1, static_cast<int>(scale->front()));
    // The text holds the includes as well as the scale, pivot and border, so a change to any of
    // them changes the key.
    drawing.digest = Cache::key("sprite-1", drawing.svg);
    drawing.size = glm::round(points * static_cast<double>(drawing.scale));
    drawing.pivot = pivotOf(root, points);
    drawing.border = numbers<4>(root, "data-border").value_or(drawing.border);

    const auto [left, top, right, bottom] = drawing.border;
    if (left + right > points.x || top + bottom > points.y)
        throw std::runtime_error("data-border is larger than the sprite");
    return drawing;
}

Image Drawing::render(const ScratchFolder& scratch) const {
    // The names are fixed, so renders that run at once need a scratch folder each.
    const Path source = scratch / "expanded.svg";
    const Path rendered = scratch / "rendered.png";
    writeFile(source, svg);
    runProgram({"rsvg-convert", "-w", std::to_string(size.x), "-h", std::to_string(size.y), "-o", rendered, source});
    Image image = Image::load(rendered);
    if (image.isBlank())
        throw std::runtime_error("the sprite is blank");
    image.bleedColour();
    return image;
}

} // namespace Glimmerstep::Pack
