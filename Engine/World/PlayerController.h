#pragma once

#include "CoreMinimal.h"
#include "World/Controller.h"

class APlayerCameraManager;

// The local player's controller. Its camera manager is made by the camera layer
// through SpawnPlayerCameraManagerHook when the controller is spawned.
class APlayerController : public AController
{
    GENERATED_BODY(APlayerController, AController)

public:
    APlayerController();

    APlayerCameraManager* PlayerCameraManager = nullptr;

    static void (*SpawnPlayerCameraManagerHook)(APlayerController* Controller);

    void PostInitializeComponents() override;

protected:
    void OnPossess(APawn* InPawn) override;
};
