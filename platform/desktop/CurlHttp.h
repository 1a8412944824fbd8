#pragma once

#include "platform/Http.h"

#include <filesystem>
#include <memory>

namespace Platform {

/// An HTTP client over libcurl. It needs no thread of its own: exchanges advance a little with every update.
/// Certificates are checked against the given file of authorities, or else the system's.
std::unique_ptr<Http> makeCurlHttp(const std::filesystem::path& trustedAuthorities = {});

} // namespace Platform
