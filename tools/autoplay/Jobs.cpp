/*
 * Runs jobs in forked children, up to a given number at once, and collects each child's text
 * through an in-memory file that parent and child share. The parent fills the free places, waits
 * for whichever child ends first, reads its file, and prints the texts in job order as soon as the
 * earlier ones are in. A child tells of failure by its exit status and writes the reason straight
 * to stderr.
 */
#include "tools/autoplay/Jobs.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <system_error>
#include <thread>

namespace Glimmerstep::Autoplay {

namespace {

template <class Result>
Result checked(Result result, const char* call) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

[[noreturn]] void runAsChild(const Job& job, int outputFile) {
    std::string output;
    int status = EXIT_SUCCESS;
    try {
        job.run(output);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        status = EXIT_FAILURE;
    }
    // Text gathered before a failure is still handed over. A short write counts as a failure too,
    // so cut-off output never passes for a whole one.
    const bool isWritten = write(outputFile, output.data(), output.size()) == ssize_t(output.size());
    std::exit(isWritten ? status : EXIT_FAILURE);
}

std::string readAndClose(int file) {
    std::string text;
    std::array<char, 4096> chunk{};
    // The child's write has moved the file offset that both processes share, so each read names
    // its own offset, starting from 0.
    while (const auto count = checked(pread(file, chunk.data(), chunk.size(), off_t(text.size())), "pread"))
        text.append(chunk.data(), count);
    close(file);
    return text;
}

void showProgress(std::string_view text) {
    if (isatty(STDERR_FILENO))
        fmt::print(stderr, "\r\x1b[K{}", text);
}

} // namespace

bool runJobs(const std::vector<Job>& jobs, int atOnce) {
    struct Child {
        std::size_t job;
        int outputFile;
    };
    std::map<pid_t, Child> children;
    std::vector<std::optional<std::string>> outputs(jobs.size());
    bool isAllWell = true;

    for (std::size_t started = 0, printed = 0; printed < jobs.size();) {
        // At least one child is started even when `atOnce` is 0 or less, so the wait below has
        // something to wait for.
        for (; started < jobs.size() && std::ssize(children) < std::max(atOnce, 1); ++started) {
            // Text still buffered at the fork would be copied into the child and printed a second
            // time when it exits.
            std::fflush(stdout);
            const int outputFile = checked(memfd_create("output", 0), "memfd_create");
            const pid_t child = checked(fork(), "fork");
            if (child == 0)
                runAsChild(jobs[started], outputFile);
            children[child] = {started, outputFile};
        }
        // With 5 started and 2 still running, 3 are done.
        showProgress(fmt::format("{} of {} done", started - children.size(), jobs.size()));

        int status = 0;
        const Child ended = children.extract(checked(wait(&status), "wait")).mapped();
        showProgress("");
        outputs[ended.job] = readAndClose(ended.outputFile);
        if (status != 0) {
            isAllWell = false;
            fmt::print(stderr, "{}. To repeat it: glimmerstep-autoplay {}\n",
                       WIFSIGNALED(status) ? "Crashed" : "Failed", jobs[ended.job].toRepeat);
        }
        // In the order of the jobs, as far as they have ended.
        for (; printed < jobs.size(); ++printed) {
            const std::optional<std::string>& output = outputs[printed];
            if (!output)
                break;
            fmt::print("{}", *output);
        }
    }
    return isAllWell;
}

int coreCount() {
    // The library may answer 0 when it cannot tell the number of cores.
    return int(std::max(std::thread::hardware_concurrency(), 1u));
}

} // namespace Glimmerstep::Autoplay
