#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmerstep::Pack {

using Path = std::filesystem::path;

/// Both throw when the file can't be read or written. Writing makes the folders on the way.
std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

/// The files below a folder at any depth, sorted, without hidden ones. A missing folder has none.
std::vector<Path> listFiles(const Path& folder);

/// A new, uniquely named folder that goes, with all that is in it, when this does.
class ScratchFolder {
public:
    explicit ScratchFolder(const Path& parent);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    Path operator/(const Path& name) const { return m_path / name; }

private:
    Path m_path;
};

} // namespace Glimmerstep::Pack
