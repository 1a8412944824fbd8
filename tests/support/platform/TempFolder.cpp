/*
 * Makes a uniquely named folder under the system's temporary path and removes it when the object
 * is destroyed.
 */
#include "tests/support/platform/TempFolder.h"

#include <cerrno>
#include <cstdlib>

namespace Testing {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "glimmerstep-XXXXXX";
    // mkdtemp fills in the X letters in place, so m_path can be set only after it.
    if (!::mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    m_path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace Testing
