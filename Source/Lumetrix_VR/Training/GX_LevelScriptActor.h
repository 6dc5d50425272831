#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "World/LevelScriptActor.h"

#include <optional>

// The level's script actor: holds the training step. Every reader and writer of the
// step fetches it from its world each time (ReadStatus, FromWorld) and advances the
// step only by compare-and-set (AdvanceStatus), so no actor keeps a stale step or pointer.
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

    // WorldContext is the asker (an actor, or the world itself); without a world, or when
    // the world's level script actor is not one of ours, there is no step.
    // The world's level script actor when it is one of ours, else null.
    static AGX_LevelScriptActor* FromWorld(const UObject* WorldContext);
    // The step, read anew; empty without one, so no step test passes.
    static std::optional<int32> ReadStatus(const UObject* WorldContext);
    // Status := To when it equals From, in this one call; false (and no write) at any other
    // step or without one.
    static bool AdvanceStatus(const UObject* WorldContext, int32 From, int32 To);

protected:
    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};
