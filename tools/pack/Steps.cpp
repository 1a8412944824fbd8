/*
 * Runs each packing step against one shared Output, then clears stale files from the resource
 * folder.
 */
#include "tools/pack/Steps.h"

#include <stdexcept>

namespace Glimmerstep::Pack {
namespace {

void copyFolder(const Path& source, const Path& target, Output& output) {
    // A file keeps its path below source, so settings/a/b.json becomes Settings/a/b.json.
    for (const Path& file : listFiles(source))
        if (file.extension() != ".md")
            output.copy(target / file.lexically_relative(source), file);
}

} // namespace

void packContent(const Path& content, const Path& resources, const Path& cacheFolder) {
    if (!std::filesystem::is_directory(content))
        throw std::runtime_error(content.string() + " is not a folder");
    const Cache cache(cacheFolder);
    Output output(resources);

    copyFolder(content / "settings", "Settings", output);
    copyFolder(content / "stages", "Stage", output);
    copyFolder(content / "scores", "StageScore", output);
    packTables(content, output);
    packArt(content, cache, output);
    packSound(content, cache, output);

    // Must stay last: it relies on every step having written, and a step that throws skips it.
    output.removeStaleFiles();
}

} // namespace Glimmerstep::Pack
