/*
 * Writes dates as fixed-width text and reads them back strictly: a text is accepted only if
 * formatting the parsed time gives the same text again.
 */
#include "game/data/save/SaveDate.h"

#include <fmt/format.h>
#include <charconv>

namespace Glimmerstep {

namespace chrono = std::chrono;

std::string SaveDate::format(DateTime time) {
    // Rounding down, not toward zero, keeps the time of day from going negative for dates before
    // 1970.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> SaveDate::tryParse(std::string_view text) {
    constexpr std::string_view kForm = "YYYY-MM-DDThh:mm:ss";
    if (text.size() != kForm.size())
        return std::nullopt;
    // Position and width come from the field's place in `kForm`, where case tells "MM" at 5 from
    // "mm" at 14. Text without leading digits reads as 0.
    const auto number = [&](std::string_view field) {
        const char* first = text.data() + kForm.find(field);
        unsigned value = 0;
        std::from_chars(first, first + field.size(), value);
        return value;
    };
    const auto date = chrono::year(static_cast<int>(number("YYYY"))) / chrono::month(number("MM")) / chrono::day(number("DD"));
    if (!date.ok())
        return std::nullopt;
    // Minute 61 carries over here: 21:61:00 turns into 22:01:00, which no longer matches the text.
    const DateTime time = chrono::local_days(date) + chrono::hours(number("hh")) + chrono::minutes(number("mm")) +
                          chrono::seconds(number("ss"));
    // A stray character or a 61st minute does not come back the same.
    return format(time) == text ? std::optional(time) : std::nullopt;
}

DateTime SaveDate::parse(std::string_view text) {
    return tryParse(text).value();
}

} // namespace Glimmerstep
