#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace Glimmerstep {

/// Counts from its making, on the wall clock and in this thread's processor time. On a busy machine the second is the
/// steadier, but it leaves out other threads and waits for the disk.
class Stopwatch {
public:
    double wallMilliseconds() const;
    double cpuMilliseconds() const { return threadMilliseconds() - m_cpuStart; }

private:
    static double threadMilliseconds();

    std::chrono::steady_clock::time_point m_wallStart = std::chrono::steady_clock::now();
    double m_cpuStart = threadMilliseconds();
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
