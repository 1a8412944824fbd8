/*
 * Turns each property, user id and event into a JSON object and hands it to append, which stamps,
 * measures and writes it as one line. Before a line would push the file over its limit, the older
 * part is cut away.
 */
#include "platform/desktop/services/AnalyticsLog.h"

#include "platform/Files.h"
#include "platform/desktop/services/JsonFile.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>

namespace Platform {

void AnalyticsLog::setUserProperty(const std::string& name, const std::string& value) {
    append({{"userProperty", name}, {"value", value}});
}

void AnalyticsLog::setUserId(const std::string& id) {
    append({{"userId", id}});
}

void AnalyticsLog::logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json entry{{"event", name}};
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { entry["parameters"][parameter.name] = value; }, parameter.value);
    append(std::move(entry));
}

void AnalyticsLog::append(nlohmann::json entry) {
    entry["time"] = std::time(nullptr);
    const std::string line = toJsonLine(entry);
    // With lines held to half the limit, a new one still fits after the file has been halved.
    if (!m_isCollecting || line.size() > m_sizeLimit / 2)
        return;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_file, error);
    if (error)
        std::filesystem::create_directories(m_file.parent_path(), error);
    else if (size + line.size() > m_sizeLimit)
        dropOlderHalf();
    std::ofstream(m_file, std::ios::app | std::ios::binary) << line;
}

// Keeps at most half the limit and starts at a whole line. With a limit of 1000 and 980 bytes of
// text, the search for a line end starts at 480, and what follows it stays.
void AnalyticsLog::dropOlderHalf() {
    const std::string text = readFile(m_file).value_or("");
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), m_sizeLimit / 2));
    // A returned error means the shorter copy was not written; the log is then removed rather than
    // left to grow.
    if (writeFileAtomically(m_file, cut == std::string::npos ? "" : text.substr(cut + 1))) {
        std::error_code ignored;
        std::filesystem::remove(m_file, ignored);
    }
}

} // namespace Platform
