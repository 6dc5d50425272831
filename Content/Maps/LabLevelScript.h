#pragma once

// The lab's level script: moves the training through the steps no class of the
// module sets (the start and the protective gear), as a level Blueprint would.

#include "CoreMinimal.h"
#include "Training/GX_LevelScriptActor.h"

#include <array>
#include <string_view>

class AActor;
class FProperty;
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

    // The gloves' touch reaction, bound to their touch box: a hand puts them on.
    UFUNCTION()
    void OnGlovesOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                              int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

private:
    // A step the gear moves on: From -> To once the gear's flag is set and the board has
    // given From's instruction. Resolved once, when play begins.
    struct FGearStep
    {
        int32 From = 0;
        int32 To = 0;
        AActor* ALabLevelScript_C::*Gear = nullptr; // one of the members above
        const FProperty* Flag = nullptr;            // its bool "worn" flag; null: logged, never read
        const std::array<std::string_view, 3>* Instruction = nullptr;
        bool bReported = false;                     // an unreadable flag is logged once
    };

    // The gear's flag; false when it cannot be read (logged once).
    bool IsWorn(FGearStep& Step);
    // The board shows the step's instruction and has finished saying it. Without a board
    // (logged when play begins) there is nothing to wait for.
    bool InstructionGiven(const FGearStep& Step) const;

    TArray<FGearStep> GearSteps;
    const FProperty* GlovesFlag = nullptr;

    AActor* Board = nullptr;
    std::array<UTextRenderComponent*, 3> BoardLines{};
    TArray<UAudioComponent*> BoardSounds;

    int32 FramesPlayed = 0; // counted up to the frame that starts the session
};
