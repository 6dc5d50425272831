// Frame cost of the lab while the walkthrough runs: every world frame of the session
// is timed by the runner; the counters give the mean and 99th percentile over all
// frames of all iterations, in microseconds. Target, best of 5 runs: mean <= 8, p99 <= 30.
#include "Runner/Session.h"

#include "Core/EngineLoop.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace
{
void BM_LabWalkthroughFrame(benchmark::State& State)
{
    static const bool bStarted = FEngineLoop::PreInit();
    if (!bStarted)
    {
        State.SkipWithError("the engine did not start");
        return;
    }
    std::FILE* Null = std::fopen("/dev/null", "w");
    Runner::FFrameStats All;
    long long Frames = 0;
    for (auto _ : State)
    {
        Runner::FRunOptions Options;
        Options.bQuiet = true;
        Runner::FSession Session(Options, Null, Null);
        if (Session.Run() != Runner::SessionRanToEnd)
        {
            State.SkipWithError("the walkthrough did not run to its end");
            break;
        }
        const Runner::FSessionSummary& Summary = Session.GetSummary();
        Frames += Summary.Frames;
        All.Merge(Summary.FrameCosts);
    }
    std::fclose(Null);
    State.counters["frames"] = double(Frames);
    State.counters["frame_mean_us"] = All.Mean();
    State.counters["frame_p99_us"] = All.Percentile(99);
}
BENCHMARK(BM_LabWalkthroughFrame)->Unit(benchmark::kMillisecond);
}
