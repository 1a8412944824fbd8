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
/// The date and time for the player to read, on the player's clock.
std::string formatDateTime(DateTime time);
/// The same in a pattern such as "MMM dd, yyyy".
std::string formatDateTime(DateTime time, const std::string& pattern);
std::string formatDateTime(LocalTime time, const std::string& pattern);
/// "2026-03-14T21:05:09+01:00", whatever the locale: the form to store. The player's clock and its offset from
/// universal time (with seconds where the zone had them), so that the text names one moment in any season and reads
/// back as the same moment, to the second.
std::string formatInvariantDateTime(DateTime time);
/// Reads the stored form, the same without an offset, or the player's form; the last two are times on the player's
/// clock. Nothing when the text is none of them.
std::optional<DateTime> parseDateTime(std::string_view text);
/// The same, but throws std::invalid_argument.
DateTime requireDateTime(std::string_view text);
/// By the locale's first day of the week and its rule for the first week.
int weekOfYear(DateTime time);

} // namespace Zumbrel::Culture
