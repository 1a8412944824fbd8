#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Zumbrel.h"

#include <functional>
#include <string>

namespace Zumbrel {

/// Reads the app's version off its public page in the store, to tell the player of an update.
class AndroidVersionChecker : public Component {
public:
    struct App {
        /// The store's listing page, without a query. When it is empty, nothing is ever fetched.
        std::string listingUrl;
        std::string packageName;
        std::string installedVersion;
    };
    /// The version is empty unless it is newer.
    using Callback = std::function<void(bool isNewer, const std::string& storeVersion)>;

    explicit AndroidVersionChecker(App app) : m_app(std::move(app)) {}

    /// Reports one store version as newer in its first `maxCheckCount` checks only. Any trouble counts as not newer.
    void check(int maxCheckCount, Callback callback);
    /// Whether that version has used up its checks. If not, this counts one.
    static bool isAlreadyCheck(int maxCheckCount, const std::string& storeVersion);

private:
    Routine coCheck(int maxCheckCount, Callback callback);
    bool isUpdate(int maxCheckCount, const std::string& storeVersion) const;

    App m_app;
};

} // namespace Zumbrel
