#pragma once

// The lab's level script: moves the training through the steps no class of the
// module sets (the start and the protective gear) and raises the workstation's flags
// that no class of the module raises, as a level Blueprint would, and runs the cleanup at
// the end.

#include "CoreMinimal.h"
#include "Training/GX_LevelScriptActor.h"

#include <array>
#include <string_view>

class AActor;
class FProperty;
class UMaterialInterface;
class UAudioComponent;
class UPrimitiveComponent;
class UTextRenderComponent;
struct FHitResult;

UCLASS()
class ALabLevelScript_C : public AGX_LevelScriptActor
{
    GENERATED_BODY(ALabLevelScript_C, AGX_LevelScriptActor)
public:
    ALabLevelScript_C();

    // The gear placed in the level (the first of each class), found when play begins.
    UPROPERTY(BlueprintReadWrite)
    AActor* Gloves = nullptr;
    UPROPERTY(BlueprintReadWrite)
    AActor* Coat = nullptr;
    UPROPERTY(BlueprintReadWrite)
    AActor* Goggles = nullptr;
    // The liquid-nitrogen bench: the desk the workstation is put on (the level's "Desk"), the
    // workstation, the ethane tank and its tip.
    UPROPERTY(BlueprintReadWrite)
    AActor* Desk = nullptr;
    UPROPERTY(BlueprintReadWrite)
    AActor* Workstation = nullptr;
    UPROPERTY(BlueprintReadWrite)
    AActor* EthaneTank = nullptr;
    UPROPERTY(BlueprintReadWrite)
    AActor* EthaneTip = nullptr;
    // The instrument's bench: the fine tweezers, which do not tick in the lab.
    UPROPERTY(BlueprintReadWrite)
    AActor* Tweezers = nullptr;
    // The fume hood the workstation goes back into at the end (the level's "Hood").
    UPROPERTY(BlueprintReadWrite)
    AActor* Hood = nullptr;

    // The gloves' touch reaction, bound to their touch box: a hand puts them on.
    UFUNCTION()
    void OnGlovesOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                              int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    // The cleanup at step 38: the copy highlighted now (none before it begins and once it is
    // done), how many copies are put away, and whether every one is.
    UPROPERTY(BlueprintReadOnly)
    AActor* Highlighted = nullptr;
    UPROPERTY(BlueprintReadOnly)
    int32 PutAway = 0;
    UPROPERTY(BlueprintReadOnly)
    bool ProcedureComplete = false;

    // The cleanup goggles' own flag is hidden from content, so content gives them a box of its
    // own: its touch of the cart puts them away.
    UFUNCTION()
    void OnCleanGogglesOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                    int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

private:
    using FInstruction = std::array<std::string_view, 3>;

    // A reflected property of one of the placed actors above (a flag, a part). Resolved once,
    // when play begins (null: logged then, never read); each later failure to reach it is
    // logged once, until it can be reached again.
    struct FActorProperty
    {
        AActor* ALabLevelScript_C::*On = nullptr;
        const FProperty* Property = nullptr;
        bool bReported = false;
    };

    // A step the gear moves on: From -> To once the gear's flag is set and the board has
    // given From's instruction.
    struct FGearStep
    {
        int32 From = 0;
        int32 To = 0;
        FActorProperty Worn; // the gear's bool "worn" flag
        const FInstruction* Instruction = nullptr;
    };

    // The actor the property is read on, when it is there and of the property's class;
    // otherwise logged once ("cannot Verb NAME: ...; Consequence") and null.
    UObject* Reach(FActorProperty& Value, const char* Verb, const FString& Consequence);
    // The flag's value; false when it cannot be read.
    bool ReadFlag(FActorProperty& Flag, const FString& Consequence);
    // Writes the flag when it differs; false when it cannot be written.
    bool WriteFlag(FActorProperty& Flag, bool bValue, const FString& Consequence);
    // The component the part names; null when it cannot be read or names none.
    UPrimitiveComponent* ReadPart(FActorProperty& Part, const FString& Consequence);

    // The board shows the instruction and has finished saying it. Without a board (logged
    // when play begins) there is nothing to wait for.
    bool InstructionGiven(const FInstruction* Instruction) const;

    // The workstation lies still on Furniture (the desk, the hood), held by nothing.
    bool WorkstationRestsOn(const AActor* Furniture) const;
    // Is_EthaneAdding follows the knobs and the tip: up while both knobs are open and the tip
    // is in the centre cup, down otherwise.
    void FollowEthaneFlow();

    // One device of the cleanup: its copy, the working device it takes the place of, and
    // what puts the copy away. Resolved once, when play begins.
    struct FCleanupDevice
    {
        AActor* Copy = nullptr;            // null: logged, the cleanup is never done
        AActor* Device = nullptr;          // null: nothing leaves for the copy
        const FProperty* OnTable = nullptr; // the copy's flag, when that puts it away
        AActor* Partner = nullptr;         // the copy it goes onto, when that puts it away
        bool bByBox = false;               // the goggles: content's own box on the cart
        bool bSimulates = false;           // the copy lies loose under physics once in play
    };

    // Takes the copies out of play until the cleanup and readies what content adds to them.
    void BeginCleanup();
    // At step 38: the copies come into play as their devices leave, then one is highlighted
    // at a time until each is put away.
    void TickCleanup(std::optional<int32> Step);
    void StartCleanup();
    bool IsPutAway(const FCleanupDevice& Device) const;
    void Highlight(AActor* Copy);

    TArray<FCleanupDevice> CleanupDevices;
    int32 CleanupNext = INDEX_NONE; // the device highlighted now; INDEX_NONE before the cleanup
    UClass* CartClass = nullptr;
    bool bCleanGogglesOnCart = false;
    UMaterialInterface* HighlightMaterial = nullptr;
    UAudioComponent* BoardChime = nullptr;

    TArray<FGearStep> GearSteps;
    const FProperty* GlovesFlag = nullptr;

    FActorProperty OnTable{&ALabLevelScript_C::Workstation};
    FActorProperty PutBack{&ALabLevelScript_C::Workstation};
    FActorProperty EthaneAdding{&ALabLevelScript_C::Workstation};
    FActorProperty CentreCup{&ALabLevelScript_C::Workstation};
    FActorProperty LargeKnobOpen{&ALabLevelScript_C::EthaneTank};
    FActorProperty SmallKnobOpen{&ALabLevelScript_C::EthaneTank};
    FActorProperty TipCapsule{&ALabLevelScript_C::EthaneTip};
    FActorProperty TweezerGrid{&ALabLevelScript_C::Tweezers};

    AActor* Board = nullptr;
    std::array<UTextRenderComponent*, 3> BoardLines{};
    TArray<UAudioComponent*> BoardSounds;

    int32 FramesPlayed = 0; // counted up to the frame that starts the session
    float ThankYouSince = -1.0f; // training time of the first frame at step 33; -1 at any other step
};
