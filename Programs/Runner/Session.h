#pragma once

// A training session: the level and its game mode in a fresh world, a trainee
// script driving the simulated headset, controllers and buttons frame by frame,
// and the session printed as it goes. The engine must already be started
// (FEngineLoop::PreInit); the session leaves it running.

#include "Runner/FrameStats.h"
#include "Runner/RunOptions.h"

#include "Core/Log.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace Runner
{
enum ESessionExit : int
{
    SessionRanToEnd = 0,
    SessionCheckFailed = 1,
    SessionBadInput = 2,
};

struct FSessionSummary
{
    std::optional<int> Step; // none when the level has no training step
    float Score = 0.0f;
    int Errors = 0;
    bool bIsFinished = false;
    std::optional<double> CompleteSeconds; // when the level's script said the procedure is complete
    long long Frames = 0;
    FFrameStats FrameCosts; // microseconds per world frame
};

class FSession
{
public:
    FSession(const FRunOptions& InOptions, std::FILE* InOut, std::FILE* InErr) : Options(InOptions), Out(InOut), Err(InErr) {}

    // Runs the whole session; returns the exit code.
    int Run();

    const FSessionSummary& GetSummary() const { return Summary; }

    // Called after every frame with the frame number (benchmarks measure here).
    std::function<void(long long Frame)> OnFrame;

    // What the engine logged as it started, told at the start of the session's log.
    TArray<FLogLine> StartupLog;

private:
    FRunOptions Options;
    std::FILE* Out;
    std::FILE* Err;
    FSessionSummary Summary;
};

// `pelmora run ARGS...`: starts the engine, runs a session, shuts the engine down.
int RunCommand(int Argc, char** Argv);
}
