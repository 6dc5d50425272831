#include "World/PlayerController.h"

#include "World/Pawn.h"

IMPLEMENT_CLASS(APlayerController, "/Script/Engine")

void APlayerController::RegisterReflection(TClassBuilder<APlayerController>& C)
{
    C.Config("Game");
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
    Super::OnPossess(InPawn);
    InPawn->PawnClientRestart();
}
