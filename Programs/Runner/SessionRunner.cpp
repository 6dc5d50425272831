/*
 * Plays a script's commands against a live world and reports what happens as log events. Run
 * dispatches the commands that are not setup in script order through their kind's Run, and the
 * first result other than SessionRanToEnd ends the session. Commands that move a device go through
 * Move, which changes the Raw poses bit by bit and calls Frame for each bit. Frame hands those
 * poses to the XR system, ticks the world and lets the observer print the changes. Raw and Frames
 * are the state these share, so they must change in that order.
 */
#include "Runner/SessionRunner.h"

#include "Runner/CallResult.h"
#include "Runner/ScriptCommands.h"
#include "Runner/ValueText.h"

#include "Scene/SceneComponent.h"
#include "World/LevelScriptActor.h"
#include "World/Pawn.h"
#include "World/PlayerController.h"
#include "World/PlaySession.h"
#include "World/World.h"
#include "XR/XRSystem.h"

#include <chrono>
#include <cmath>

namespace Runner
{
namespace
{
// Turns each axis the short way round. From yaw 170 to -170 the difference of -340 normalizes to
// 20, so T = 0.5 gives 180 and T = 1 gives 190, not -170: the result is not normalized.
FRotator Lerp(const FRotator& A, const FRotator& B, float T)
{
    return FRotator(A.Pitch + (FRotator::NormalizeAxis(B.Pitch - A.Pitch)) * T, A.Yaw + FRotator::NormalizeAxis(B.Yaw - A.Yaw) * T,
                    A.Roll + FRotator::NormalizeAxis(B.Roll - A.Roll) * T);
}

// The largest turn on a single axis, not the true angle between the two orientations; Move needs
// it only to choose a frame count.
float AngleBetween(const FRotator& A, const FRotator& B)
{
    return std::max({std::fabs(FRotator::NormalizeAxis(B.Pitch - A.Pitch)), std::fabs(FRotator::NormalizeAxis(B.Yaw - A.Yaw)),
                     std::fabs(FRotator::NormalizeAxis(B.Roll - A.Roll))});
}
}

USceneComponent* ReadComponent(const UObject* Object, const char* Name)
{
    return Cast<USceneComponent>(ReadProperty<UObject*>(Object, Name, nullptr));
}

FSessionRunner::FSessionRunner(const FRunOptions& InOptions, std::FILE* InOut, std::FILE* InErr, FSessionSummary& InSummary,
                               const std::function<void(long long)>& InOnFrame)
    : Options(InOptions), Log(InOut, InOptions.bJson, InOptions.bQuiet), Err(InErr), Summary(InSummary), OnFrame(InOnFrame)
{
}

FSessionRunner::~FSessionRunner()
{
    Play.reset();
    World = nullptr;
    // The XR system is reached through a shared instance, so this session's poses and haptic
    // records would otherwise still be there for the next one.
    FXRSystem::Get().Reset();
    if (GLog)
        GLog->SetEchoToStderr(bEchoBefore);
}

int FSessionRunner::Run()
{
    // A failed Prepare returns before the observer is used, and no summary is printed.
    if (!Prepare())
        return SessionBadInput;
    const auto WallStart = std::chrono::steady_clock::now();
    int Exit = SessionRanToEnd;
    for (const FScriptCommand& C : Script.Commands)
    {
        const FScriptCommandKind& Kind = GetScriptCommandKind(C.Op);
        if (Kind.bSetup)
            continue;
        Exit = Kind.Run(*this, C);
        if (Exit != SessionRanToEnd)
            break;
    }
    // Reached after a failing command too, so a step change from the last frame is printed ahead
    // of the summary.
    Observer->Flush();
    WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart).count();
    EmitSummary();
    return Exit;
}

// --- Actors ------------------------------------------------------------------------------

FActorLookup FSessionRunner::Lookup()
{
    // The lookup captures this runner, so it must not be kept longer than the runner lives.
    return [this](const std::string& Name) { return FindActor(Name); };
}

// The four fixed names are looked up afresh on each call, so they follow the pawn possessed now,
// and they win over a placed actor of the same name.
UObject* FSessionRunner::FindActor(const std::string& Name)
{
    AActor* Found = nullptr;
    if (Name == "Level")
        Found = World->GetLevelScriptActor();
    else if (Name == "Pawn")
        Found = GetPawn();
    else if (Name == "LeftHand" || Name == "RightHand")
        Found = Cast<AActor>(ReadProperty<UObject*>(GetPawn(), Name == "LeftHand" ? "LeftController" : "RightController", nullptr));
    else if (auto It = Placed.find(Name); It != Placed.end())
        Found = It->second;
    // Placed actors that were destroyed meanwhile are gone from the level.
    if (Found && (Found->IsPendingKill() || !World->GetActors().Contains(Found)))
        return nullptr;
    return Found;
}

AActor* FSessionRunner::GetPawn() const
{
    APlayerController* PC = World->GetFirstPlayerController();
    return PC ? PC->GetPawn() : nullptr;
}

AActor* FSessionRunner::GetHand(EScriptHand Hand)
{
    return Cast<AActor>(FindActor(Hand == EScriptHand::Left ? "LeftHand" : "RightHand"));
}

// The reverse of FindActor for the fixed names only: a placed actor comes back under its object
// name, not the name the script gave it. Null reads as "None".
std::string FSessionRunner::ScriptNameOf(const UObject* Object)
{
    for (const char* Name : {"Pawn", "LeftHand", "RightHand", "Level"})
        if (Object && FindActor(Name) == Object)
            return Name;
    return Object ? Object->GetName().ToStdString() : std::string("None");
}

std::optional<int> FSessionRunner::CurrentStep()
{
    return ReadTrainingStep(*World);
}

// Success is SessionRanToEnd; on failure the event is already logged, so a caller can return the
// result as it is.
int FSessionRunner::Resolve(const FScriptCommand& C, const FScriptRef& Ref, FResolvedRef& Out)
{
    std::string Error;
    if (!ResolveScriptRef(Ref, C.Op, Lookup(), Out, Error))
        return Fail(C, Error);
    return SessionRanToEnd;
}

// --- The log -----------------------------------------------------------------------------

int FSessionRunner::Fail(const FScriptCommand& C, const std::string& Message)
{
    // A step change still waiting for its board lines has to appear before the failure that
    // follows it.
    Observer->Flush();
    Log.Emit("fail", Frames, Time(), {{"file", Script.File}, {"line", C.Line}, {"message", Message}, {"command", C.Source}});
    return SessionCheckFailed;
}

void FSessionRunner::Passed(const FScriptCommand& C, const std::string& What)
{
    Log.Emit("expect", Frames, Time(), {{"file", Script.File}, {"line", C.Line}, {"what", What}});
}

void FSessionRunner::EmitLogLines(const TArray<FLogLine>& Lines)
{
    for (const FLogLine& L : Lines)
        Log.Emit("log", Frames, Time(),
                 {{"category", L.Category.ToString().ToStdString()}, {"verbosity", ELogVerbosity::ToString(L.Verbosity)},
                  {"text", L.Text.ToStdString()}});
}

void FSessionRunner::EmitLogLines()
{
    // Lines once told are let go, so a long session keeps none of them.
    EmitLogLines(Capture->GetLines());
    Capture->Clear();
}

// --- Input -------------------------------------------------------------------------------

std::string FSessionRunner::KeyFor(const std::string& Name, bool bAxis)
{
    // A key for the current device wins over mapping order. With DeviceName "SteamVR", a name
    // mapped first to an "OculusTouch_" key and then to a "Vive_" key gives the second; without
    // the second it gives the first. An unmapped name gives an empty string.
    const char* Prefix = DeviceName == "SteamVR" ? "Vive_" : DeviceName == "OculusHMD" ? "OculusTouch_" : "MotionController_";
    std::string First;
    auto Consider = [&](const std::string& Mapped, const std::string& Key) {
        if (FName(Mapped.c_str()) != FName(Name.c_str()))
            return false;
        if (First.empty())
            First = Key;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        return Key.rfind(Prefix, 0) == 0;
    };
    if (bAxis)
    {
        for (const FInputAxisKeyMapping& M : Input.AxisMappings)
            if (Consider(M.AxisName, M.Key))
                return M.Key;
    }
    else
    {
        for (const FInputActionKeyMapping& M : Input.ActionMappings)
            if (Consider(M.ActionName, M.Key))
                return M.Key;
    }
    return First;
}

// --- Frames and poses --------------------------------------------------------------------

void FSessionRunner::ApplyPoses()
{
    FXRSystem& XR = FXRSystem::Get();
    XR.SetHMDPose(Raw[Head].Rotation, Raw[Head].Position);
    XR.SetControllerPose(EControllerHand::Left, Raw[LeftController].Rotation, Raw[LeftController].Position);
    XR.SetControllerPose(EControllerHand::Right, Raw[RightController].Rotation, Raw[RightController].Position);
}

void FSessionRunner::Frame()
{
    // Must come before the tick, or the world would run this frame with the previous poses.
    ApplyPoses();
    const auto Start = std::chrono::steady_clock::now();
    World->Tick(World->FixedDeltaSeconds);
    const auto End = std::chrono::steady_clock::now();
    Summary.FrameCosts.Add(std::chrono::duration<double, std::micro>(End - Start).count());
    // Counted before anything is logged, so events carry the number of the frame just finished;
    // the first is 1.
    ++Frames;
    Summary.Frames = Frames;
    EmitLogLines();
    Observer->AfterFrame(Frames, Time());
    if (OnFrame)
        OnFrame(Frames);
}

// YawOffset is how far the reported yaw is turned from the raw one: raw 80 and reported 170 give
// 90. This holds only while Raw is what ApplyPoses last set. Without a reported pose, Out is the
// raw pose and the offset 0, so both are usable even on false.
bool FSessionRunner::TrackingPose(int Device, FPose& Out, float& YawOffset)
{
    FXRSystem& XR = FXRSystem::Get();
    const bool bOk = Device == Head ? XR.GetHMDPose(Out.Rotation, Out.Position)
                                    : XR.GetControllerPose(Device == LeftController ? EControllerHand::Left : EControllerHand::Right,
                                                           Out.Rotation, Out.Position);
    if (!bOk)
    {
        Out = Raw[Device];
        YawOffset = 0;
        return false;
    }
    YawOffset = FRotator::NormalizeAxis(Out.Rotation.Yaw - Raw[Device].Rotation.Yaw);
    return true;
}

// TrackingDelta is relative, TrackingRotation absolute. With an offset of 90, a delta of (100, 0,
// 0) becomes (0, -100, 0) and a yaw of 30 becomes -60. Only yaw is converted.
FPose FSessionRunner::RawTarget(int Device, const FVector& TrackingDelta, const FRotator& TrackingRotation)
{
    FPose Tracking;
    float YawOffset = 0;
    TrackingPose(Device, Tracking, YawOffset);
    FPose Target = Raw[Device];
    Target.Position += FRotator(0, -YawOffset, 0).RotateVector(TrackingDelta);
    Target.Rotation = FRotator(TrackingRotation.Pitch, TrackingRotation.Yaw - YawOffset, TrackingRotation.Roll);
    return Target;
}

int FSessionRunner::Move(const FScriptCommand& C, int Device, const FPose& Target, int FramesGiven)
{
    const FPose Start = Raw[Device];
    // Written as a negation so that a NaN length is refused as well; no pose has changed and no
    // frame has run by then.
    if (const float Length = FVector::Dist(Start.Position, Target.Position); !(Length <= GMaxMoveLength))
    {
        char Text[64];
        std::snprintf(Text, sizeof(Text), "%.0f", double(Length));
        return Fail(C, std::string("expected a move of at most 10000 cm, this one is ") + Text + " cm long");
    }
    int Steps = FramesGiven;
    if (Steps < 1)
    {
        const float Distance = FVector::Dist(Start.Position, Target.Position);
        // The slower of moving and turning sets the count: a distance of 2.5 GMoveStep with a
        // smaller turn takes 3 frames. A move to the same pose still takes one.
        Steps = std::max(1, int(std::ceil(std::max(Distance / GMoveStep, AngleBetween(Start.Rotation, Target.Rotation) / GTurnStep))));
    }
    for (int I = 1; I <= Steps; ++I)
    {
        const float T = float(I) / float(Steps);
        Raw[Device].Position = Start.Position + (Target.Position - Start.Position) * T;
        Raw[Device].Rotation = Lerp(Start.Rotation, Target.Rotation, T);
        Frame();
    }
    // Replaces the interpolated end, which may differ by rounding or a whole turn, so the next
    // move starts exactly from the target.
    Raw[Device] = Target;
    return SessionRanToEnd;
}

FVector FSessionRunner::WorldToTrackingDelta(const FVector& WorldDelta)
{
    USceneComponent* Origin = ReadComponent(GetPawn(), "CameraBase");
    // Undoes the origin's rotation and scale but not its location, since a delta has no place.
    return Origin ? Origin->GetComponentTransform().InverseTransformVector(WorldDelta) : WorldDelta;
}
}
