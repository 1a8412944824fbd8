#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/core/Console.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace Zumbrel::SystemHelper {

/// Swaps each element in turn with one drawn from the whole range, using the game's random source. The orders are
/// not equally likely.
template <class Range>
void shuffle(Range& elements) {
    const int count = static_cast<int>(std::size(elements));
    for (int i = 0; i < count; ++i)
        std::swap(elements[i], elements[randomSource().range(0, count)]);
}

bool isInternetReachable();

inline constexpr float kTallScreenAspect = 0.5f;
/// The screen's width divided by its height.
float screenAspect();
/// Whether the screen is more than twice as tall as it is wide.
bool isIphoneX();

/// "1,200,000", with the locale's separator.
std::string toThousandString(int number);

/// Negative when the date and time is past, and 0 for an empty text. Throws std::invalid_argument for a text that
/// `Culture::parseDateTime` does not read.
float getRemainSecondFromNow(std::string_view dateTime);
float getRemainSecondFromNow(DateTime dateTime);
DateTime getDateTimeAfterNow(float second);
/// The first moment after `now` at which the player's clock shows that time of day. A day on which summer time
/// begins or ends is one day all the same, however many hours it has.
DateTime getNextTimeOfDay(DateTime now, std::chrono::minutes sinceMidnight);
int getWeekOfYear();
/// Turns ticks of 100 ns into seconds, to the whole millisecond.
float tickToMS(std::int64_t tick);

/// Traces the elements of a list, or the keys and values of a map, on one line.
template <class Range>
void toStr(std::string_view title, const Range& elements) {
    std::string line = fmt::format("{0} : ", title);
    for (const auto& element : elements) {
        if constexpr (requires { typename Range::mapped_type; })
            line += fmt::format("{0}, {1} / ", element.first, element.second);
        else
            line += fmt::format("{0} / ", element);
    }
    Console::trace(line);
}

} // namespace Zumbrel::SystemHelper
