/*
 * Starts a program with its output sent to a file, and makes sure that it is ended and reaped. The
 * exit status is stored in `m_status` once `wait` has collected it, and from then on the process
 * id is no longer used. `wait` polls through `eventually`, which also serves tests that wait for
 * something else.
 */
#include "tests/support/platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>

namespace Testing {

Process::Process(const std::vector<std::string>& command, std::filesystem::path output) : m_output(std::move(output)) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into the strings of `command`, which outlive the spawn. The command needs
    // at least the program's name.
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, m_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard error copies the descriptor just opened, so both streams share one file position
    // and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&m_id, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // The spawn returns its error number instead of setting errno. After the throw no destructor
    // runs, and there is no child to end.
    if (error)
        throw std::system_error(error, std::generic_category(), command.front());
}

Process::~Process() {
    askToEnd();
    // A program that ignores the request for a minute is killed, and the blocking wait then reaps
    // it.
    if (!wait()) {
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
}

void Process::askToEnd() const {
    // A child that has not been reaped keeps its id, so the signal cannot reach a stranger.
    if (!m_status)
        kill(m_id, SIGTERM);
}

std::optional<int> Process::wait(std::chrono::milliseconds patience) {
    eventually(
        [this] {
            int status = 0;
            // A status can be collected only once, hence the check of `m_status`. An exit with 3
            // gives 3, and an end by SIGKILL, signal 9, gives 128 + 9 = 137.
            if (!m_status && waitpid(m_id, &status, WNOHANG) == m_id)
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return m_status.has_value();
        },
        patience);
    return m_status;
}

std::string Process::output() const {
    std::ifstream file(m_output);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        // Looked at after the condition, so even a patience of zero allows one try.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

} // namespace Testing
