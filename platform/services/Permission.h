#pragma once

#include <functional>
#include <string>

namespace Platform {

/// The texts of the dialog that explains why the game asks.
struct PermissionRequest {
    int code = 0;
    std::string message;
    std::string okText;
    std::string settingsText;
};

/// Obtains the runtime permission that the game needs.
class Permission {
public:
    static constexpr const char* kGranted = "PERMISSION_GRANTED";
    static constexpr const char* kDenied = "PERMISSION_DENIED";

    virtual ~Permission() = default;

    virtual void check(const PermissionRequest& request, std::function<void(const std::string& reply)> reply) = 0;
};

} // namespace Platform
