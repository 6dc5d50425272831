#include "Runner/SessionObserver.h"

#include "Runner/ValueText.h"

#include "Audio/PlaybackLog.h"
#include "CoreMinimal.h"
#include "World/LevelScriptActor.h"
#include "World/Pawn.h"
#include "World/PlayerController.h"
#include "World/World.h"
#include "XR/PlayerCameraManager.h"
#include "XR/XRSystem.h"


namespace Runner
{
namespace
{
// Whether the value in Slot (of Property; none when null) reads as Known, without a copy
// where it is text.
bool ReadsAs(const FProperty* Property, const void* Slot, const FString& Known)
{
    if (!Property)
        return Known.IsEmpty();
    if (Property->GetType()->Kind == EPropertyKind::Text)
        return static_cast<const FText*>(Slot)->ToString().Equals(Known, ESearchCase::CaseSensitive);
    return Property->GetType()->ExportText(Slot).Equals(Known, ESearchCase::CaseSensitive);
}

// Not pending kill: destroyed actors leave the level at once.
AActor* Alive(AActor* Actor) { return Actor && !Actor->IsPendingKill() ? Actor : nullptr; }

std::string HandName(EControllerHand Hand)
{
    if (Hand == EControllerHand::Left || Hand == EControllerHand::Right)
        return Hand == EControllerHand::Left ? "left" : "right";
    return StaticEnum<EControllerHand>()->GetNameStringByValue(int64(Hand)).ToStdString();
}

FSessionLog::FEvent HapticFields(const FHapticRecord& R)
{
    FSessionLog::FEvent Fields;
    if (R.Kind == FHapticRecord::Effect)
    {
        std::string Effect = R.EffectName;
        if (const size_t Dot = Effect.rfind('.'); Dot != std::string::npos)
            Effect = Effect.substr(Dot + 1);
        Fields["kind"] = "effect";
        Fields["hand"] = HandName(R.Hand);
        Fields["intensity"] = FloatAsWritten(R.Intensity);
        Fields["duration"] = FloatAsWritten(R.Duration);
        Fields["loop"] = R.bLoop;
        Fields["effect"] = Effect;
        return Fields;
    }
    // Force feedback goes to the motors, not to one controller.
    std::vector<std::string> Motors;
    for (const auto& [bOn, Name] : {std::pair{R.bLeftLarge, "leftLarge"}, std::pair{R.bLeftSmall, "leftSmall"},
                                    std::pair{R.bRightLarge, "rightLarge"}, std::pair{R.bRightSmall, "rightSmall"}})
        if (bOn)
            Motors.push_back(Name);
    Fields["kind"] = "forceFeedback";
    Fields["intensity"] = FloatAsWritten(R.Intensity);
    Fields["duration"] = FloatAsWritten(R.Duration);
    Fields["motors"] = Motors;
    return Fields;
}
}

FSessionObserver::FSessionObserver(FSessionLog& InLog, UWorld& InWorld, const FActorLookup& FindActor)
    : Log(InLog), World(InWorld)
{
    if (UObject* Pawn = FindActor("Pawn"))
        PawnLocation = Cast<AActor>(Pawn)->GetActorLocation();
    SoundsSeen = size_t(GetPlaybackLog().GetRecords().Num());
    HapticsSeen = FXRSystem::Get().GetHaptics().size();
    ShownLines = BoardLines();
    if (const AActor* Script = World.GetLevelScriptActor())
    {
        const FProperty* Flag = Script->GetClass()->FindPropertyByName(FName("ProcedureComplete"));
        CompleteFlag = Flag && Flag->GetType() == TypeOf<bool>() ? Flag : nullptr;
    }
}

AActor* FSessionObserver::Board()
{
    // Actors spawned later join the end of the level, so a board that lives stays the first.
    if (AActor* Known = KnownBoard.Get())
        return Known;
    static UClass* const BoardClass = UClass::FindClass(FString("GX_TextActor"));
    for (AActor* Actor : World.GetActors())
    {
        if (!BoardClass || !Actor || Actor->IsPendingKill() || !Actor->IsA(BoardClass))
            continue;
        KnownBoard = Actor;
        return Actor;
    }
    return nullptr;
}

const std::vector<std::string>& FSessionObserver::BoardLines()
{
    AActor* Shown = Board();
    if (!Shown)
    {
        Lines.clear();
        return Lines;
    }
    // Each line is its text render's "Text" as text; empty without one.
    const FProperty* Properties[3];
    const void* Slots[3];
    bool bSame = Lines.size() == 3;
    for (int I = 0; I < 3; ++I)
    {
        const UObject* Render = BoardLine[I].Read(Shown, nullptr);
        Properties[I] = Render ? LineText.Find(*Render) : nullptr;
        Slots[I] = Properties[I] ? Properties[I]->ContainerPtrToValuePtr(static_cast<const void*>(Render)) : nullptr;
        bSame = bSame && ReadsAs(Properties[I], Slots[I], LineTexts[I]);
    }
    if (!bSame)
    {
        Lines.clear();
        for (int I = 0; I < 3; ++I)
        {
            LineTexts[I] = Properties[I] ? Properties[I]->GetType()->ExportText(Slots[I]) : FString();
            Lines.push_back(LineTexts[I].ToStdString());
        }
    }
    return Lines;
}

void FSessionObserver::EmitStep(const std::vector<std::string>& Lines)
{
    FSessionLog::FEvent Fields;
    Fields["from"] = PendingFrom ? nlohmann::ordered_json(*PendingFrom) : nlohmann::ordered_json();
    Fields["to"] = PendingTo;
    if (!Lines.empty())
        Fields["lines"] = Lines;
    Log.Emit("step", PendingFrame, PendingTime, Fields);
    bStepPending = false;
    ShownLines = Lines;
}

// The board rewrites its lines every frame; within a step they change when the step's
// own script moves on (the gloves after the welcome). Each change is printed once;
// lines that come with a step change are printed with the step.
void FSessionObserver::WatchBoard(long long Frame, double Time)
{
    const std::vector<std::string>& Lines = BoardLines();
    if (Lines == ShownLines)
        return;
    ShownLines = Lines;
    if (Lines.empty())
        return; // the board is gone: nothing to read
    Log.Emit("board", Frame, Time, {{"step", LastStep ? FSessionLog::FEvent(*LastStep) : FSessionLog::FEvent()}, {"lines", Lines}});
}

// Every rumble the trainee feels: a haptic effect on one controller, or force feedback
// on the motors when no headset is on.
void FSessionObserver::WatchHaptics(long long Frame, double Time)
{
    const std::vector<FHapticRecord>& Haptics = FXRSystem::Get().GetHaptics();
    for (; HapticsSeen < Haptics.size(); ++HapticsSeen)
        Log.Emit("haptic", Frame, Time, HapticFields(Haptics[HapticsSeen]));
}

APawn* FSessionObserver::PossessedPawn() const
{
    const APlayerController* Player = World.GetFirstPlayerController();
    return Player ? Player->GetPawn() : nullptr;
}

AActor* FSessionObserver::Hand(TPropertyReader<UObject*>& Controller)
{
    return Alive(Cast<AActor>(Controller.Read(PossessedPawn(), nullptr)));
}

void FSessionObserver::WatchHand(const AActor* Hand, const char* Side, std::string& Held, long long Frame, double Time)
{
    UObject* Attached = AttachedActor.Read(Hand, nullptr);
    const std::string Now = Attached ? Attached->GetName().ToStdString() : std::string();
    if (Now == Held)
        return;
    if (!Held.empty())
        Log.Emit("drop", Frame, Time, {{"hand", Side}, {"actor", Held}});
    if (!Now.empty())
        Log.Emit("grab", Frame, Time, {{"hand", Side}, {"actor", Now}});
    Held = Now;
}

// The level's script says when the whole procedure is done; printed once, at that frame.
void FSessionObserver::WatchCompletion(long long Frame, double Time)
{
    const AActor* Script = World.GetLevelScriptActor();
    if (!CompleteFlag || CompleteTime || !Script || !Script->IsA(CompleteFlag->GetOwnerClass()))
        return;
    if (!*static_cast<const bool*>(CompleteFlag->ContainerPtrToValuePtr(static_cast<const void*>(Script))))
        return;
    CompleteTime = Time;
    Log.Emit("complete", Frame, Time, {});
}

std::optional<int> ReadTrainingStep(const UWorld& World)
{
    static UClass* const TrainingScript = UClass::FindClass(FString("GX_LevelScriptActor"));
    static TPropertyReader<int32> Status("Status");
    const AActor* Script = World.GetLevelScriptActor();
    if (!Script || !TrainingScript || !Script->IsA(TrainingScript))
        return std::nullopt;
    return Status.Read(Script, 0);
}

std::string StepText(const std::optional<int>& Step)
{
    return Step ? "step " + std::to_string(*Step) : std::string("no training step (the level script is no GX_LevelScriptActor)");
}

void FSessionObserver::AfterFrame(long long Frame, double Time)
{
    // The board shows a new step's lines in the frame it sees it, which may be the
    // frame after the change; the step is printed once the board has had that frame.
    // A step left again in that frame is printed with what the board showed at its
    // change, not with its successor's lines.
    const std::optional<int> Step = ReadTrainingStep(World);
    const bool bChanged = Step && Step != LastStep;
    if (bStepPending && (bChanged || Frame > PendingFrame))
        EmitStep(bChanged ? PendingLines : BoardLines());
    if (bChanged)
    {
        PendingLines = BoardLines();
        bStepPending = true;
        PendingFrom = LastStep;
        PendingTo = *Step;
        PendingFrame = Frame;
        PendingTime = Time;
        LastStep = Step;
    }
    if (!bStepPending)
        WatchBoard(Frame, Time);

    const TArray<FPlaybackRecord>& Playback = GetPlaybackLog().GetRecords();
    for (; SoundsSeen < size_t(Playback.Num()); ++SoundsSeen)
    {
        const FPlaybackRecord& R = Playback[int32(SoundsSeen)];
        const bool bStart = R.Event == EPlaybackEvent::SoundPlay;
        // A stop of a cue that was not playing changes nothing the trainee hears.
        if (!bStart && !(R.Event == EPlaybackEvent::SoundStop && R.bWasRunning))
            continue;
        std::string Sound = R.AssetPath.ToStdString();
        if (const size_t Dot = Sound.rfind('.'); Dot != std::string::npos)
            Sound = Sound.substr(Dot + 1);
        Log.Emit("sound", Frame, Time,
                 {{"action", bStart ? "start" : "stop"}, {"actor", R.OwnerName.ToStdString()},
                  {"component", R.ComponentName.ToStdString()}, {"sound", Sound}});
    }

    if (APlayerController* Player = World.GetFirstPlayerController(); Player && Player->PlayerCameraManager)
    {
        const TArray<FCameraFadeRecord>& Fades = Player->PlayerCameraManager->GetFadeRecords();
        for (; FadesSeen < size_t(Fades.Num()); ++FadesSeen)
        {
            const FCameraFadeRecord& F = Fades[int32(FadesSeen)];
            Log.Emit("fade", Frame, Time, {{"from", F.FromAlpha}, {"to", F.ToAlpha}, {"duration", F.Duration}});
        }
    }

    WatchCompletion(Frame, Time);
    WatchHand(Hand(LeftController), "left", LeftHeld, Frame, Time);
    WatchHand(Hand(RightController), "right", RightHeld, Frame, Time);
    WatchHaptics(Frame, Time);

    if (const AActor* Trainee = Alive(PossessedPawn()))
    {
        const FVector Location = Trainee->GetActorLocation();
        if (PawnLocation && FVector::Dist(*PawnLocation, Location) > 0.01f)
            Log.Emit("teleport", Frame, Time,
                     {{"location", {Location.X, Location.Y, Location.Z}}, {"yaw", Trainee->GetActorRotation().Yaw}});
        PawnLocation = Location;
    }
}

void FSessionObserver::Flush()
{
    if (bStepPending)
        EmitStep(BoardLines());
}
}
