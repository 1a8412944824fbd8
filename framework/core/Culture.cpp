#include "framework/core/Culture.h"

#include "engine/core/Runtime.h"
#include "platform/Device.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <unicode/calendar.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

namespace Zumbrel::Culture {

// ICU is given the date and time as the player's clock shows it, and told to apply no time zone of its own: the
// machine's rules turn moments into that and back (engine/core/Time.h).

namespace {

using DateFormatPtr = std::unique_ptr<icu::DateFormat>;

icu::Locale deviceLocale() {
    return {platform().device().locale().c_str()};
}

void check(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error(u_errorName(status));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

UDate toIcuDate(LocalTime time) {
    return static_cast<UDate>(std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count());
}

UDate toIcuDate(DateTime time) {
    return toIcuDate(LocalTime(time.time_since_epoch()));
}

LocalTime fromIcuDate(UDate date) {
    return LocalTime(std::chrono::milliseconds(static_cast<std::int64_t>(date)));
}

DateFormatPtr strictAndZoneless(DateFormatPtr format) {
    check(format ? U_ZERO_ERROR : U_MISSING_RESOURCE_ERROR);
    format->setTimeZone(*icu::TimeZone::getGMT());
    format->setCalendarLenient(false);
    return format;
}

DateFormatPtr localFormat() {
    return strictAndZoneless(DateFormatPtr(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kMedium, deviceLocale())));
}

DateFormatPtr patternFormat(const std::string& pattern, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern), locale, status);
    check(status);
    return strictAndZoneless(std::move(format));
}

constexpr const char* kInvariantPattern = "yyyy-MM-dd'T'HH:mm:ss";

/// Times written before the offset was kept: the player's clock, in no time zone.
DateFormatPtr invariantFormat() {
    return patternFormat(kInvariantPattern, icu::Locale::getRoot());
}

/// "+01:00" after the time: the offset from universal time that the clock showed then, with its seconds where it has
/// any ("+00:53:28" in Berlin before 1893), so that the text names the very moment. A reader of minutes alone takes the
/// seconds too.
DateFormatPtr offsetFormat() {
    return patternFormat(std::string(kInvariantPattern) + "xxxxx", icu::Locale::getRoot());
}

std::string formatWith(const icu::DateFormat& format, LocalTime time) {
    icu::UnicodeString text;
    return toUtf8(format.format(toIcuDate(time), text));
}

/// The UDate that the whole text gives, in the format's own zone.
std::optional<UDate> parseWith(const icu::DateFormat& format, const icu::UnicodeString& text) {
    constexpr UDate kFurthestDate = 1e15; // Some 30,000 years; much more would overflow a DateTime.
    icu::ParsePosition position;
    const UDate date = format.parse(text, position);
    if (text.isEmpty() || position.getIndex() != text.length() || std::abs(date) > kFurthestDate)
        return std::nullopt;
    return date;
}

std::optional<LocalTime> parseLocal(const icu::DateFormat& format, const icu::UnicodeString& text) {
    const std::optional<UDate> date = parseWith(format, text);
    return date ? std::optional(fromIcuDate(*date)) : std::nullopt;
}

/// For whole numbers: no fixed number of decimals.
constexpr int kWhole = -1;

/// Digits in groups of thousands, with `decimals` after the point. Making a formatter costs far more than using one,
/// and the counters on screen are formatted in every frame, so each thread keeps those it has made for the device's
/// language.
const icu::number::LocalizedNumberFormatter& groupingFormatter(int decimals) {
    thread_local std::string language;
    thread_local std::map<int, icu::number::LocalizedNumberFormatter> made;
    if (std::string current = platform().device().locale(); current != language) {
        made.clear();
        language = std::move(current);
    }
    if (const auto found = made.find(decimals); found != made.end())
        return found->second;
    UErrorCode status = U_ZERO_ERROR;
    // The game's fonts and layouts are made for Latin digits.
    icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(deviceLocale())
            .grouping(UNUM_GROUPING_THOUSANDS)
            .adoptSymbols(icu::NumberingSystem::createInstanceByName("latn", status));
    check(status);
    if (decimals != kWhole)
        formatter = std::move(formatter).precision(icu::number::Precision::fixedFraction(decimals));
    return made.insert_or_assign(decimals, std::move(formatter)).first->second;
}

} // namespace

std::string groupDigits(std::int64_t number) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = groupingFormatter(kWhole).formatInt(number, status).toString(status);
    check(status);
    return toUtf8(text);
}

std::string groupDigits(double number, int decimals) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = groupingFormatter(decimals).formatDouble(number, status).toString(status);
    check(status);
    return toUtf8(text);
}

std::string toUpper(std::string_view text) {
    return toUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

std::string formatDateTime(DateTime time) {
    return formatWith(*localFormat(), toLocal(time));
}

std::string formatDateTime(DateTime time, const std::string& pattern) {
    return formatDateTime(toLocal(time), pattern);
}

std::string formatDateTime(LocalTime time, const std::string& pattern) {
    return formatWith(*patternFormat(pattern, deviceLocale()), time);
}

std::string formatInvariantDateTime(DateTime time) {
    const std::chrono::seconds offset = utcOffset(time);
    constexpr std::int32_t kMillisecondsPerSecond = 1000;
    const DateFormatPtr format = offsetFormat();
    format->setTimeZone(
        icu::SimpleTimeZone(static_cast<std::int32_t>(offset.count()) * kMillisecondsPerSecond, "player"));
    icu::UnicodeString text;
    return toUtf8(format->format(toIcuDate(time), text));
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    const auto unicode = icu::UnicodeString::fromUTF8(text);
    if (const std::optional<UDate> moment = parseWith(*offsetFormat(), unicode))
        return DateTime(fromIcuDate(*moment).time_since_epoch());
    std::optional<LocalTime> local = parseLocal(*invariantFormat(), unicode);
    if (!local)
        local = parseLocal(*localFormat(), unicode);
    return local ? std::optional(fromLocal(*local)) : std::nullopt;
}

DateTime requireDateTime(std::string_view text) {
    if (const std::optional<DateTime> time = parseDateTime(text))
        return *time;
    throw std::invalid_argument(fmt::format("\"{}\" is not a date and time", text));
}

int weekOfYear(DateTime time) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(*icu::TimeZone::getGMT(), deviceLocale(), status));
    check(status);
    calendar->setTime(toIcuDate(toLocal(time)), status);
    return calendar->get(UCAL_WEEK_OF_YEAR, status);
}

} // namespace Zumbrel::Culture
