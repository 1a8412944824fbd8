#pragma once

#include <filesystem>
#include <functional>

namespace Platform {

/// The player's pictures.
class Gallery {
public:
    enum class Collection { External, Internal };

    virtual ~Gallery() = default;

    /// Visits the files of a collection for as long as `visit` returns true. Throws when it cannot read on.
    virtual void forEachFile(Collection collection, const std::function<bool(const std::filesystem::path&)>& visit) = 0;
};

} // namespace Platform
