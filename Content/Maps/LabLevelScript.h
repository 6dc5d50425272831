#pragma once

// The lab's level script: moves the training through the steps no class of the
// module sets (the start and the protective gear), as a level Blueprint would.

#include "CoreMinimal.h"
#include "Training/GX_LevelScriptActor.h"

class AActor;
class UPrimitiveComponent;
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
    // Status := To when it is From, through the reflected property.
    bool Advance(int32 From, int32 To);

    int32 FramesPlayed = 0; // counted up to the frame that starts the session
};
