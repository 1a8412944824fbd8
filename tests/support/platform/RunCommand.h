#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// What a shell command prints when it is given `input`. The test fails when the command does.
std::string runCommand(const std::string& command, std::string_view input = {});

} // namespace Testing
