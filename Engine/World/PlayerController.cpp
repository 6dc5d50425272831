/*
 * Adds to possession what a local player needs: the pawn's input setup after each takeover, and a
 * camera manager made through a hook once the controller's components are initialised.
 */
#include "World/PlayerController.h"

#include "World/Pawn.h"
#include "XR/PlayerCameraManager.h"

IMPLEMENT_CLASS(APlayerController, "/Script/Engine")

void APlayerController::RegisterReflection(TClassBuilder<APlayerController>& C)
{
    C.Config("Game");
    // Reflected so that a destroyed camera manager reads null instead of dangling.
    REFLECT_PROPERTY(C, PlayerCameraManager, CPF_BlueprintReadOnly, EAccess::Public);
}

void (*APlayerController::SpawnPlayerCameraManagerHook)(APlayerController*) = nullptr;

APlayerController::APlayerController() = default;

void APlayerController::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    if (SpawnPlayerCameraManagerHook && GetWorld())
    {
        SpawnPlayerCameraManagerHook(this);
    }
}

void APlayerController::OnPossess(APawn* InPawn)
{
    // Links first, so the pawn already knows its controller when its input is bound.
    Super::OnPossess(InPawn);
    InPawn->PawnClientRestart();
}
