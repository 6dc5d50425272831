#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "World/LevelScriptActor.h"

class UWorld;

// The level's script actor: holds the training step. Every reader and writer of the
// step fetches it from its world each time (FromWorld) and advances the step only
// by compare-and-set (AdvanceStatus), so no actor keeps a stale step or pointer.
UCLASS()
class LUMETRIX_VR_API AGX_LevelScriptActor : public ALevelScriptActor
{
    GENERATED_BODY(AGX_LevelScriptActor, ALevelScriptActor)
public:
    AGX_LevelScriptActor();
    ~AGX_LevelScriptActor() override;

    UPROPERTY(EditAnywhere)
    AActor* ACT = nullptr;

    UPROPERTY(BlueprintReadWrite)
    int32 Status = 40;

    UFUNCTION()
    int32 GetStatus();

    // Any value is taken as it is; content moves the step with it.
    UFUNCTION()
    void SetStatus(int32 i);

    // The world's level script actor when it is one of ours, else null.
    static AGX_LevelScriptActor* FromWorld(const UWorld* World);
    // Status := To when it equals From; false (and no write) otherwise or without one.
    static bool AdvanceStatus(const UWorld* World, int32 From, int32 To);

protected:
    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};
