/*
 * Takes the readings that the benchmarks report. Timings reads a running stopwatch into two sample
 * lists, and its report sorts each list and publishes one quantile of it as a counter.
 */
#include "tools/bench/Measure.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Glimmerstep {

using Milliseconds = std::chrono::duration<double, std::milli>;

double Stopwatch::wallMilliseconds() const {
    return Milliseconds(std::chrono::steady_clock::now() - m_wallStart).count();
}

double Stopwatch::clockMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return Milliseconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

double Samples::quantile(double share) {
    std::ranges::sort(m_values);
    // Rounding up picks a value that was really measured, not a mean of two: of four samples, the
    // share 0.5 gives ceil(1.5) = 2, the third smallest. There must be at least one sample.
    return m_values.at(std::size_t(std::ceil(share * double(m_values.size() - 1))));
}

void Timings::add(const Stopwatch& watch) {
    m_wall.add(watch.wallMilliseconds());
    m_cpu.add(watch.cpuMilliseconds());
}

void Timings::report(benchmark::State& state, const std::string& name, double share) {
    state.counters[name + "_ms"] = m_wall.quantile(share);
    state.counters[name + "_cpu_ms"] = m_cpu.quantile(share);
}

// The kernel counts in pages, total first and resident second. If the file cannot be read, the
// result is 0.
double residentMebibytes() {
    constexpr double kMebibyte = 1 << 20;
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / kMebibyte;
}

} // namespace Glimmerstep
