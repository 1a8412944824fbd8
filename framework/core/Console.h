#pragma once

#include "framework/core/IntKey.h"
#include "framework/core/Zumbrel.h"

#include <fmt/format.h>

#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

/// The one logger, which also checks preconditions. Every operation takes a plain message, or a format with
/// placeholders such as {0} and its arguments; an enumeration prints as its number. A line that is not printed is
/// not built either, and one that cannot be written is dropped: logging never throws.
namespace Zumbrel::Console {

/// A line is printed when the configured level is at least its own.
enum class eLevel {
    Off = 0,
    Fatal = 100,
    Error = 200,
    Warn = 300,
    Info = 400,
    Debug = 500,
    Trace = 600,
    Max = std::numeric_limits<int>::max(),
};

struct Settings {
    /// False silences everything, exceptions too.
    bool active = true;
    /// Any number will do, not only those of `eLevel`.
    int level = static_cast<int>(eLevel::Max);
    /// Goes in front of every line.
    std::string prefix;
};

/// Those of the current run. Where there is no run, the logger works with the defaults.
Settings& settings();
void setLevel(IntKey level);
bool isActive(eLevel checkLevel);

namespace Detail {

template <class T>
using Printed = std::conditional_t<std::is_enum_v<T>, long long, const T&>;
template <class... Args>
using Format = fmt::format_string<Printed<Args>...>;

void write(eLevel level, std::string_view message) noexcept;
void writeFormatted(eLevel level, std::string_view lead, fmt::string_view format, fmt::format_args args) noexcept;

template <class... Args>
void print(eLevel level, std::string_view lead, fmt::string_view format, const Args&... args) {
    writeFormatted(level, lead, format, fmt::make_format_args(static_cast<Printed<Args>>(args)...));
}

} // namespace Detail

inline void trace(std::string_view message) {
    Detail::write(eLevel::Trace, message);
}
template <class... Args>
void trace(Detail::Format<Args...> format, const Args&... args) requires(sizeof...(Args) > 0) {
    Detail::print(eLevel::Trace, "", format, args...);
}

inline void debug(std::string_view message) {
    Detail::write(eLevel::Debug, message);
}
template <class... Args>
void debug(Detail::Format<Args...> format, const Args&... args) requires(sizeof...(Args) > 0) {
    Detail::print(eLevel::Debug, "", format, args...);
}

inline void info(std::string_view message) {
    Detail::write(eLevel::Info, message);
}
template <class... Args>
void info(Detail::Format<Args...> format, const Args&... args) requires(sizeof...(Args) > 0) {
    Detail::print(eLevel::Info, "", format, args...);
}

inline void warning(std::string_view message) {
    Detail::write(eLevel::Warn, message);
}
template <class... Args>
void warning(Detail::Format<Args...> format, const Args&... args) requires(sizeof...(Args) > 0) {
    Detail::print(eLevel::Warn, "", format, args...);
}

inline void error(std::string_view message) {
    Detail::write(eLevel::Error, message);
}
template <class... Args>
void error(Detail::Format<Args...> format, const Args&... args) requires(sizeof...(Args) > 0) {
    Detail::print(eLevel::Error, "", format, args...);
}

inline void fatal(std::string_view message) {
    Detail::write(eLevel::Fatal, message);
}
template <class... Args>
void fatal(Detail::Format<Args...> format, const Args&... args) requires(sizeof...(Args) > 0) {
    Detail::print(eLevel::Fatal, "", format, args...);
}

/// Logs an error when the condition is false, and carries on. Returns the condition, so that a caller can back out.
bool assertThat(bool condition);
template <class... Args>
bool assertThat(bool condition, Detail::Format<Args...> format, const Args&... args) {
    if (!condition)
        Detail::print(eLevel::Error, "Assertion failed: ", format, args...);
    return condition;
}

/// Logs an error, and records the exception itself whatever the level.
void exception(const std::exception& e);

} // namespace Zumbrel::Console
