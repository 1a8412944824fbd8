#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// A program that runs beside the test, and is ended with this object at the latest.
class Process {
public:
    /// Its standard output and error go to the file `output`.
    Process(const std::vector<std::string>& command, std::filesystem::path output);
    Process(const Process&) = delete;
    ~Process();

    void askToEnd() const;
    /// The exit status, or 128 plus the signal that ended it. Nothing when it is still running after `patience`.
    std::optional<int> wait(std::chrono::milliseconds patience = std::chrono::minutes(1));
    std::string output() const;

private:
    std::filesystem::path m_output;
    pid_t m_id = 0;
    std::optional<int> m_status;
};

/// Tries again and again, for a minute of real time at most unless told otherwise.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience = std::chrono::minutes(1));

} // namespace Testing
