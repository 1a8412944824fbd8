/*
 * Reads the arguments in one pass into flags and an error text, and leaves printing and exiting to
 * the caller.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

namespace Glimmerstep {

CommandLine CommandLine::parse(std::span<const char* const> arguments) {
    CommandLine commandLine;
    for (const std::string_view argument : arguments) {
        if (argument == "--editor")
            commandLine.opensEditor = true;
        else if (argument == "--help" || argument == "-h")
            commandLine.showsHelp = true;
        else if (commandLine.error.empty())
            commandLine.error = fmt::format("Unknown option: {0}", argument);
    }
    return commandLine;
}

} // namespace Glimmerstep
