/*
 * Turns the drawings below the art folder into atlas pages, each at full and at half size, and an
 * index that says where every sprite lies. Drawings are loaded, laid out on pages, rendered,
 * composed and written, in that order, with loading, rendering and writing split into jobs.
 * Sprites and pages are kept in a cache under digests, so unchanged art need not be rendered
 * again. Pages point to their drawings instead of owning them, so the map of drawings must stay
 * unchanged until the index is written.
 */
#include "tools/pack/AtlasPage.h"
#include "tools/pack/Drawing.h"
#include "tools/pack/Image.h"
#include "tools/pack/Jobs.h"
#include "tools/pack/Steps.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace Glimmerstep::Pack {
namespace {

using Json = nlohmann::ordered_json;
using DrawingsByName = std::map<std::string, Drawing>;

constexpr std::string_view kBackdropFolder = "backdrops";
constexpr std::string_view kPngSignature = "\x89PNG";

// Sprites are indexed by file name without folder or extension, so two drawings named "star" clash
// even in different atlases. The file is stored in the entry at once, so that the error can name
// both. Entries of a map stay put while others are added, which lets each job keep a reference to
// its own until the jobs run.
DrawingsByName loadDrawings(const Path& artFolder) {
    DrawingsByName drawings;
    Jobs jobs;
    for (const Path& file : listFiles(artFolder)) {
        if (!Drawing::isSprite(file))
            continue;
        if (file.parent_path() == artFolder)
            throw std::runtime_error(file.string() + " belongs in the folder of an atlas");
        const auto [entry, isNew] = drawings.try_emplace(file.stem(), Drawing{.file = file});
        Drawing& drawing = entry->second;
        if (!isNew)
            throw std::runtime_error(fmt::format("{} and {} share a name", drawing.file.string(), file.string()));
        jobs.add(file, [&] { drawing = Drawing::load(drawing.file, artFolder); });
    }
    jobs.run();
    return drawings;
}

std::vector<AtlasPage> layOutPages(const DrawingsByName& drawings, const Path& artFolder) {
    std::vector<AtlasPage> pages;
    std::map<std::string, std::vector<const Drawing*>> atlases;
    for (const auto& [name, drawing] : drawings) {
        // The first folder below the art folder names the atlas: "ui/buttons/ok" belongs to "ui",
        // however deep it lies.
        const std::string atlas = *drawing.file.lexically_relative(artFolder).begin();
        if (atlas == kBackdropFolder)
            pages.push_back(AtlasPage::backdrop(drawing));
        else
            atlases[atlas].push_back(&drawing);
    }
    // Backdrops come first and then the atlases by name, so the same art gives the same page
    // numbers.
    for (const auto& [atlas, members] : atlases)
        std::ranges::move(AtlasPage::layOut(atlas, members), std::back_inserter(pages));
    return pages;
}

Path fetchSprite(const Drawing& drawing, const Cache& cache) {
    return cache.fetch(drawing.digest, [&](const ScratchFolder& scratch) {
        drawing.render(scratch).savePng(scratch / "sprite");
        return scratch / "sprite";
    });
}

/// Renders ahead of the pages, so that the sprites of one page spread over the cores and a failure names its sprite.
void renderSprites(const std::vector<AtlasPage>& pages, const Cache& cache) {
    Jobs jobs;
    // Backdrops are rendered by makePage itself, and a cached page no longer needs its sprites.
    for (const AtlasPage& page : pages)
        if (!page.isBackdrop && !cache.contains(page.digest()))
            for (const AtlasPage::Placement& placement : page.placements)
                jobs.add(placement.drawing->file, [&] { fetchSprite(*placement.drawing, cache); });
    jobs.run();
}

Image composePage(const AtlasPage& page, const Cache& cache) {
    Image image(page.size);
    // A white square in the corner, whose middle describePage gives as "white".
    image.paste(Image(glm::ivec2(AtlasPage::kWhiteSide), Image::Pixel(255)), {0, 0}, 0);
    for (const auto& [drawing, corner] : page.placements)
        image.paste(Image::load(fetchSprite(*drawing, cache)), corner, AtlasPage::kMargin);
    return image;
}

/// A page with nothing to see through is a JPEG: a backdrop then loads several times faster.
Path makePage(const AtlasPage& page, const Cache& cache, const ScratchFolder& scratch) {
    const Image image = page.isBackdrop ? page.placements.front().drawing->render(scratch) : composePage(page, cache);
    Path file = scratch / "page";
    if (page.isBackdrop && image.isOpaque())
        image.saveJpeg(file);
    else
        image.savePng(file);
    return file;
}

/// Where a page is shown at one pixel a point or less, as in most windows, it is read at half its size.
Path makeHalfPage(const Path& page, const ScratchFolder& scratch) {
    Path file = scratch / "half";
    const std::string bytes = readFile(page);
    // The cached page has no extension, so its first bytes tell the format. The half keeps the
    // format of the full page, which is why writePage can give both the same extension.
    if (bytes.starts_with(kPngSignature))
        Image::load(page).halved().savePng(file);
    else
        Image::load(page).halved().saveJpeg(file);
    return file;
}

/// A page's file in the resource folder, at full and at half size.
struct PageFiles {
    std::string full;
    std::string half;
};

PageFiles writePage(const AtlasPage& page, const Cache& cache, Output& output) {
    const auto make = [&](const ScratchFolder& scratch) { return makePage(page, cache, scratch); };
    const Path full = cache.fetch(page.digest(), make);
    // The label keeps the half apart from the full page, which has the same digest. Another way of
    // halving needs another label, or halves already in the cache stay in use.
    const Path half = cache.fetch(Cache::key("half-page-1", page.digest()),
                                  [&](const ScratchFolder& scratch) { return makeHalfPage(full, scratch); });
    const std::string bytes = readFile(full);
    const std::string extension = bytes.starts_with(kPngSignature) ? "png" : "jpg";
    PageFiles files{fmt::format("Atlas/{}.{}", page.name, extension),
                    fmt::format("Atlas/{}-half.{}", page.name, extension)};
    output.write(files.full, bytes);
    output.write(files.half, readFile(half));
    return files;
}

// The size is that of the full page in pixels, and the half file has no size of its own here.
Json describePage(const AtlasPage& page, const PageFiles& files) {
    Json entry{{"file", files.full},
               {"half", files.half},
               {"width", page.size.x},
               {"height", page.size.y},
               {"backdrop", page.isBackdrop}};
    if (!page.isBackdrop)
        entry["white"] = {AtlasPage::kWhiteSide / 2, AtlasPage::kWhiteSide / 2};
    return entry;
}

Json describeSprite(const AtlasPage::Placement& placement, size_t page) {
    const Drawing& drawing = *placement.drawing;
    Json entry{{"page", page},
               {"x", placement.corner.x},
               {"y", placement.corner.y},
               {"width", drawing.size.x},
               {"height", drawing.size.y},
               {"pivot", {drawing.pivot.x, drawing.pivot.y}},
               {"border", drawing.border}};
    // Left out when it equals the default, which the index states once at its top.
    if (drawing.scale != Drawing::kDefaultScale)
        entry["scale"] = drawing.scale;
    return entry;
}

Json describeAll(const std::vector<AtlasPage>& pages, const std::vector<PageFiles>& files) {
    Json index{{"scale", Drawing::kDefaultScale}, {"pages", Json::array()}, {"sprites", Json::object()}};
    // A sprite's "page" is the position in the "pages" array, so both lists must keep the same
    // order.
    for (size_t page = 0; page < pages.size(); ++page) {
        index["pages"].push_back(describePage(pages[page], files[page]));
        for (const AtlasPage::Placement& placement : pages[page].placements)
            index["sprites"][placement.drawing->name()] = describeSprite(placement, page);
    }
    return index;
}

} // namespace

void packArt(const Path& content, const Cache& cache, Output& output) {
    const Path artFolder = content / "art";
    const DrawingsByName drawings = loadDrawings(artFolder);
    const std::vector<AtlasPage> pages = layOutPages(drawings, artFolder);
    renderSprites(pages, cache);

    // Sized beforehand, so each job fills its own slot and nothing moves under the others.
    std::vector<PageFiles> files(pages.size());
    Jobs jobs;
    // The page number is captured by value, because the loop variable has moved on by the time the
    // jobs run.
    for (size_t page = 0; page < pages.size(); ++page)
        jobs.add(pages[page].name, [&, page] { files[page] = writePage(pages[page], cache, output); });
    jobs.run();
    // Comes last, since the file names with their extensions are known only once all pages are
    // written.
    output.write("Atlas/Sprites.json", describeAll(pages, files).dump());
}

} // namespace Glimmerstep::Pack
