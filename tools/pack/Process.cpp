/*
 * Starts a program, collects through a pipe what it prints, and then waits for its exit status.
 * The order of the steps in runProgram keeps parent and child from waiting for each other.
 */
#include "tools/pack/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <system_error>

namespace Glimmerstep::Pack {
namespace {

/// Starts the program with both of its output streams on `output`. Returns an error number, 0 for success.
int spawn(std::vector<std::string>& arguments, int output, pid_t& child) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that asks for input meets its end at once instead of waiting for it.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int error = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string readToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> chunk;
    for (ssize_t count; (count = read(descriptor, chunk.data(), chunk.size())) > 0;)
        text.append(chunk.data(), count);
    return text;
}

} // namespace

std::string runProgram(std::vector<std::string> arguments) {
    std::array<int, 2> pipeEnds;
    // Several threads may start programs at once. Without O_CLOEXEC another child could inherit
    // this write end and hold off the end of the output.
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    const auto [readEnd, writeEnd] = pipeEnds;

    pid_t child = 0;
    const int error = spawn(arguments, writeEnd, child);
    // While this process holds a write end itself, the read below would never come to an end.
    close(writeEnd);
    // A child that prints more than the pipe holds would block for ever if the wait came first.
    std::string printed = readToEnd(readEnd);
    close(readEnd);
    // Checked only now, so that both ends are closed before this throws.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot run " + arguments.front());

    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", arguments.front(), printed));
    return printed;
}

} // namespace Glimmerstep::Pack
