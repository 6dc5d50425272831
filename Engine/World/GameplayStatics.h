#pragma once

#include "CoreMinimal.h"

class AActor;
class AGameModeBase;
class APawn;
class APlayerCameraManager;
class APlayerController;
class UGameInstance;
struct FPredictProjectilePathParams;
struct FPredictProjectilePathResult;

// Lookups through any object that lives in a world.
class UGameplayStatics : public UObject
{
    GENERATED_BODY(UGameplayStatics, UObject)

public:
    static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
    static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);
    static APlayerCameraManager* GetPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex);
    static AGameModeBase* GetGameMode(const UObject* WorldContextObject);
    static UGameInstance* GetGameInstance(const UObject* WorldContextObject);
    static AActor* FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform);

    // Flies a projectile under gravity from the start, tracing each step when
    // asked to; true when the path hit something (Physics/PredictProjectilePath.h).
    static bool PredictProjectilePath(const UObject* WorldContextObject, const FPredictProjectilePathParams& PredictParams,
        FPredictProjectilePathResult& PredictResult);
};
