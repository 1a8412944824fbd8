#pragma once

#include <filesystem>

namespace Testing {

/// A new, empty folder that is deleted with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(TempFolder&&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace Testing
