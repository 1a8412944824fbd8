/*
 * Keeps scheduled notifications as a growing array in one JSON file, which cancelling deletes
 * whole.
 */
#include "platform/desktop/services/RecordedNotifications.h"

#include "platform/desktop/services/JsonFile.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace Platform {

void RecordedNotifications::schedule(const Notification& notification) {
    nlohmann::json record = readJsonObject(m_file);
    nlohmann::json& scheduled = record["scheduled"];
    // A missing key reads as null here; anything but an array is replaced, so that push_back can
    // append.
    if (!scheduled.is_array())
        scheduled = nlohmann::json::array();
    scheduled.push_back({{"due", std::time(nullptr) + notification.delay.count()},
                         {"title", notification.title},
                         {"text", notification.text}});
    writeJsonFile(m_file, record);
}

void RecordedNotifications::cancelAll() {
    // With an error code, remove reports failure without throwing.
    std::error_code ignored;
    std::filesystem::remove(m_file, ignored);
}

} // namespace Platform
