#include "framework/device/AndroidVersionChecker.h"

#include "engine/core/Runtime.h"
#include "framework/core/Console.h"
#include "framework/core/SystemHelper.h"
#include "framework/net/WebFetch.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <optional>

namespace Zumbrel {

namespace {

constexpr auto npos = std::string_view::npos;

/// What follows the first `marker`; nothing without one.
std::string_view after(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    return at == npos ? std::string_view() : text.substr(at + marker.size());
}

/// The text of the page's version cell, which two nested elements of one style class enclose. Empty for a page of
/// another shape.
std::string findVersionCell(std::string_view page) {
    constexpr std::string_view kHeading = "Current Version";
    constexpr std::string_view kStyleClass = "htlgb";
    constexpr std::size_t kWindowLength = 100;

    std::string_view section = after(page, kHeading);
    section = section.substr(0, section.find(kHeading));
    const std::string_view window = after(section, kStyleClass).substr(0, kWindowLength);
    if (window.size() < kWindowLength)
        return {};

    const std::size_t inner = window.find(kStyleClass);
    const std::size_t skipped = inner == npos ? kStyleClass.size() : inner + kStyleClass.size() + 1;
    const std::string_view cell = after(window.substr(std::min(skipped, window.size())), ">");
    const std::size_t end = cell.find('<');
    return end == npos ? std::string() : std::string(cell.substr(0, end));
}

std::string trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    return first == npos ? std::string()
                         : std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

/// The text becomes a preference key, so a page must not be able to name one of the game's records with it.
bool isVersion(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == npos;
}

/// Takes the next number off a version, as digits without leading zeros: a number of any length can be compared.
std::string_view takeNumber(std::string_view& version) {
    const std::string_view digits = version.substr(0, version.find('.'));
    version = after(version, ".");
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

bool isHigher(std::string_view version, std::string_view other) {
    while (!version.empty() || !other.empty()) {
        const std::string_view ours = takeNumber(version);
        const std::string_view theirs = takeNumber(other);
        if (ours != theirs)
            return std::pair(ours.size(), ours) > std::pair(theirs.size(), theirs);
    }
    return false;
}

} // namespace

void AndroidVersionChecker::check(int maxCheckCount, Callback callback) {
    if (m_app.listingUrl.empty() || !SystemHelper::isInternetReachable())
        callback(false, "");
    else
        startRoutine(coCheck(maxCheckCount, std::move(callback)));
}

bool AndroidVersionChecker::isAlreadyCheck(int maxCheckCount, const std::string& storeVersion) {
    Platform::Preferences& preferences = platform().preferences();
    const int checkCount = preferences.getInt(storeVersion);
    if (preferences.hasKey(storeVersion) && checkCount >= maxCheckCount)
        return true;
    preferences.setInt(storeVersion, checkCount + 1);
    return false;
}

Routine AndroidVersionChecker::coCheck(int maxCheckCount, Callback callback) {
    const std::string url = fmt::format("{}?id={}&hl=en", m_app.listingUrl, m_app.packageName);
    Console::trace("android client version check httpUrl {0}", url);
    const WebFetch fetch(url);
    while (!fetch.isDone())
        co_await nextFrame();

    if (const std::string error = fetch.error(); !error.empty()) {
        Console::trace("client version check error : {0}", error);
        callback(false, "");
        co_return;
    }
    const std::string storeVersion = findVersionCell(fetch.text());
    const bool isNewer = isUpdate(maxCheckCount, trim(storeVersion));
    callback(isNewer, isNewer ? storeVersion : "");
}

bool AndroidVersionChecker::isUpdate(int maxCheckCount, const std::string& storeVersion) const {
    if (!isVersion(storeVersion))
        return false;
    Console::trace("play store version {0}", storeVersion);
    if (isAlreadyCheck(maxCheckCount, storeVersion))
        return false;
    Console::trace("client version curVersion {0}", m_app.installedVersion);
    return isHigher(storeVersion, m_app.installedVersion);
}

} // namespace Zumbrel
