/*
 * Keeps each result in a file named after its recipe and the SHA-256 of its input, and calls the
 * maker only when that file is missing.
 */
#include "tools/pack/Cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace Glimmerstep::Pack {

std::string Cache::key(std::string_view recipe, std::string_view input) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest.data());
    return fmt::format("{}/{:02x}", recipe, fmt::join(digest, ""));
}

bool Cache::contains(const std::string& key) const {
    return std::filesystem::exists(entry(key));
}

Path Cache::entry(const std::string& key) const {
    return m_folder / key;
}

Path Cache::fetch(const std::string& key, const Maker& make) const {
    Path file = entry(key);
    if (!contains(key)) {
        // Scratch lies beside the entry, so the rename stays on one file system and the entry
        // appears in one step.
        const ScratchFolder scratch(file.parent_path());
        std::filesystem::rename(make(scratch), file);
    }
    return file;
}

} // namespace Glimmerstep::Pack
