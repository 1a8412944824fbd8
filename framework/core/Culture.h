#pragma once

#include "engine/core/Time.h"
#include "framework/core/Zumbrel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers and dates as the device's locale writes them.
namespace Zumbrel::Culture {

/// "1,200,000", with the locale's separator.
std::string groupDigits(std::int64_t number);
/// "1,200.50", rounded to that many decimals.
std::string groupDigits(double number, int decimals);
/// In capitals.
std::string toUpper(std::string_view text);
/// The date and time for the player to read.
std::string formatDateTime(DateTime time);
/// The same in a pattern such as "MMM dd, yyyy".
std::string formatDateTime(DateTime time, const std::string& pattern);
/// "2026-03-14T21:05:09", whatever the locale: the form to store.
std::string formatInvariantDateTime(DateTime time);
/// Reads either form; nothing when the text is neither.
std::optional<DateTime> parseDateTime(std::string_view text);
/// The same, but throws std::invalid_argument.
DateTime requireDateTime(std::string_view text);
/// By the locale's first day of the week and its rule for the first week.
int weekOfYear(DateTime time);

} // namespace Zumbrel::Culture
