#pragma once

#include "tools/pack/Files.h"

#include <mutex>
#include <set>
#include <string_view>

namespace Glimmerstep::Pack {

/// The resource folder being built. Files that are already right are left untouched. Jobs may write at once.
class Output {
public:
    explicit Output(Path folder) : m_folder(std::move(folder)) {}

    /// `name` is relative to the folder. Throws when two sources claim the same name.
    void write(const Path& name, std::string_view bytes);
    void copy(const Path& name, const Path& source) { write(name, readFile(source)); }

    /// Deletes what earlier builds left and this one did not write.
    void removeStaleFiles() const;

private:
    Path m_folder;
    std::mutex m_mutex;
    std::set<Path> m_written;
};

} // namespace Glimmerstep::Pack
