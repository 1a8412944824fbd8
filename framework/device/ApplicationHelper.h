#pragma once

#include <string>

/// Leads the player out of the game. A device that has no program for an address does nothing.
namespace Zumbrel::ApplicationHelper {

/// The store app's page of a package.
void openMarket(const std::string& packageName);
void openUrl(const std::string& url);

} // namespace Zumbrel::ApplicationHelper
