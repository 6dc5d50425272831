// The collector runs at the end of every world frame. Most frames destroy nothing; with
// 1,000 and 10,000 live objects, the collection on such a frame should cost next to nothing,
// and one that destroys one object what it frees and what could point to it, not the others.
// Counters: collect_us, wall time of one collection in microseconds.
// Target: one destroyed among 10,000 under 20 us and within 2x of the 1,000 case.
#include "Core/EngineLoop.h"
#include "CoreMinimal.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
void Collect(benchmark::State& State, bool bDestroyOne)
{
    static const bool bStarted = FEngineLoop::PreInit();
    if (!bStarted)
    {
        State.SkipWithError("the engine did not start");
        return;
    }
    std::vector<UObject*> Live;
    for (int64 I = 0; I < State.range(0); ++I)
    {
        Live.push_back(NewObject<UObject>());
    }
    for (auto _ : State)
    {
        if (bDestroyOne)
        {
            State.PauseTiming();
            NewObject<UObject>()->MarkPendingKill();
            State.ResumeTiming();
        }
        CollectGarbage();
    }
    State.counters["collect_us"] = benchmark::Counter(double(State.iterations()) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    for (UObject* Object : Live)
    {
        Object->MarkPendingKill();
    }
    CollectGarbage();
}

void BM_CollectGarbageWithNothingDestroyed(benchmark::State& State) { Collect(State, false); }
void BM_CollectGarbageWithOneDestroyed(benchmark::State& State) { Collect(State, true); }
BENCHMARK(BM_CollectGarbageWithNothingDestroyed)->Arg(1000)->Arg(10000);
BENCHMARK(BM_CollectGarbageWithOneDestroyed)->Arg(1000)->Arg(10000);
}
