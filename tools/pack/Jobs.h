#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Glimmerstep::Pack {

/// Independent pieces of work, spread over all cores.
class Jobs {
public:
    /// `subject` names the source file in the message of a failure.
    void add(std::string subject, std::function<void()> work);

    /// Runs and forgets every job added. If any threw, throws one error that lists them all.
    void run();

private:
    struct Job {
        std::string subject;
        std::function<void()> work;
        std::string failure;
    };

    std::vector<Job> m_jobs;
};

} // namespace Glimmerstep::Pack
