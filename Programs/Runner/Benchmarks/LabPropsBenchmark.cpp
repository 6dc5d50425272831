// What resting props cost the lab. The lab's level with N grabbable props (GX_DynamicActor,
// 4 cm cubes) added, run by the runner as `pelmora run --script ...` would; the props are
// spawned as the world begins play, beside the level's own actors (a level file with 20,000
// of them would be over the size a level may have).
//
// BM_IdleLabFrame/N: the trainee stands still for 180 frames; props stand 4 cm apart in the
// middle of the room. Counters: frame_mean_us over the frames after the first, and prop_ns,
// what each prop adds to that frame against the lab without props (N = 0 runs first);
// frame_median_us and prop_median_ns the same for the median frame.
// Target: prop_ns <= 20 at every N (what is left is the tick the grabbable base asks for).
//
// BM_LabFirstFrameWithPackedProps/N: props packed face to face in a block around the hands;
// first_frame_ms is the cost of the session's first frame. Target: 20,000 within 5x of 5,000.
#include "Runner/Session.h"

#include "Core/EngineLoop.h"
#include "World/World.h"
#include "World/WorldHooks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

constexpr float PropSize = 4.0f; // the 1 cm cube mesh, scaled

struct FPropBlock
{
    float X, Y, Z;  // the block's first corner
    float Spacing;  // from one prop's origin to the next
    int PerRow, PerLayer;
};

// The props the next session's world gets as it begins play.
struct FPendingProps
{
    int Count = 0;
    FPropBlock Block{};
};
FPendingProps Pending;

void SpawnPendingProps(UWorld& World)
{
    static UClass* const PropClass = UClass::FindClass(FString("GX_DynamicActor"));
    const FPropBlock& Block = Pending.Block;
    for (int I = 0; I < Pending.Count; ++I)
    {
        const int Column = I % Block.PerRow;
        const int Row = (I % Block.PerLayer) / Block.PerRow;
        const int Layer = I / Block.PerLayer;
        const FTransform Transform(FRotator(0, 0, 0),
                                   FVector(Block.X + float(Column) * Block.Spacing, Block.Y + float(Row) * Block.Spacing,
                                           Block.Z + float(Layer) * Block.Spacing),
                                   FVector(PropSize, PropSize, PropSize));
        FActorSpawnParameters Params;
        Params.Name = FName(("Prop_" + std::to_string(I)).c_str());
        Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
        World.SpawnActor(PropClass, &Transform, Params);
    }
    Pending.Count = 0;
}

std::string WriteScript(const char* Stem, const char* Text)
{
    const fs::path Path = fs::temp_directory_path() / (std::string("pelmora_bench_") + Stem + ".trainee");
    std::ofstream(Path) << Text;
    return Path.string();
}

// Runs one session; false (and the benchmark skipped) when it does not run to its end.
// FirstFrameUs is the cost of its first frame.
bool RunSession(benchmark::State& State, int Count, const FPropBlock& Block, const std::string& Script, Runner::FSessionSummary& Out,
                double& FirstFrameUs)
{
    static const bool bStarted = [] {
        if (!FEngineLoop::PreInit())
            return false;
        FWorldHooks::AddEventHook(EWorldEvent::BeginPlayStarting, "Benchmark props", &SpawnPendingProps);
        return true;
    }();
    if (!bStarted)
    {
        State.SkipWithError("the engine did not start");
        return false;
    }
    Pending = {Count, Block};
    std::FILE* Null = std::fopen("/dev/null", "w");
    Runner::FRunOptions Options;
    Options.bQuiet = true;
    Options.Script = Script;
    bool bOk;
    {
        Runner::FSession Session(Options, Null, Null);
        Session.OnFrame = [&](long long Frame) {
            if (Frame == 1)
                FirstFrameUs = Session.GetSummary().FrameCosts.Mean();
        };
        bOk = Session.Run() == Runner::SessionRanToEnd;
        Out = Session.GetSummary();
    }
    std::fclose(Null);
    if (!bOk)
        State.SkipWithError("the session did not run to its end");
    return bOk;
}

void BM_IdleLabFrame(benchmark::State& State)
{
    static double EmptyLabFrameUs = 0.0;
    static double EmptyLabMedianUs = 0.0;
    const int Count = int(State.range(0));
    // In the middle of the room, clear of the trainee, the gear, the desk and the board:
    // 30 x 60 on the floor, further layers above.
    const FPropBlock Block{0.0f, -236.0f, 0.0f, 2.0f * PropSize, 30, 1800};
    const std::string Script = WriteScript("idle", "# The trainee stands still.\nwait 180\n");
    double IdleSum = 0.0;
    double IdleFrames = 0.0;
    Runner::FFrameStats All;
    for (auto _ : State)
    {
        Runner::FSessionSummary Summary;
        double First = 0.0;
        if (!RunSession(State, Count, Block, Script, Summary, First))
            break;
        IdleSum += Summary.FrameCosts.Mean() * double(Summary.FrameCosts.Num()) - First;
        IdleFrames += double(Summary.FrameCosts.Num()) - 1.0;
        All.Merge(Summary.FrameCosts);
    }
    const double Mean = IdleFrames > 0.0 ? IdleSum / IdleFrames : 0.0;
    // On a shared machine the mean takes every time the process was put aside; the median
    // shows the frame itself (one first frame in 180 does not move it).
    const double Median = All.Percentile(50);
    if (Count == 0)
    {
        EmptyLabFrameUs = Mean;
        EmptyLabMedianUs = Median;
    }
    State.counters["frame_mean_us"] = Mean;
    State.counters["frame_median_us"] = Median;
    if (Count > 0)
    {
        State.counters["prop_ns"] = (Mean - EmptyLabFrameUs) * 1000.0 / double(Count);
        State.counters["prop_median_ns"] = (Median - EmptyLabMedianUs) * 1000.0 / double(Count);
    }
}
BENCHMARK(BM_IdleLabFrame)->Arg(0)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_LabFirstFrameWithPackedProps(benchmark::State& State)
{
    const int Count = int(State.range(0));
    // Face to face in a block 40 x 25 wide, as many layers high as it takes, around the hands
    // (they start near (-220, +-20, 100)).
    const int Layers = (Count + 999) / 1000;
    const FPropBlock Block{-300.0f, -50.0f, 100.0f - float(Layers) * PropSize / 2, PropSize, 40, 1000};
    const std::string Script = WriteScript("packed", "wait 1\n");
    double Sum = 0.0;
    for (auto _ : State)
    {
        Runner::FSessionSummary Summary;
        double First = 0.0;
        if (!RunSession(State, Count, Block, Script, Summary, First))
            break;
        Sum += First;
    }
    State.counters["first_frame_ms"] = State.iterations() > 0 ? Sum / double(State.iterations()) / 1000.0 : 0.0;
}
BENCHMARK(BM_LabFirstFrameWithPackedProps)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
} // namespace
