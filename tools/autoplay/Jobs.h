#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Glimmerstep::Autoplay {

struct Job {
    /// The command line that runs this job alone. It is shown when the job fails.
    std::string toRepeat;
    /// Appends its results to `output`, and fails by throwing.
    std::function<void(std::string& output)> run;
};

/// Runs each job in a process of its own, so that a crash names its job and spares the others. Prints their output in
/// their order, and the progress when there is a terminal to see it. True when none failed.
bool runJobs(const std::vector<Job>& jobs, int atOnce);

int coreCount();

} // namespace Glimmerstep::Autoplay
