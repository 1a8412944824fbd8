/*
 * Runs the queued jobs on one thread per core and gathers their failures into a single exception
 * after all have finished. The counter next hands out each index once, so a job's failure has a
 * single writer and needs no lock.
 */
#include "tools/pack/Jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Glimmerstep::Pack {

void Jobs::add(std::string subject, std::function<void()> work) {
    m_jobs.push_back({std::move(subject), std::move(work)});
}

void Jobs::run() {
    std::vector<Job> jobs = std::exchange(m_jobs, {});
    std::atomic<size_t> next = 0;
    const auto takeJobs = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index].work();
            } catch (const std::exception& error) {
                // An exception that left the thread would end the program.
                jobs[index].failure = fmt::format("\n{}: {}", jobs[index].subject, error.what());
            }
        }
    };

    // hardware_concurrency may return 0 when the number is not known.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(takeJobs);
    for (std::jthread& worker : workers)
        worker.join();

    std::string failures;
    for (const Job& job : jobs)
        failures += job.failure;
    if (!failures.empty())
        throw std::runtime_error("some content could not be built" + failures);
}

} // namespace Glimmerstep::Pack
