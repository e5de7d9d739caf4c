// Speed is judged as a ratio: our workload beside a peer that does the same job, in the same run.
#pragma once

#include <functional>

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
