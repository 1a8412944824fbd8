#pragma once

#include "platform/services/Notifications.h"

#include <filesystem>

namespace Platform {

/// Nothing runs on the desktop once the game has quit, so scheduled notifications are only written to a file.
class RecordedNotifications final : public Notifications {
public:
    explicit RecordedNotifications(std::filesystem::path file) : m_file(std::move(file)) {}

    void schedule(const Notification& notification) override;
    void cancelAll() override;

private:
    std::filesystem::path m_file;
};

} // namespace Platform
