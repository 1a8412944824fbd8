#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Engine {

enum class LogRoute { Plain, Warning, Error, Exception };

/// Where a run's log lines go. Without one they go to the standard error stream.
using LogSink = std::function<void(LogRoute, std::string_view line)>;

/// Writes one line to the current run's log. It also works where no `Runtime` exists. It never throws: a line that
/// cannot be written is lost.
void writeLog(LogRoute route, std::string_view line) noexcept;

/// Calls game code on behalf of the engine: what it throws is logged, and the frame goes on.
template <class Step>
void logExceptions(Step&& step) {
    try {
        step();
    } catch (const std::exception& exception) {
        writeLog(LogRoute::Exception, exception.what());
    }
}

} // namespace Engine
