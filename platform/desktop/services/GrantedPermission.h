#pragma once

#include "platform/services/Permission.h"

namespace Platform {

/// A desktop program has the permissions of its user.
class GrantedPermission final : public Permission {
public:
    void check(const PermissionRequest&, std::function<void(const std::string&)> reply) override { reply(kGranted); }
};

} // namespace Platform
