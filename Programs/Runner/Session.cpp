#include "Runner/Session.h"

#include "Runner/Aim.h"
#include "Runner/LevelLoader.h"
#include "Runner/ScriptBinding.h"
#include "Runner/SessionLog.h"
#include "Runner/SessionObserver.h"
#include "Runner/TraineeScript.h"
#include "Runner/ValueText.h"

#include "Assets/ContentPath.h"
#include "CoreMinimal.h"
#include "Core/EngineLoop.h"
#include "Scene/SceneComponent.h"
#include "World/LevelScriptActor.h"
#include "World/Pawn.h"
#include "World/PlayerController.h"
#include "World/PlaySession.h"
#include "World/World.h"
#include "XR/InputSettings.h"
#include "XR/XRSystem.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace Runner
{
namespace
{
constexpr float GGravity = 980.0f;       // the world's gravity, cm/s²
constexpr float GMoveStep = 2.0f;        // cm per frame of a move without "over"
constexpr float GTurnStep = 3.0f;        // degrees per frame of a move without "over"
constexpr int GDefaultUntilFrames = 20000;

enum EDevice : int { Head = 0, LeftController = 1, RightController = 2 };

struct FPose
{
    FVector Position;
    FRotator Rotation;
};

std::string Fmt(double V)
{
    char B[64];
    std::snprintf(B, sizeof(B), "%.2f", V);
    return B;
}

std::string SourceConfigDir()
{
    return std::string(PELMORA_SOURCE_DIR) + "/Config";
}

FRotator Lerp(const FRotator& A, const FRotator& B, float T)
{
    return FRotator(A.Pitch + (FRotator::NormalizeAxis(B.Pitch - A.Pitch)) * T, A.Yaw + FRotator::NormalizeAxis(B.Yaw - A.Yaw) * T,
                    A.Roll + FRotator::NormalizeAxis(B.Roll - A.Roll) * T);
}

float AngleBetween(const FRotator& A, const FRotator& B)
{
    return std::max({std::fabs(FRotator::NormalizeAxis(B.Pitch - A.Pitch)), std::fabs(FRotator::NormalizeAxis(B.Yaw - A.Yaw)),
                     std::fabs(FRotator::NormalizeAxis(B.Roll - A.Roll))});
}

USceneComponent* ReadComponent(const UObject* Object, const char* Name)
{
    return Cast<USceneComponent>(ReadProperty<UObject*>(Object, Name, nullptr));
}

class FSessionRunner
{
public:
    FSessionRunner(const FRunOptions& InOptions, std::FILE* InOut, std::FILE* InErr, FSessionSummary& InSummary,
                   const std::function<void(long long)>& InOnFrame)
        : Options(InOptions), Err(InErr), Summary(InSummary), OnFrame(InOnFrame), Log(InOut, InOptions.bJson, InOptions.bQuiet)
    {
    }

    ~FSessionRunner()
    {
        Play.reset();
        World = nullptr;
        FXRSystem::Get().Reset();
        if (GLog)
            GLog->SetEchoToStderr(bEchoBefore);
    }

    int Run()
    {
        if (!Prepare())
            return SessionBadInput;
        const auto WallStart = std::chrono::steady_clock::now();
        int Exit = SessionRanToEnd;
        for (const FScriptCommand& C : Script.Commands)
        {
            if (C.Op == EScriptOp::Hmd || C.Op == EScriptOp::PlayArea)
                continue;
            Exit = Execute(C);
            if (Exit != SessionRanToEnd)
                break;
        }
        Observer->Flush();
        WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart).count();
        EmitSummary();
        return Exit;
    }

private:
    // --- Set-up -------------------------------------------------------------------------

    bool BadInput(const std::string& Text)
    {
        std::fprintf(Err, "%s\n", Text.c_str());
        return false;
    }

    bool Prepare()
    {
        std::string ContentDir = Options.Content;
        if (!ContentDir.empty())
        {
            std::error_code Ec;
            if (!std::filesystem::is_directory(ContentDir, Ec))
                return BadInput("pelmora: no content folder '" + ContentDir + "'");
            ContentRoot::Set(ContentDir);
        }
        ContentDir = ContentRoot::Get();
        FPlaySessionParams Params;
        FString SettingsError;
        if (!FPlaySessionParams::FromProject(Params, &SettingsError))
            return BadInput(SettingsError.ToStdString());
        std::string LevelPath = Options.Level;
        if (LevelPath.empty())
        {
            // The project's start map, as a level file under the content root.
            const std::string Map = Params.Settings.GameDefaultMap.ToStdString();
            if (Map.rfind("/Game/", 0) != 0)
                return BadInput(FProjectSettings::DefaultFile().ToStdString() + ": GameDefaultMap '" + Map +
                                "' is no /Game/ map of the content");
            LevelPath = ContentDir + "/" + Map.substr(6) + ".level.json";
        }
        const std::string ScriptPath = Options.Script.empty() ? ContentDir + "/Scripts/walkthrough.trainee" : Options.Script;

        bool bOk = true;
        std::vector<FScriptError> ScriptErrors;
        if (!LoadTraineeScript(ScriptPath, Script, ScriptErrors))
        {
            for (const FScriptError& E : ScriptErrors)
                BadInput(E.Text());
            bOk = false;
        }
        std::vector<FLevelError> LevelErrors;
        if (!FLevelFileReader::ReadFile(LevelPath, Level, LevelErrors) || !FLevelLoader::Check(Level, Resolved, LevelErrors))
        {
            for (const FLevelError& E : LevelErrors)
                BadInput(E.Text());
            bOk = false;
        }
        std::string InputError;
        if (!FInputSettings::LoadFromFile(SourceConfigDir() + "/DefaultInput.ini", Input, InputError))
            bOk = BadInput(InputError);
        if (!bOk)
            return false;

        // The device as the headset runtime reports it, before anything begins play.
        std::string Device = "SteamVR";
        std::vector<FVector> PlayArea;
        for (const FScriptCommand& C : Script.Commands)
        {
            if (C.Op == EScriptOp::Hmd)
                Device = C.Name;
            if (C.Op == EScriptOp::PlayArea)
            {
                const float X = float(C.Vec[0]) / 2, Y = float(C.Vec[1]) / 2;
                PlayArea = {FVector(-X, -Y, 0), FVector(X, -Y, 0), FVector(X, Y, 0), FVector(-X, Y, 0)};
            }
        }
        if (Options.bHmdGiven)
            Device = Options.Hmd;
        if (Device == "none" || Device == "None")
            Device.clear();
        DeviceName = Device.empty() ? "none" : Device;
        FXRSystem& XR = FXRSystem::Get();
        XR.Reset();
        XR.SetDevice(Device);
        XR.SetPlayArea(PlayArea);

        bEchoBefore = GLog->IsEchoingToStderr();
        GLog->SetEchoToStderr(false);
        Capture = std::make_unique<FLogCapture>();

        // The level's own game mode wins over the project's, as a world's override does.
        if (Resolved.GameModeClass)
            Params.Settings.GlobalDefaultGameMode = Resolved.GameModeClass->GetPathName();
        Params.LoadLevel = [this, &LevelErrors](UWorld& InWorld, const FString&, FString& OutError) {
            InWorld.FixedDeltaSeconds = float(1.0 / Options.Rate);
            if (FLevelLoader::Spawn(&InWorld, Resolved, Spawned, LevelErrors))
                return true;
            OutError = LevelErrors.empty() ? FString("the level could not be spawned") : FString(LevelErrors[0].Text().c_str());
            return false;
        };
        FString StartError;
        Play = FPlaySession::Start(Params, &StartError);
        if (!Play)
            return BadInput("pelmora: " + StartError.ToStdString());
        World = Play->GetWorld();
        for (size_t I = 0; I < Spawned.size(); ++I)
            Placed[Level.Actors[I].Name] = Spawned[I];

        std::vector<FScriptError> BindErrors;
        if (!BindTraineeScript(Script, Lookup(), Input, BindErrors))
        {
            for (const FScriptError& E : BindErrors)
                BadInput(E.Text());
            return false;
        }

        // The trainee stands at the tracking origin, hands in front at hip height.
        const float Eye = XR.GetTrackingOrigin() == EHMDTrackingOrigin::Eye ? -180.0f : 0.0f;
        Raw[Head] = {FVector(0, 0, 170 + Eye), FRotator(0, 0, 0)};
        Raw[LeftController] = {FVector(30, -20, 100 + Eye), FRotator(0, 0, 0)};
        Raw[RightController] = {FVector(30, 20, 100 + Eye), FRotator(0, 0, 0)};
        XR.SetControllerTracked(EControllerHand::Left, true);
        XR.SetControllerTracked(EControllerHand::Right, true);
        ApplyPoses();

        Observer = std::make_unique<FSessionObserver>(Log, *World, Lookup());
        Log.Emit("session", 0, 0.0,
                 {{"level", LevelPath}, {"script", ScriptPath}, {"hmd", DeviceName}, {"rate", Options.Rate}});
        EmitLogLines(); // what began play said
        return true;
    }

    FActorLookup Lookup()
    {
        return [this](const std::string& Name) { return FindActor(Name); };
    }

    UObject* FindActor(const std::string& Name)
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

    AActor* GetPawn() const
    {
        APlayerController* PC = World->GetFirstPlayerController();
        return PC ? PC->GetPawn() : nullptr;
    }

    AActor* GetHand(EScriptHand Hand) { return Cast<AActor>(FindActor(Hand == EScriptHand::Left ? "LeftHand" : "RightHand")); }

    double Time() const { return double(Frames) / Options.Rate; }

    // --- Frames ---------------------------------------------------------------------------

    void ApplyPoses()
    {
        FXRSystem& XR = FXRSystem::Get();
        XR.SetHMDPose(Raw[Head].Rotation, Raw[Head].Position);
        XR.SetControllerPose(EControllerHand::Left, Raw[LeftController].Rotation, Raw[LeftController].Position);
        XR.SetControllerPose(EControllerHand::Right, Raw[RightController].Rotation, Raw[RightController].Position);
    }

    void EmitLogLines()
    {
        for (int32 I = LogSeen; I < Capture->GetLines().Num(); ++I)
        {
            const FLogLine& L = Capture->GetLines()[I];
            Log.Emit("log", Frames, Time(),
                     {{"category", L.Category.ToString().ToStdString()}, {"verbosity", ELogVerbosity::ToString(L.Verbosity)},
                      {"text", L.Text.ToStdString()}});
        }
        LogSeen = Capture->GetLines().Num();
    }

    void Frame()
    {
        ApplyPoses();
        const auto Start = std::chrono::steady_clock::now();
        World->Tick(World->FixedDeltaSeconds);
        const auto End = std::chrono::steady_clock::now();
        Summary.FrameCosts.Add(std::chrono::duration<double, std::micro>(End - Start).count());
        ++Frames;
        Summary.Frames = Frames;
        EmitLogLines();
        Observer->AfterFrame(Frames, Time());
        if (OnFrame)
            OnFrame(Frames);
    }

    // --- Poses ----------------------------------------------------------------------------

    // The tracking-space pose the runtime reports for a device, and the yaw by which
    // tracking space is turned against the raw device space (non-zero after a recentre).
    bool TrackingPose(int Device, FPose& Out, float& YawOffset)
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

    // A tracking-space change of a device's pose as a change of its raw pose.
    FPose RawTarget(int Device, const FVector& TrackingDelta, const FRotator& TrackingRotation)
    {
        FPose Tracking;
        float YawOffset = 0;
        TrackingPose(Device, Tracking, YawOffset);
        FPose Target = Raw[Device];
        Target.Position += FRotator(0, -YawOffset, 0).RotateVector(TrackingDelta);
        Target.Rotation = FRotator(TrackingRotation.Pitch, TrackingRotation.Yaw - YawOffset, TrackingRotation.Roll);
        return Target;
    }

    // Moves a device in a straight line, one frame at a time.
    void Move(int Device, const FPose& Target, int FramesGiven)
    {
        const FPose Start = Raw[Device];
        int Steps = FramesGiven;
        if (Steps < 1)
        {
            const float Distance = FVector::Dist(Start.Position, Target.Position);
            Steps = std::max(1, int(std::ceil(std::max(Distance / GMoveStep, AngleBetween(Start.Rotation, Target.Rotation) / GTurnStep))));
        }
        for (int I = 1; I <= Steps; ++I)
        {
            const float T = float(I) / float(Steps);
            Raw[Device].Position = Start.Position + (Target.Position - Start.Position) * T;
            Raw[Device].Rotation = Lerp(Start.Rotation, Target.Rotation, T);
            Frame();
        }
        Raw[Device] = Target;
    }

    // The tracking-space change that moves a world point of the pawn's tracked space by WorldDelta.
    FVector WorldToTrackingDelta(const FVector& WorldDelta)
    {
        USceneComponent* Origin = ReadComponent(GetPawn(), "CameraBase");
        return Origin ? Origin->GetComponentTransform().InverseTransformVector(WorldDelta) : WorldDelta;
    }

    // --- Commands -------------------------------------------------------------------------

    int Fail(const FScriptCommand& C, const std::string& Message)
    {
        Observer->Flush();
        Log.Emit("fail", Frames, Time(), {{"file", Script.File}, {"line", C.Line}, {"message", Message}, {"command", C.Source}});
        return SessionCheckFailed;
    }

    int Execute(const FScriptCommand& C)
    {
        switch (C.Op)
        {
        case EScriptOp::Wait:
            for (int I = 0; I < C.Frames; ++I)
                Frame();
            return SessionRanToEnd;
        case EScriptOp::Head:
        case EScriptOp::Hand:
        {
            const int Device = C.Op == EScriptOp::Head ? Head : (C.Hand == EScriptHand::Left ? LeftController : RightController);
            FPose Tracking;
            float YawOffset = 0;
            TrackingPose(Device, Tracking, YawOffset);
            FRotator Rotation = Tracking.Rotation;
            if (C.Op == EScriptOp::Head && C.bHasYaw)
                Rotation = FRotator(Rotation.Pitch, float(C.Yaw), Rotation.Roll);
            if (C.Op == EScriptOp::Hand && C.bHasRot)
                Rotation = FRotator(float(C.Rot[0]), float(C.Rot[1]), float(C.Rot[2]));
            const FVector Wanted(float(C.Vec[0]), float(C.Vec[1]), float(C.Vec[2]));
            Move(Device, RawTarget(Device, Wanted - Tracking.Position, Rotation), C.Frames);
            return SessionRanToEnd;
        }
        case EScriptOp::Reach:
        case EScriptOp::Bring:
            return Reach(C);
        case EScriptOp::Turn:
        {
            // A twist goes the whole way round it is given, not the short way to where it ends:
            // a full turn passes through every heading.
            const int Device = C.Hand == EScriptHand::Left ? LeftController : RightController;
            const float StartYaw = Raw[Device].Rotation.Yaw;
            const int Steps = C.Frames > 0 ? C.Frames : std::max(1, int(std::ceil(std::fabs(C.Yaw) / GTurnStep)));
            for (int I = 1; I <= Steps; ++I)
            {
                Raw[Device].Rotation.Yaw = StartYaw + float(C.Yaw) * float(I) / float(Steps);
                Frame();
            }
            return SessionRanToEnd;
        }
        case EScriptOp::Press:
        case EScriptOp::Release:
        {
            // Pressing a held button (or releasing a free one) changes nothing, as on a real controller.
            const std::string Key = KeyFor(C.Name, false);
            FXRSystem& XR = FXRSystem::Get();
            if (C.Op == EScriptOp::Press)
                XR.PressKey(Key);
            else
                XR.ReleaseKey(Key);
            return SessionRanToEnd;
        }
        case EScriptOp::Axis:
            FXRSystem::Get().SetAxis(KeyFor(C.Name, true), float(C.Yaw));
            return SessionRanToEnd;
        case EScriptOp::Teleport:
            return Teleport(C);
        case EScriptOp::UntilStep:
        {
            const int Limit = C.Frames > 0 ? C.Frames : GDefaultUntilFrames;
            for (int I = 0; I < Limit && CurrentStep() != C.Step; ++I)
                Frame();
            if (CurrentStep() != C.Step)
                return Fail(C, "expected step " + std::to_string(C.Step) + " within " + std::to_string(Limit) + " frames, saw " +
                                   StepText(CurrentStep()));
            return SessionRanToEnd;
        }
        case EScriptOp::ExpectStep:
            if (CurrentStep() != C.Step)
                return Fail(C, "expected step " + std::to_string(C.Step) + ", saw " + StepText(CurrentStep()));
            Log.Emit("expect", Frames, Time(), {{"file", Script.File}, {"line", C.Line}, {"what", "step " + std::to_string(C.Step)}});
            return SessionRanToEnd;
        case EScriptOp::ExpectProperty:
            return Expect(C);
        case EScriptOp::Set:
            return Set(C);
        case EScriptOp::Call:
            return Call(C);
        case EScriptOp::Hmd:
        case EScriptOp::PlayArea:
            return SessionRanToEnd;
        }
        return SessionRanToEnd;
    }

    std::optional<int> CurrentStep() { return ReadTrainingStep(*World); }

    std::string KeyFor(const std::string& Name, bool bAxis)
    {
        const char* Prefix = DeviceName == "SteamVR" ? "Vive_" : DeviceName == "OculusHMD" ? "OculusTouch_" : "MotionController_";
        std::string First;
        auto Consider = [&](const std::string& Mapped, const std::string& Key) {
            if (FName(Mapped.c_str()) != FName(Name.c_str()))
                return false;
            if (First.empty())
                First = Key;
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

    int Resolve(const FScriptCommand& C, const FScriptRef& Ref, FResolvedRef& Out)
    {
        std::string Error;
        if (!ResolveScriptRef(Ref, C.Op, Lookup(), Out, Error))
            return Fail(C, Error);
        return SessionRanToEnd;
    }

    static FVector WorldLocation(UObject* Object)
    {
        if (USceneComponent* Scene = Cast<USceneComponent>(Object))
            return Scene->GetComponentLocation();
        if (AActor* Actor = Cast<AActor>(Object))
            return Actor->GetActorLocation();
        return FVector::ZeroVector;
    }

    // Whether Actor hangs on Carrier, directly or through what it is attached to.
    static bool RidesOn(const AActor* Actor, const AActor* Carrier)
    {
        for (const AActor* A = Actor ? Actor->GetAttachParentActor() : nullptr; A; A = A->GetAttachParentActor())
            if (A == Carrier)
                return true;
        return false;
    }

    int Reach(const FScriptCommand& C)
    {
        AActor* Hand = GetHand(C.Hand);
        USceneComponent* Controller = ReadComponent(Hand, "MotionController");
        USceneComponent* Tool = C.Op == EScriptOp::Reach ? ReadComponent(Hand, "GrabShpere") : nullptr;
        FResolvedRef Target, Held;
        if (int E = Resolve(C, C.Target, Target))
            return E;
        if (C.Op == EScriptOp::Bring)
        {
            if (int E = Resolve(C, C.Held, Held))
                return E;
            Tool = Cast<USceneComponent>(Held.Object);
            if (!Tool && Held.Actor)
                Tool = Cast<AActor>(Held.Actor)->GetRootComponent();
            // Only what rides on the hand moves with it; anything else would send the hand
            // off by the distance between two things it does not carry.
            if (!RidesOn(Cast<AActor>(Held.Actor), Hand))
            {
                const UObject* Holding = ReadProperty<UObject*>(Hand, "AttachedActor", nullptr);
                return Fail(C, "the " + std::string(C.Hand == EScriptHand::Left ? "left" : "right") + " hand does not hold '" +
                                   C.Held.Actor + "'; it holds " +
                                   (Holding ? "'" + Holding->GetName().ToStdString() + "'" : std::string("nothing")));
            }
        }
        if (!Controller || !Tool)
            return Fail(C, "the hand has no motion controller or grab sphere to move");
        const FVector Goal = WorldLocation(Target.Object) + FVector(float(C.Offset[0]), float(C.Offset[1]), float(C.Offset[2]));
        // The tool rides rigidly on the controller while only the position changes.
        const FVector WorldDelta = Goal - Tool->GetComponentLocation();
        const int Device = C.Hand == EScriptHand::Left ? LeftController : RightController;
        FPose Target2 = Raw[Device];
        FPose Tracking;
        float YawOffset = 0;
        TrackingPose(Device, Tracking, YawOffset);
        Target2.Position += FRotator(0, -YawOffset, 0).RotateVector(WorldToTrackingDelta(WorldDelta));
        Move(Device, Target2, C.Frames);
        return SessionRanToEnd;
    }

    int Teleport(const FScriptCommand& C);

    int Expect(const FScriptCommand& C)
    {
        FResolvedRef Ref;
        if (int E = Resolve(C, C.Target, Ref))
            return E;
        const FPropertyType* Type = Ref.Property->GetType();
        const void* Slot = Ref.Property->ContainerPtrToValuePtr(static_cast<const void*>(Ref.Object));
        const std::string Saw = ExportValueText(Type, Slot);
        const std::string What = C.Target.Text() + " " + CompareOpText(C.Compare) + " " + JoinValueTokens(Type, C.Values);
        bool bPass = false;
        if (NamesActors(Type))
        {
            // An actor gone since the script was checked is no longer the value.
            UObject* Wanted = nullptr;
            std::string Gone;
            const bool bSame = ResolveActorValue(Type, C.Values[0], Lookup(), Wanted, Gone) && Type->GetObject(Slot) == Wanted;
            bPass = C.Compare == ECompareOp::Equal ? bSame : !bSame;
        }
        else
        {
            FValueBuffer Wanted(Type);
            ImportValueText(Type, JoinValueTokens(Type, C.Values), Wanted.Get());
            TArray<double> A, B;
            if (ValueNumbers(Type, Slot, A) && ValueNumbers(Type, Wanted.Get(), B) && A.Num() == B.Num())
            {
                int Order = 0; // of the first differing number
                for (int32 I = 0; I < A.Num() && Order == 0; ++I)
                {
                    const double Tolerance = 1e-4 * std::max({1.0, std::fabs(A[I]), std::fabs(B[I])});
                    if (std::fabs(A[I] - B[I]) > Tolerance)
                        Order = A[I] < B[I] ? -1 : 1;
                }
                switch (C.Compare)
                {
                case ECompareOp::Equal: bPass = Order == 0; break;
                case ECompareOp::NotEqual: bPass = Order != 0; break;
                case ECompareOp::Less: bPass = Order < 0; break;
                case ECompareOp::LessEqual: bPass = Order <= 0; break;
                case ECompareOp::Greater: bPass = Order > 0; break;
                case ECompareOp::GreaterEqual: bPass = Order >= 0; break;
                }
            }
            else
            {
                const bool bSame = Saw == ExportValueText(Type, Wanted.Get());
                bPass = C.Compare == ECompareOp::Equal ? bSame : !bSame;
            }
        }
        if (!bPass)
            return Fail(C, "expected " + What + ", saw " + Saw);
        Log.Emit("expect", Frames, Time(), {{"file", Script.File}, {"line", C.Line}, {"what", What}});
        return SessionRanToEnd;
    }

    int Set(const FScriptCommand& C)
    {
        FResolvedRef Ref;
        if (int E = Resolve(C, C.Target, Ref))
            return E;
        // Written by name, as content writes, so the object hears of it (a size or a mesh takes effect).
        const FPropertyType* Type = Ref.Property->GetType();
        const FName Property = Ref.Property->GetFName();
        if (NamesActors(Type))
        {
            // The actor may be gone since the script was checked.
            UObject* Value = nullptr;
            std::string Error;
            if (!ResolveActorValue(Type, C.Values[0], Lookup(), Value, Error))
                return Fail(C, Error);
            SetPropertyValue(Ref.Object, Property, Value);
            return SessionRanToEnd;
        }
        std::string Text;
        FString Why;
        if (!ToEngineText(Type, JoinValueTokens(Type, C.Values), Text) ||
            !SetPropertyValueFromText(Ref.Object, Property, FString(Text.c_str()), &Why))
            return Fail(C, "cannot set " + C.Target.Text() + (Why.IsEmpty() ? std::string() : ": " + Why.ToStdString()));
        return SessionRanToEnd;
    }

    int Call(const FScriptCommand& C)
    {
        FResolvedRef Ref;
        if (int E = Resolve(C, C.Target, Ref))
            return E;
        std::string Error;
        if (!CheckScriptValues(C, Ref, Lookup(), Error))
            return Fail(C, Error);
        FParamBlock Block(Ref.Function);
        for (int32 I = 0; I < Ref.Function->NumParms(); ++I)
        {
            const FParamProperty* P = Ref.Function->GetParams()[I];
            void* Slot = P->ContainerPtrToValuePtr(Block.GetData());
            const std::string& Arg = C.Values[size_t(I)];
            if (NamesActors(P->GetType()))
            {
                UObject* Value = nullptr;
                ResolveActorValue(P->GetType(), Arg, Lookup(), Value, Error); // checked just above
                P->GetType()->SetObject(Slot, Value);
            }
            else
                ImportValueText(P->GetType(), Arg, Slot);
        }
        Ref.Object->ProcessEvent(Ref.Function, Block.GetData());
        return SessionRanToEnd;
    }

    void EmitSummary()
    {
        AActor* Pawn = World ? GetPawn() : nullptr;
        Summary.Step = CurrentStep();
        Summary.Score = ReadProperty<float>(Pawn, "Score", 0.0f);
        Summary.Errors = ReadProperty<int32>(Pawn, "Errors", 0);
        Summary.bIsFinished = ReadProperty<bool>(Pawn, "isFinished", false);
        Log.Emit("summary", Frames, Time(),
                 {{"step", Summary.Step ? FSessionLog::FEvent(*Summary.Step) : FSessionLog::FEvent()},
                  {"Score", Summary.Score},
                  {"Errors", Summary.Errors},
                  {"isFinished", Summary.bIsFinished},
                  {"frames", Frames},
                  {"rate", Options.Rate},
                  {"trainingSeconds", Time()},
                  {"wallSeconds", WallSeconds},
                  {"frameMeanUs", Summary.FrameCosts.Mean()},
                  {"frameP99Us", Summary.FrameCosts.Percentile(99)}});
    }

    const FRunOptions& Options;
    std::FILE* Err;
    FSessionSummary& Summary;
    const std::function<void(long long)>& OnFrame;
    FSessionLog Log;

    FTraineeScript Script;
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
    int32 LogSeen = 0;
    bool bEchoBefore = true;

    FPose Raw[3];
    long long Frames = 0;
    double WallSeconds = 0;
};
}

namespace
{
int FSessionRunner::Teleport(const FScriptCommand& C)
{
    AActor* Pawn = GetPawn();
    AActor* Hand = GetHand(C.Hand);
    USceneComponent* Arc = ReadComponent(Hand, "ArcDirection");
    USceneComponent* Cylinder = ReadComponent(Hand, "TeleportCylinder");
    if (!Pawn || !Arc || !Cylinder)
        return Fail(C, "the pawn or its hand has no teleport arc");
    const int Device = C.Hand == EScriptHand::Left ? LeftController : RightController;
    const bool bLeft = C.Hand == EScriptHand::Left;
    const std::string Action = bLeft ? "TeleportLeft" : "TeleportRight";
    const float Speed = ReadProperty<float>(Hand, "TeleportLaunchVelocity", 900.0f);
    const bool bRollToRotate = ReadProperty<bool>(Pawn, "bUseControllerRollToRotate", false);
    const float Facing = C.bHasYaw ? FRotator::NormalizeAxis(float(C.Yaw)) : FRotator::NormalizeAxis(Pawn->GetActorRotation().Yaw);
    const FVector Wanted(float(C.Vec[0]), float(C.Vec[1]), Pawn->GetActorLocation().Z);
    FVector Aim = Wanted;   // where the arc is aimed; corrected by where it actually lands

    // Turns the controller so that the aim arrow points along the solved throw.
    auto AimStep = [&](float MaxStep) {
        FRotator Direction;
        if (!SolveLaunchDirection(Arc->GetComponentLocation(), Aim, Speed, GGravity, Direction))
            Direction = FRotator(45.0f, (Aim - Arc->GetComponentLocation()).Rotation().Yaw, 0); // farthest throw
        const FRotator Current = Arc->GetForwardVector().Rotation();
        const float DPitch = FMath::Clamp(FRotator::NormalizeAxis(Direction.Pitch - Current.Pitch), -MaxStep, MaxStep);
        const float DYaw = FMath::Clamp(FRotator::NormalizeAxis(Direction.Yaw - Current.Yaw), -MaxStep, MaxStep);
        Raw[Device].Rotation.Pitch = FMath::Clamp(Raw[Device].Rotation.Pitch + DPitch, -89.0f, 89.0f);
        Raw[Device].Rotation.Yaw += DYaw;
        return std::max(std::fabs(DPitch), std::fabs(DYaw));
    };

    // 1. Point the controller at the spot, then hold the button.
    for (int I = 0; I < 120 && AimStep(GTurnStep) > 0.2f; ++I)
        Frame();
    const float RollAtPress = Raw[Device].Rotation.Roll;
    FXRSystem& XR = FXRSystem::Get();
    XR.PressKey(KeyFor(Action, false));
    Frame();

    // 2. Choose the facing (stick, or controller roll without a room-scale headset), and
    //    walk the landing point onto the spot.
    const std::string StickX = KeyFor(bLeft ? "MotionControllerThumbLeft_X" : "MotionControllerThumbRight_X", true);
    const std::string StickY = KeyFor(bLeft ? "MotionControllerThumbLeft_Y" : "MotionControllerThumbRight_Y", true);
    const float Turn = FRotator::NormalizeAxis(Facing - Pawn->GetActorRotation().Yaw);
    if (C.bHasYaw && !bRollToRotate)
    {
        XR.SetAxis(StickX, std::sin(FMath::DegreesToRadians(Turn)));
        XR.SetAxis(StickY, std::cos(FMath::DegreesToRadians(Turn)));
    }
    bool bLanded = false;
    FVector Landing;
    for (int I = 0; I < 240 && !bLanded; ++I)
    {
        if (C.bHasYaw && bRollToRotate)
        {
            const float Have = ReadProperty<FRotator>(Hand, "TeleportRotation", FRotator()).Yaw;
            const float Miss = FRotator::NormalizeAxis(Facing - Have);
            Raw[Device].Rotation.Roll += FMath::Clamp(Miss / 3.0f, -GTurnStep, GTurnStep);
        }
        const float Turning = AimStep(GTurnStep);
        Frame();
        if (!ReadProperty<bool>(Hand, "bIsValidTeleportDestination", false))
            continue;
        Landing = Cylinder->GetComponentLocation();
        const FVector Miss(Wanted.X - Landing.X, Wanted.Y - Landing.Y, 0);
        const float FacingMiss =
            std::fabs(FRotator::NormalizeAxis(Facing - ReadProperty<FRotator>(Hand, "TeleportRotation", FRotator()).Yaw));
        if (Miss.Size2D() < 1.0f && Turning < 0.2f && (!C.bHasYaw || FacingMiss < 0.5f))
            bLanded = true;
        else if (Turning < 0.2f)
            Aim = FVector(Aim.X + Miss.X, Aim.Y + Miss.Y, Landing.Z);
    }
    if (!bLanded)
    {
        XR.ReleaseKey(KeyFor(Action, false));
        Frame();
        const bool bValid = ReadProperty<bool>(Hand, "bIsValidTeleportDestination", false);
        return Fail(C, "could not land the " + std::string(bLeft ? "left" : "right") + " arc on (" + Fmt(Wanted.X) + ", " + Fmt(Wanted.Y) +
                           ")" + (bValid ? ", it lands at (" + Fmt(Landing.X) + ", " + Fmt(Landing.Y) + ")" : ": no valid destination"));
    }

    // 3. Let go and wait for the fade and the move.
    const FVector Before = Pawn->GetActorLocation();
    XR.ReleaseKey(KeyFor(Action, false));
    const int MaxWait = int(std::ceil(Options.Rate)) + 2;
    for (int I = 0; I < MaxWait && FVector::Dist(Pawn->GetActorLocation(), Before) < 0.01f; ++I)
        Frame();
    if (C.bHasYaw && !bRollToRotate)
    {
        XR.SetAxis(StickX, 0.0f);
        XR.SetAxis(StickY, 0.0f);
    }
    // The hand comes back level, as a trainee lowers the aim.
    FPose Rest = Raw[Device];
    Rest.Rotation = FRotator(0, Rest.Rotation.Yaw, RollAtPress);
    Move(Device, Rest, -1);
    return SessionRanToEnd;
}

}

int FSession::Run()
{
    FSessionRunner Runner(Options, Out, Err, Summary, OnFrame);
    return Runner.Run();
}

int RunCommand(int Argc, char** Argv)
{
    std::vector<std::string> Args(Argv, Argv + Argc);
    FRunOptions Options;
    std::string Error;
    if (!ParseRunOptions(Args, Options, Error))
    {
        std::fprintf(stderr, "pelmora run: %s\n%s", Error.c_str(), RunUsage());
        return SessionBadInput;
    }
    if (Options.bHelp)
    {
        std::fputs(RunUsage(), stdout);
        return SessionRanToEnd;
    }
    if (!FEngineLoop::PreInit())
    {
        std::fprintf(stderr, "pelmora run: the engine did not start\n");
        return SessionBadInput;
    }
    int Exit = SessionBadInput;
    {
        FSession Session(Options, stdout, stderr);
        Exit = Session.Run();
    }
    FEngineLoop::Exit();
    return Exit;
}
}
