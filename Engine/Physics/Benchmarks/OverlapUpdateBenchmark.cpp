// Overlap update cost per moved component, with 100, 1,000 and 10,000 trigger
// boxes in a grid of constant density that all move every iteration. Each box
// swings 12 cm to one side and back, in the opposite phase to its neighbours
// along X, so every swing begins or ends overlaps with them. With a broadphase
// the cost of one move grows like log n at most; all-pairs would grow like n.
// Counters: move_us, wall time per moved component in microseconds (Google
// Benchmark prints inverted rates with an "s" suffix);
// overlaps_mid, overlaps of the middle box after a swing (a sanity check that
// the swings do begin and end overlaps).
#include "Core/EngineLoop.h"
#include "Physics/BoxComponent.h"
#include "World/World.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
void BM_OverlapUpdatePerMovedComponent(benchmark::State& State)
{
    static const bool bStarted = FEngineLoop::PreInit();
    if (!bStarted)
    {
        State.SkipWithError("the engine did not start");
        return;
    }
    const int32 Count = int32(State.range(0));
    const int32 Side = int32(std::ceil(std::sqrt(double(Count))));
    constexpr float Spacing = 60.0f; // boxes of half size 20 leave 20 cm gaps
    constexpr float Swing = 12.0f;   // opposite swings close a gap to -4 cm

    UWorld* World = UWorld::CreateWorld();
    AActor* Field = World->SpawnActor<AActor>();
    std::vector<UBoxComponent*> Boxes;
    std::vector<FVector> Homes;
    Boxes.reserve(size_t(Count));
    for (int32 I = 0; I < Count; ++I)
    {
        UBoxComponent* Box = NewObject<UBoxComponent>(Field, UBoxComponent::StaticClass(), FName(*FString::Printf(TEXT("Box_%d"), I)));
        Box->InitBoxExtent(FVector(20.0f));
        const FVector Home(float(I % Side) * Spacing, float(I / Side) * Spacing, 50.0f);
        Box->SetWorldLocation(Home);
        Box->RegisterComponent();
        Boxes.push_back(Box);
        Homes.push_back(Home);
    }
    World->BeginPlay();

    int64_t Moves = 0;
    int64_t Overlaps = 0;
    bool bOut = false;
    for (auto _ : State)
    {
        bOut = !bOut;
        for (int32 I = 0; I < Count; ++I)
        {
            const float Sign = ((I % Side) % 2 == 0) == bOut ? 1.0f : -1.0f;
            Boxes[size_t(I)]->SetWorldLocation(Homes[size_t(I)] + FVector(Sign * Swing, 0.0f, 0.0f));
        }
        Moves += Count;
        Overlaps += Boxes[size_t(Count / 2)]->GetOverlapInfos().Num();
    }
    State.counters["move_us"] = benchmark::Counter(double(Moves) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    State.counters["overlaps_mid"] = benchmark::Counter(double(Overlaps) / double(State.iterations()));
    World->DestroyWorld();
}
BENCHMARK(BM_OverlapUpdatePerMovedComponent)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
