#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace Glimmerstep {

/// Counts from its making, on the wall clock and in processor time: this thread's, and that of the whole process. On a
/// busy machine processor time is the steadier, but it leaves out waits for the disk, and this thread's leaves out the
/// threads that decode images.
class Stopwatch {
public:
    double wallMilliseconds() const;
    double cpuMilliseconds() const { return clockMilliseconds(CLOCK_THREAD_CPUTIME_ID) - m_cpuStart; }
    double processCpuMilliseconds() const { return clockMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - m_processCpuStart; }

private:
    static double clockMilliseconds(clockid_t clock);

    std::chrono::steady_clock::time_point m_wallStart = std::chrono::steady_clock::now();
    double m_cpuStart = clockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    double m_processCpuStart = clockMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
};

/// Many measurements of one thing.
class Samples {
public:
    void add(double value) { m_values.push_back(value); }
    /// The value that this share of the samples, from 0 to 1, does not exceed.
    double quantile(double share);

private:
    std::vector<double> m_values;
};

/// Many timings of one thing, on both of a stopwatch's clocks.
class Timings {
public:
    void add(const Stopwatch& watch);
    /// Shows that quantile as the counters `<name>_ms` and `<name>_cpu_ms`.
    void report(benchmark::State& state, const std::string& name, double share);

private:
    Samples m_wall;
    Samples m_cpu;
};

double residentMebibytes();

} // namespace Glimmerstep
