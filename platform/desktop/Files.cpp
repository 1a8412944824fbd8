/*
 * Reads, replaces and lists whole files, reporting failure through return values. A replacement is
 * written to a draft, flushed to disk and then renamed over the target, so a reader finds either
 * the old contents or the new.
 */
#include "platform/Files.h"

#include "platform/desktop/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kNewFileMode = 0666; // Narrowed by the user's umask.

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const fs::path& file, std::string_view bytes) {
    const FileDescriptor output(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode));
    if (!output.isOpen())
        return lastError();
    while (!bytes.empty()) {
        const ssize_t written = ::write(output.get(), bytes.data(), bytes.size());
        // A write may take only part: if 4096 of 10000 bytes go out, the next round offers the
        // other 5904.
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    // The flush comes before the caller's rename, so that the new name does not reach the disk
    // ahead of the contents. The error is read before the descriptor closes and can change errno.
    return ::fsync(output.get()) == 0 ? std::error_code() : lastError();
}

} // namespace

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        return std::nullopt;

    std::string bytes(size, '\0');
    // Fewer bytes than the measured size count as failure, so no half-read text is returned.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::error_code writeFileAtomically(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), error);
    if (error)
        return error;

    // The draft sits beside the target because a rename cannot cross file systems. The process
    // number keeps two running copies off the same draft.
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), ::getpid());
    error = writeToDisk(draft, bytes);
    if (!error)
        fs::rename(draft, file, error);
    if (error)
        ::unlink(draft.c_str());
    return error;
}

std::vector<fs::path> listFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error))
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the result repeatable. A folder that cannot be
    // opened gives an empty list.
    std::ranges::sort(files);
    return files;
}

} // namespace Platform
