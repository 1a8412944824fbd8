/*
 * Wraps file system calls so that a failed read or write becomes an exception, and provides
 * temporary folders that last as long as the object that made them.
 */
#include "tools/pack/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Glimmerstep::Pack {

namespace fs = std::filesystem;

std::string readFile(const Path& file) {
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // Without the flush, an error in the last buffered bytes would only arise in the destructor,
    // which drops it.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<Path> listFiles(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

ScratchFolder::ScratchFolder(const Path& parent) {
    fs::create_directories(parent);
    // mkdtemp writes the real name over the X's, so it needs a buffer that it may change.
    std::string name = parent / "scratch-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a folder in " + parent.string());
    m_path = name;
}

ScratchFolder::~ScratchFolder() {
    // A throw from a destructor would end the program, so a failed clean-up goes unreported.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

} // namespace Glimmerstep::Pack
