// Speed is judged as a ratio: our workload beside a peer that does the same job, in the same run.
#pragma once

#include <functional>
#include <stdexcept>

/// The medians of the two, in seconds.
struct SComparison
{
    double ours;
    double peer;
};

/// Times the two in turns, after a run of each to warm up, so that a busy moment falls on both.
SComparison Compare(const std::function<void()>& ours, const std::function<void()>& peer, int rounds = 15);

/// Processes the queued messages, paints included.
void PumpMessages();

/// Thrown by a workload that the build could not make, such as one whose peer is missing. The row still shows, as
/// not run, and the run fails: a workload that is known is either measured or named as missing.
struct SNotRun : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// A benchmark's file defines one of these for each row. A name starts with its folder's: "framework/dispatch".
/// A workload that finds its result wrong throws.
struct SBenchmark
{
    SBenchmark(const char* name, double bound, SComparison (*run)(), const char* knownMiss = nullptr);

    const char* name;
    double bound; ///< the most that ours / peer may be
    SComparison (*run)();
    /// Why ours misses its bound, for a miss that is known and accepted: it is reported but fails no run.
    const char* knownMiss;
};
