// Adding points one by one to a spline, each add bringing the tangents up to date, as the
// teleport arc does with every point of its path: the cost per point stays flat as the
// spline grows.
#include "Core/EngineLoop.h"
#include "Scene/SplineComponent.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_SplineAddPoints(benchmark::State& State)
{
    static const bool bStarted = FEngineLoop::PreInit();
    if (!bStarted)
    {
        State.SkipWithError("the engine did not start");
        return;
    }
    const int32 Points = int32(State.range(0));
    USplineComponent* Spline = NewObject<USplineComponent>();
    for (auto _ : State)
    {
        Spline->ClearSplinePoints(true);
        for (int32 I = 0; I < Points; ++I)
            Spline->AddSplinePoint(FVector(float(I), float(I % 7), float(I % 13)), ESplineCoordinateSpace::Local, true);
        benchmark::DoNotOptimize(Spline->GetTangentAtSplinePoint(Points / 2, ESplineCoordinateSpace::Local));
    }
    State.SetItemsProcessed(State.iterations() * Points);
}
BENCHMARK(BM_SplineAddPoints)->Arg(1000)->Arg(8000)->Arg(80000)->Unit(benchmark::kMillisecond);
}
