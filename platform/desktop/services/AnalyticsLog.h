#pragma once

#include "platform/services/Analytics.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace Platform {

/// Analytics that never leave the machine: one line of JSON per event. A file that reaches the size limit loses its
/// older half.
class AnalyticsLog final : public Analytics {
public:
    static constexpr std::size_t kSizeLimit = 256 * 1024;

    explicit AnalyticsLog(std::filesystem::path file, std::size_t sizeLimit = kSizeLimit)
        : m_file(std::move(file)), m_sizeLimit(sizeLimit) {}

    DependencyStatus checkDependencies() override { return DependencyStatus::Available; }
    void fixDependencies(std::function<void()> finished) override { finished(); }
    void setCollectionEnabled(bool isEnabled) override { m_isCollecting = isEnabled; }
    void setUserProperty(const std::string& name, const std::string& value) override;
    void setUserId(const std::string& id) override;
    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    void append(nlohmann::json entry);
    void dropOlderHalf();

    std::filesystem::path m_file;
    std::size_t m_sizeLimit;
    bool m_isCollecting = true;
};

} // namespace Platform
