/*
 * Writes the finished files and remembers their paths. removeStaleFiles reads that set without the
 * lock, so it must run after the last write.
 */
#include "tools/pack/Output.h"

#include <stdexcept>

namespace Glimmerstep::Pack {

void Output::write(const Path& name, std::string_view bytes) {
    const Path file = m_folder / name;
    if (const std::scoped_lock lock(m_mutex); !m_written.insert(file).second)
        throw std::runtime_error("another source also makes " + name.string());
    // The path now belongs to this call alone, so the slow part needs no lock.
    if (!std::filesystem::exists(file) || readFile(file) != bytes)
        writeFile(file, bytes);
}

void Output::removeStaleFiles() const {
    for (const Path& file : listFiles(m_folder))
        if (!m_written.contains(file))
            std::filesystem::remove(file);
}

} // namespace Glimmerstep::Pack
