#pragma once

#include "CoreMinimal.h"
#include "World/Actor.h"
#include "World/Pawn.h"
#include "World/PlayerController.h"

// Brings the player in when play starts: Login spawns the player controller, then the
// default pawn is spawned at the first player start of the level (at its location and
// yaw) and the controller possesses it.
class AGameModeBase : public AActor
{
    GENERATED_BODY(AGameModeBase, AActor)

public:
    AGameModeBase();

    UPROPERTY() TSubclassOf<APawn> DefaultPawnClass;
    UPROPERTY() TSubclassOf<APlayerController> PlayerControllerClass;

    virtual APlayerController* Login();
    virtual void PostLogin(APlayerController* NewPlayer);
    virtual void RestartPlayer(AController* NewPlayer);
    // The first APlayerStart in level order; null when the level has none.
    virtual AActor* FindPlayerStart(AController* Player);
    virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
    UClass* GetDefaultPawnClassForController(AController*) const { return DefaultPawnClass.Get(); }
};
