#pragma once

#include <string>
#include <vector>

namespace Glimmerstep::Pack {

/// Runs a program from the PATH, with no shell in between, and returns all it printed. Throws unless it succeeds.
std::string runProgram(std::vector<std::string> arguments);

} // namespace Glimmerstep::Pack
