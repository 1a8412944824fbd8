#pragma once

#include <filesystem>
#include <string>

namespace Platform {

struct SharedImage {
    /// A PNG file.
    std::filesystem::path file;
    std::string subject;
    std::string text;
};

/// The share sheet.
class Share {
public:
    virtual ~Share() = default;

    /// Throws when the sheet cannot be opened.
    virtual void shareImage(const SharedImage& image) = 0;
};

} // namespace Platform
