#pragma once

// The state of one running session and what every command builds on: the world and
// its actors by script name, the devices' raw poses, one frame at a time, straight
// moves, input keys and the session's log. Set-up (SessionSetup.cpp), the summary
// (SessionSummary.cpp) and each concern's commands (Commands/) are written against it.

#include "Runner/LevelFile.h"
#include "Runner/LevelLoader.h"
#include "Runner/ScriptBinding.h"
#include "Runner/Session.h"
#include "Runner/SessionLog.h"
#include "Runner/SessionObserver.h"
#include "Runner/TraineeScript.h"

#include "CoreMinimal.h"
#include "XR/InputSettings.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AActor;
class FPlaySession;
class USceneComponent;
class UWorld;

namespace Runner
{
class FCallResult;

inline constexpr float GMoveStep = 2.0f; // cm per frame of a move without "over"
inline constexpr float GTurnStep = 3.0f; // degrees per frame of a move without "over"
// No move is longer: far beyond any room, one would run for millions of frames.
inline constexpr float GMaxMoveLength = 10000.0f; // cm

enum EDevice : int { Head = 0, LeftController = 1, RightController = 2 };

struct FPose
{
    FVector Position;
    FRotator Rotation;
};

// Makes Options.Content the content root; false with the message when it is no folder.
bool UseContent(const FRunOptions& Options, std::string& Error);

// A scene component an object holds in a reflected property; null without one.
USceneComponent* ReadComponent(const UObject* Object, const char* Name);

class FSessionRunner
{
public:
    FSessionRunner(const FRunOptions& InOptions, std::FILE* InOut, std::FILE* InErr, FSessionSummary& InSummary,
                   const std::function<void(long long)>& InOnFrame);
    ~FSessionRunner();

    int Run();

    // --- For the commands ---------------------------------------------------------------

    // Prints the failure of a command and returns SessionCheckFailed.
    int Fail(const FScriptCommand& C, const std::string& Message);
    // Prints a check that passed.
    void Passed(const FScriptCommand& C, const std::string& What);

    // Resolves a reference as the command runs; fails the command when it is gone.
    int Resolve(const FScriptCommand& C, const FScriptRef& Ref, FResolvedRef& Out);
    FActorLookup Lookup();
    UObject* FindActor(const std::string& Name);
    AActor* GetPawn() const;
    AActor* GetHand(EScriptHand Hand);
    // How a script names an object: Pawn, LeftHand, RightHand, Level, else by its own name.
    std::string ScriptNameOf(const UObject* Object);
    std::optional<int> CurrentStep();

    // The device's key mapped to an input action or axis (the first one for the device
    // in use, else the first mapped).
    std::string KeyFor(const std::string& Name, bool bAxis);

    // One world frame with the devices' raw poses as they stand.
    void Frame();

    // The tracking-space pose the runtime reports for a device, and the yaw by which
    // tracking space is turned against the raw device space (non-zero after a recentre).
    bool TrackingPose(int Device, FPose& Out, float& YawOffset);
    // A tracking-space change of a device's pose as a change of its raw pose.
    FPose RawTarget(int Device, const FVector& TrackingDelta, const FRotator& TrackingRotation);
    // Moves a device in a straight line, one frame at a time (FramesGiven < 1: as many as keep
    // each step within GMoveStep and GTurnStep). A move longer than GMaxMoveLength fails the
    // command instead; returns the session exit code.
    int Move(const FScriptCommand& C, int Device, const FPose& Target, int FramesGiven);
    // The tracking-space change that moves a world point of the pawn's tracked space by WorldDelta.
    FVector WorldToTrackingDelta(const FVector& WorldDelta);

    double Time() const { return double(Frames) / Options.Rate; }

    const FRunOptions& Options;
    FSessionLog Log;
    FTraineeScript Script;

    // The devices' raw poses, applied before every frame.
    FPose Raw[3];
    long long Frames = 0;

    // What the script's last call gave back; null before the first call.
    std::unique_ptr<FCallResult> LastCall;

    // What the engine logged as it started, told first in the session's log; null for none.
    const TArray<FLogLine>* StartupLog = nullptr;

    // What the set-up commands ask for.
    std::string RequestedDevice = "SteamVR";
    std::vector<FVector> PlayArea;

private:
    bool BadInput(const std::string& Text);
    bool Prepare();
    void ApplyPoses();
    void EmitLogLines(const TArray<FLogLine>& Lines);
    void EmitLogLines();
    void EmitSummary();

    std::FILE* Err;
    FSessionSummary& Summary;
    const std::function<void(long long)>& OnFrame;

    FLevelDesc Level;
    FResolvedLevel Resolved;
    FInputSettings Input;
    std::string DeviceName;

    std::unique_ptr<FPlaySession> Play;
    UWorld* World = nullptr;
    std::vector<AActor*> Spawned;
    std::map<std::string, AActor*> Placed;
    std::unique_ptr<FLogCapture> Capture;
    std::unique_ptr<FSessionObserver> Observer;
    bool bEchoBefore = true;

    double WallSeconds = 0;
};
}
