#include "framework/core/Culture.h"

#include "engine/core/Runtime.h"
#include "platform/Device.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <unicode/calendar.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>
#include <unicode/smpdtfmt.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace Zumbrel::Culture {

// A DateTime is already on the player's clock, so ICU is told to apply no time zone to it.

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

UDate toIcuDate(DateTime time) {
    return static_cast<UDate>(std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count());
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

DateFormatPtr invariantFormat() {
    return patternFormat("yyyy-MM-dd'T'HH:mm:ss", icu::Locale::getRoot());
}

std::string formatWith(const icu::DateFormat& format, DateTime time) {
    icu::UnicodeString text;
    return toUtf8(format.format(toIcuDate(time), text));
}

std::optional<DateTime> parseWith(const icu::DateFormat& format, const icu::UnicodeString& text) {
    constexpr UDate kFurthestDate = 1e15; // Some 30,000 years; much more would overflow a DateTime.
    icu::ParsePosition position;
    const UDate date = format.parse(text, position);
    if (text.isEmpty() || position.getIndex() != text.length() || std::abs(date) > kFurthestDate)
        return std::nullopt;
    return DateTime(std::chrono::milliseconds(static_cast<std::int64_t>(date)));
}

icu::number::LocalizedNumberFormatter groupingFormatter(UErrorCode& status) {
    // The game's fonts and layouts are made for Latin digits.
    return icu::number::NumberFormatter::withLocale(deviceLocale())
        .grouping(UNUM_GROUPING_THOUSANDS)
        .adoptSymbols(icu::NumberingSystem::createInstanceByName("latn", status));
}

} // namespace

std::string groupDigits(std::int64_t number) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = groupingFormatter(status).formatInt(number, status).toString(status);
    check(status);
    return toUtf8(text);
}

std::string groupDigits(double number, int decimals) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = groupingFormatter(status)
                                        .precision(icu::number::Precision::fixedFraction(decimals))
                                        .formatDouble(number, status)
                                        .toString(status);
    check(status);
    return toUtf8(text);
}

std::string toUpper(std::string_view text) {
    return toUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

std::string formatDateTime(DateTime time) {
    return formatWith(*localFormat(), time);
}

std::string formatDateTime(DateTime time, const std::string& pattern) {
    return formatWith(*patternFormat(pattern, deviceLocale()), time);
}

std::string formatInvariantDateTime(DateTime time) {
    return formatWith(*invariantFormat(), time);
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    const auto unicode = icu::UnicodeString::fromUTF8(text);
    const std::optional<DateTime> invariant = parseWith(*invariantFormat(), unicode);
    return invariant ? invariant : parseWith(*localFormat(), unicode);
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
    calendar->setTime(toIcuDate(time), status);
    return calendar->get(UCAL_WEEK_OF_YEAR, status);
}

} // namespace Zumbrel::Culture
