#pragma once

// Watches a running session from the outside, as a trainer at the screen would:
// the step and the board's lines through reflection, grabs and drops through the
// hands' reflected state, teleports through the pawn's place, and voice cues,
// chimes, fades and rumbles through the records the engine keeps. Prints each
// change once.

#include "Runner/ScriptBinding.h"
#include "Runner/SessionLog.h"
#include "Runner/ValueText.h"

#include "CoreMinimal.h"
#include "Core/WeakObjectPtr.h"

#include <optional>
#include <string>

class AActor;
class APawn;
class UWorld;

namespace Runner
{
// The training step of the world: its level script actor's Status, none when the level's
// script is no training script (the game's classes then skip the step as well).
std::optional<int> ReadTrainingStep(const UWorld& World);

// "step N", or what a level without a training step shows.
std::string StepText(const std::optional<int>& Step);

class FSessionObserver
{
public:
    FSessionObserver(FSessionLog& InLog, UWorld& InWorld, const FActorLookup& FindActor);

    void AfterFrame(long long Frame, double Time);
    // Prints what is still pending (a step change whose lines the board has not had a frame to show).
    void Flush();

    // The board's three lines as they stand; none without a board. They are rebuilt only
    // when one of its texts changed, since the board is read every frame.
    const std::vector<std::string>& BoardLines();

    // When the level's script said the procedure is complete (its ProcedureComplete became
    // true): the training seconds then. Whether the level's script can say so at all.
    std::optional<double> CompletedAt() const { return CompleteTime; }
    bool CanComplete() const { return CompleteFlag != nullptr; }

private:
    void EmitStep(const std::vector<std::string>& Lines);
    void WatchHand(const AActor* Hand, const char* Side, std::string& Held, long long Frame, double Time);
    void WatchHaptics(long long Frame, double Time);
    void WatchBoard(long long Frame, double Time);
    void WatchCompletion(long long Frame, double Time);
    // What the script calls "Pawn" (null or pending kill when gone) and "LeftHand",
    // "RightHand" (null when gone), found without names.
    APawn* PossessedPawn() const;
    AActor* Hand(TPropertyReader<UObject*>& Controller);
    // The first board of the level; kept while it lives, since the board is read every frame.
    AActor* Board();

    FSessionLog& Log;
    UWorld& World;
    TPropertyReader<UObject*> LeftController{"LeftController"};
    TPropertyReader<UObject*> RightController{"RightController"};
    TPropertyReader<UObject*> AttachedActor{"AttachedActor"};
    TPropertyReader<UObject*> BoardLine[3]{TPropertyReader<UObject*>("TextComp1"), TPropertyReader<UObject*>("TextComp2"),
                                            TPropertyReader<UObject*>("TextComp3")};
    TWeakObjectPtr<AActor> KnownBoard;
    TPropertyReader<FString> LineText{"Text"}; // found on each line's text render
    FString LineTexts[3];                      // as BoardLines last read them
    std::vector<std::string> Lines;

    std::optional<int> LastStep;
    bool bStepPending = false;
    std::optional<int> PendingFrom;
    int PendingTo = 0;
    long long PendingFrame = 0;
    double PendingTime = 0;
    std::vector<std::string> PendingLines;
    std::vector<std::string> ShownLines; // the board's lines as last printed

    std::string LeftHeld, RightHeld;
    std::optional<FVector> PawnLocation;
    size_t SoundsSeen = 0;
    size_t FadesSeen = 0;
    size_t HapticsSeen = 0;
    const FProperty* CompleteFlag = nullptr; // the level script's ProcedureComplete, when it has one
    std::optional<double> CompleteTime;
};
}
