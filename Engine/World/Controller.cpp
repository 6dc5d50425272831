/*
 * Keeps the two pointers of a possession in step: Possess filters its input, OnPossess frees both
 * sides before linking them, and UnPossess undoes the link.
 */
#include "World/Controller.h"

#include "World/Pawn.h"

IMPLEMENT_CLASS(AController, "/Script/Engine")

void AController::RegisterReflection(TClassBuilder<AController>& C)
{
    REFLECT_PROPERTY(C, Pawn, CPF_None, EAccess::Private);
}

AController::AController() = default;

void AController::Possess(APawn* InPawn)
{
    if (!InPawn || InPawn->IsPendingKill() || InPawn == Pawn)
    {
        return;
    }
    OnPossess(InPawn);
}

void AController::UnPossess()
{
    if (Pawn)
    {
        OnUnPossess();
    }
}

void AController::OnPossess(APawn* InPawn)
{
    if (Pawn)
    {
        UnPossess();
    }
    if (AController* Former = InPawn->GetController())
    {
        Former->UnPossess();
    }
    Pawn = InPawn;
    InPawn->PossessedBy(this);
    SetControlRotation(InPawn->GetActorRotation());
}

void AController::OnUnPossess()
{
    APawn* Former = Pawn;
    // Cleared before the pawn is told, so an UnPossess made from inside UnPossessed finds no pawn
    // and stops.
    Pawn = nullptr;
    Former->UnPossessed();
}

void AController::Destroyed()
{
    UnPossess();
    Super::Destroyed();
}
