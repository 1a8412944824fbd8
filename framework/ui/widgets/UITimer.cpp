/*
 * Shows the time left until a date and calls back when it is reached. `initialize` either finishes
 * at once or starts a routine that rewrites the text each frame, and both ways end in `finish`.
 */
#include "framework/ui/widgets/UITimer.h"

#include "engine/text/Text.h"
#include "framework/core/Callback.h"
#include "framework/core/Culture.h"

#include <fmt/format.h>

namespace Zumbrel {

UITimer::UITimer(Text& time, std::string emptyTime) : m_time(time), m_emptyTime(std::move(emptyTime)) {}

void UITimer::initialize(std::string_view destDateTime, Action timerCallback) {
    Dispose();
    m_timerCallback = std::move(timerCallback);
    // Read after the old countdown is stopped, so a text that throws leaves no countdown running.
    // An empty text gives the present moment, which the next test takes as reached.
    const DateTime dest = destDateTime.empty() ? wallClock().now() : Culture::requireDateTime(destDateTime);
    // Finishing outside the routine keeps the handle of a countdown that the callback starts.
    if (dest <= wallClock().now())
        finish();
    else
        m_coTimer = startRoutine(coTimer(dest));
}

void UITimer::setTimeText(int t) {
    m_time->setText(t == 0 ? m_emptyTime : timeToString(t));
}

std::string UITimer::timeToString(int t) const {
    constexpr int kSecondsPerMinute = 60;
    // 7500 gives "125:00", as minutes are not carried into hours.
    return fmt::format("{:02}:{:02}", t / kSecondsPerMinute, t % kSecondsPerMinute);
}

Routine UITimer::coTimer(DateTime dest) {
    for (DateTime now = wallClock().now(); now < dest; now = wallClock().now()) {
        // Rounded down: 59.9 seconds left count as 59, and anything under one second as 0, which
        // shows the empty text.
        setTimeText(static_cast<int>(std::chrono::floor<std::chrono::seconds>(dest - now).count()));
        co_await nextFrame();
    }
    finish();
}

void UITimer::finish() {
    setTimeText(0);
    callIfSet(m_timerCallback);
}

} // namespace Zumbrel
