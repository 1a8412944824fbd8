/*
 * Finds the command named by the first argument, lets it turn the remaining options into jobs, and
 * runs them. The exit code is 2 for bad usage, and otherwise tells whether runJobs succeeded; an
 * exception of another kind is printed and counts as failure.
 */
#include "tools/autoplay/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

using namespace Glimmerstep::Autoplay;

struct Command {
    std::string_view name;
    // Both texts are only printed in the usage message. Nothing ties them to what the plan
    // function takes, so they have to be changed together with it.
    const char* options;
    const char* purpose;
    std::vector<Job> (*plan)(Arguments&);
};

constexpr std::array kCommands{
    Command{"stages", "[--from A] [--to B] [--plays N] [--seed S] [--report plays]",
            "Plays stages with no items, boosts or continues; one JSON line a stage, and on request one a play.",
            planStages},
    Command{"career", "[--seed S] [--runs R] [--waits W] [--report visits] [--rounds N]",
            "Takes new players to the last stage and the last club, for R seeds from S on; one JSON line a milestone,\n"
            "      then the W longest waits for something affordable, and on request one line a visit to the clubs;\n"
            "      with --rounds, each player stops after N visits to the clubs.",
            planCareer},
    Command{"screens", "--out DIR [--language ko|en|ja|zh_CN|zh_TW|vi|th|ru|id|fr]",
            "Photographs the scenes and windows, and fails when a text overflows or a sprite is missing.", planScreens},
    Command{"monkey", "[--seed S] [--runs R] [--frames N]",
            "Presses, drags, pauses and restarts at random while services fail, for R seeds from S on, and keeps "
            "accounts of what the player holds.",
            planMonkey},
};

int showUsage(std::string_view problem) {
    constexpr int kBadUsage = 2;
    fmt::print(stderr,
               "glimmerstep-autoplay: {}\n\nIt plays the real game with no window. Every command takes --jobs N.\n",
               problem);
    for (const Command& command : kCommands)
        fmt::print(stderr, "\n  {} {}\n      {}\n", command.name, command.options, command.purpose);
    return kBadUsage;
}

} // namespace

int main(int argc, char** argv) {
    // A missing argument becomes an empty name, which matches no command.
    const auto* command = std::ranges::find(kCommands, argc > 1 ? argv[1] : "", &Command::name);
    if (command == kCommands.end())
        return showUsage("name a command");
    try {
        // A command was found, so argc is at least 2 and this range is valid; it is empty when no
        // options follow.
        Arguments arguments(std::span(argv + 2, argv + argc));
        const int atOnce = arguments.takeNumber("jobs", coreCount());
        const std::vector<Job> jobs = command->plan(arguments);
        // Comes after the plan has taken its options and before any job runs, so a bad command
        // line is turned down before anything is played.
        arguments.finish();
        return runJobs(jobs, atOnce) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::invalid_argument& problem) {
        // invalid_argument is itself a std::exception, so its handler has to stand before the
        // general one to be reached.
        return showUsage(problem.what());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
