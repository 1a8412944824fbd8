#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Glimmerstep {

/// What the player asked for when starting the program.
struct CommandLine {
    static constexpr std::string_view kUsage = R"(Usage: glimmerstep [option]

  --editor   Open the stage editor instead of the game. Stages that are
             tried out there leave your own progress untouched.
  --help     Show this text.

Progress is kept in $XDG_DATA_HOME/glimmerstep (usually ~/.local/share/glimmerstep).
)";

    /// Takes the arguments after the program's name.
    static CommandLine parse(std::span<const char* const> arguments);

    bool opensEditor = false;
    bool showsHelp = false;
    /// What is wrong with the arguments; empty when nothing is.
    std::string error;
};

} // namespace Glimmerstep
