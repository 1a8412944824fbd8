#pragma once

#include "engine/core/Time.h"
#include "framework/ui/UIPanel.h"

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Zumbrel {

/// Counts down to a date and time on the wall clock, so it goes on while the game is paused.
class UITimer : public UIPanel {
public:
    /// `emptyTime` is shown when less than a second is left.
    explicit UITimer(Text& time, std::string emptyTime = "");

    /// Replaces any countdown that runs. The callback, which may be empty, is called when the time is up: at once for
    /// an empty or a past date. Throws std::invalid_argument for a text that is no date.
    void initialize(std::string_view destDateTime, Action timerCallback);
    /// Stops the countdown. The text stays.
    void Dispose() override { m_coTimer.stop(); }

    virtual void setTimeText(int t);
    /// Minutes and seconds, as in "125:00".
    virtual std::string timeToString(int t) const;

private:
    Routine coTimer(DateTime dest);
    void finish();

    Ref<Text> m_time;
    std::string m_emptyTime;
    RoutineHandle m_coTimer;
    Action m_timerCallback;
};

} // namespace Zumbrel
