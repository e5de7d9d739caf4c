// VelaBench.exe [NAME]
#include "benchmarks/Benchmark.h"
#include "framework/WinApp.h"
#include "gallery/host/SampleHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
// A static inside the function is built on first use, so SBenchmark constructors that run during
// static initialisation, in whichever order the files come, find the map ready. The map's order is
// by name, which is also the order in which the benchmarks run.
std::map<std::string, const SBenchmark*>& Benchmarks()
{
    static std::map<std::string, const SBenchmark*> benchmarks;
    return benchmarks;
}

// Wall time in seconds, from a clock that is never set back.
double Time(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes its argument by value, so that sorting leaves the caller's order alone. For an even number
// the upper of the two middle times counts: of 1, 2, 3 and 9 it is 3. The list must not be empty.
double Median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// The order matters: RunAndReport uses the values as indices into its remarks.
enum class EOutcome
{
    Met,
    KnownMiss,
    Failed, ///< an unknown miss, a workload that threw, or one that the build left out
};

// Turns whatever a benchmark does, exceptions included, into one printed line and an outcome, so
// that one failure does not stop the rest.
EOutcome RunAndReport(const SBenchmark& benchmark)
{
    try
    {
        const SComparison medians = benchmark.run();
        const double ratio = medians.ours / medians.peer;
        // A ratio equal to the bound still meets it: 3 ms against 2 ms is 1.5 and passes a bound
        // of 1.5. The known miss is looked at only when the bound was exceeded.
        const EOutcome outcome = ratio <= benchmark.bound ? EOutcome::Met
                                 : benchmark.knownMiss    ? EOutcome::KnownMiss
                                                          : EOutcome::Failed;
        const char* const remarks[] = {"", "  MISSED, as known", "  MISSED"};
        std::printf("%-40s %10.3f %10.3f %7.2f %7.2f%s\n", benchmark.name, medians.ours * 1e3, medians.peer * 1e3,
                    ratio, benchmark.bound, remarks[static_cast<int>(outcome)]);
        return outcome;
    }
    catch (const SNotRun& reason)
    {
        std::printf("%-40s NOT RUN: %s\n", benchmark.name, reason.what());
        return EOutcome::Failed;
    }
    catch (const std::exception& error)
    {
        std::printf("%-40s FAILED: %s\n", benchmark.name, error.what());
        return EOutcome::Failed;
    }
}

/// The last line, which says whether the run failed, and names the known misses that did not make it fail.
int Summarise(const std::vector<std::string>& failed, const std::vector<const SBenchmark*>& knownMisses)
{
    const auto join = [](std::string& list, const std::string& item) { list += (list.empty() ? "" : ", ") + item; };
    std::string summary = failed.empty() ? "Every bound was met" : "FAILED: ";
    std::string failures, known;
    for (const std::string& name : failed)
        join(failures, name);
    for (const SBenchmark* benchmark : knownMisses)
        join(known, std::string(benchmark->name) + " (" + benchmark->knownMiss + ")");
    summary += failures;
    if (!known.empty())
        summary += std::string(failed.empty() ? " but" : "; and") + " the known miss" +
                   (knownMisses.size() > 1 ? "es" : "") + " of " + known + ", which is no failure";
    std::printf("\n%s.\n", summary.c_str());
    return failed.empty() ? 0 : 1;
}
} // namespace

SBenchmark::SBenchmark(const char* name, double bound, SComparison (*run)(), const char* knownMiss)
    : name(name), bound(bound), run(run), knownMiss(knownMiss)
{
    // The map keeps a bare pointer, so a benchmark must live as long as the run, as the
    // namespace-scope constants do. A second one of the same name would take the first one's
    // place.
    Benchmarks()[name] = this;
}

SComparison Compare(const std::function<void()>& ours, const std::function<void()>& peer, int rounds)
{
    // One untimed run of each, so that what is set up on first use does not count.
    ours();
    peer();
    std::vector<double> ourTimes, peerTimes;
    // The two take turns, so that a slow spell of the machine falls on both.
    for (int round = 0; round < rounds; ++round)
    {
        ourTimes.push_back(Time(ours));
        peerTimes.push_back(Time(peer));
    }
    return {Median(ourTimes), Median(peerTimes)};
}

void PumpMessages()
{
    // Handles what is queued and returns as soon as the queue is empty, without waiting.
    for (MSG message; ::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);)
        AfxProcessMessage(message);
}

int wmain(int count, wchar_t** arguments)
{
    const std::string wanted = count > 1 ? CString(arguments[1]).ToUtf8() : "";
    // Keeps the names that contain the argument, with case respected: "page/" keeps
    // page/navigate-1mib and drops panels/idle-update-of-2000-elements.
    std::erase_if(Benchmarks(), [&](const auto& entry) { return entry.first.find(wanted) == std::string::npos; });
    if (Benchmarks().empty())
    {
        std::fprintf(stderr, "No benchmark's name contains '%s'.\n", wanted.c_str());
        // Differs from the 1 that Summarise returns for a failed benchmark.
        return 2;
    }

    CWinApp app(L"VelaBench");
    app.SetRegistryKey(L"Keltra");
    const CSampleHost host;
    std::printf("%-40s %10s %10s %7s %7s\n", "benchmark", "ours, ms", "peer, ms", "ratio", "bound");
    std::vector<std::string> failed;
    std::vector<const SBenchmark*> knownMisses;
    for (const auto& [name, benchmark] : Benchmarks())
    {
        switch (RunAndReport(*benchmark))
        {
        case EOutcome::Met:
            break;
        case EOutcome::KnownMiss:
            knownMisses.push_back(benchmark);
            break;
        case EOutcome::Failed:
            failed.push_back(name);
            break;
        }
        // Puts each line out at once, so that it is not lost if the next benchmark ends the
        // process.
        std::fflush(stdout);
    }
    return Summarise(failed, knownMisses);
}
