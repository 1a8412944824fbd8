#include "framework/device/ApplicationHelper.h"

#include "engine/core/Runtime.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace Zumbrel::ApplicationHelper {

void openMarket(const std::string& packageName) {
    openUrl("market://details?id=" + packageName);
}

void openUrl(const std::string& url) {
    Engine::platform().device().openUrl(url);
}

} // namespace Zumbrel::ApplicationHelper
