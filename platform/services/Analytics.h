#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// Whether the system components that the analytics service needs are in place.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdateRequired };

constexpr std::string_view nameOf(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    }
    return "Unknown";
}

/// The service that collects named events. Events may be logged at any time.
class Analytics {
public:
    static constexpr const char* kSignUpMethodProperty = "sign_up_method";

    virtual ~Analytics() = default;

    virtual DependencyStatus checkDependencies() = 0;
    /// `finished` runs on the main thread, whichever thread did the repair.
    virtual void fixDependencies(std::function<void()> finished) = 0;
    virtual void setCollectionEnabled(bool isEnabled) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace Platform
