#pragma once

#include "tools/pack/Files.h"

#include <functional>
#include <string>
#include <string_view>

namespace Glimmerstep::Pack {

/// Keeps results under a digest of all that went into them. An entry appears whole or not at all and never changes,
/// so any number of builds may share one folder at the same time. Deleting the folder only costs time.
class Cache {
public:
    /// Makes a result somewhere in the scratch folder, and returns that file.
    using Maker = std::function<Path(const ScratchFolder&)>;

    explicit Cache(Path folder) : m_folder(std::move(folder)) {}

    /// `recipe` names the way the result is made: give it a new number whenever that changes.
    static std::string key(std::string_view recipe, std::string_view input);

    bool contains(const std::string& key) const;
    Path entry(const std::string& key) const;

    /// The entry's file, made first if it is missing.
    Path fetch(const std::string& key, const Maker& make) const;

private:
    Path m_folder;
};

} // namespace Glimmerstep::Pack
