/*
 * Answers small questions about the device, screen and clock, and leaves the reading and writing
 * of dates and numbers to Culture.
 */
#include "framework/core/SystemHelper.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Screen.h"
#include "framework/core/Culture.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace Zumbrel::SystemHelper {

namespace {

using Seconds = std::chrono::duration<double>;

} // namespace

bool isInternetReachable() {
    return platform().device().isInternetReachable();
}

bool isIphoneX() {
    // Goes by shape alone: 1080 x 2400 gives 0.45 and counts, 1080 x 1920 gives 0.56 and does not.
    return screenAspect() < kTallScreenAspect;
}

float screenAspect() {
    const Vec2 size = screen().size();
    return size.x / size.y;
}

std::string toThousandString(int number) {
    return Culture::groupDigits(number);
}

float getRemainSecondFromNow(std::string_view dateTime) {
    return dateTime.empty() ? 0.0f : getRemainSecondFromNow(Culture::requireDateTime(dateTime));
}

float getRemainSecondFromNow(DateTime dateTime) {
    return static_cast<float>(Seconds(dateTime - wallClock().now()).count());
}

DateTime getDateTimeAfterNow(float second) {
    return wallClock().now() + std::chrono::round<TimeSpan>(Seconds(second));
}

DateTime getNextTimeOfDay(DateTime now, std::chrono::minutes sinceMidnight) {
    using namespace std::chrono;
    constexpr int kDaysToTry = 3; // Today can be past, tomorrow is not; one more for a time of day past midnight.
    const local_days today = floor<days>(toLocal(now));
    // Starting from now makes the loop run at least once. At 21:05, a request for 20:00 finds
    // today's moment past and takes tomorrow's; at exactly 20:00 it also moves on to tomorrow.
    DateTime next = now;
    for (int ahead = 0; ahead < kDaysToTry && next <= now; ++ahead)
        next = fromLocal(today + days(ahead) + sinceMidnight);
    return next;
}

int getWeekOfYear() {
    return Culture::weekOfYear(wallClock().now());
}

float tickToMS(std::int64_t tick) {
    constexpr std::int64_t kTicksPerMillisecond = 10000;
    // The integer division drops anything below a millisecond: 15,009,999 ticks become 1500 ms,
    // returned as 1.5.
    return std::chrono::duration<float>(std::chrono::milliseconds(tick / kTicksPerMillisecond)).count();
}

} // namespace Zumbrel::SystemHelper
