/*
 * The pawn's half of a possession: it records its controller, builds an input component when a
 * player controller restarts it, and gives both up when released. The two hooks supply the
 * component; while they are unset, the pawn makes none.
 */
#include "World/Pawn.h"

#include "World/Controller.h"
#include "World/PlayerController.h"

IMPLEMENT_CLASS(APawn, "/Script/Engine")

void APawn::RegisterReflection(TClassBuilder<APawn>& C)
{
    C.Config("Game");
    REFLECT_PROPERTY(C, Controller, CPF_None, EAccess::Private);
}

UInputComponent* (*APawn::CreatePlayerInputComponentHook)(APawn*) = nullptr;
void (*APawn::DestroyPlayerInputComponentHook)(APawn*, UInputComponent*) = nullptr;

APawn::APawn() = default;

bool APawn::IsPlayerControlled() const
{
    return Cast<APlayerController>(Controller) != nullptr;
}

FRotator APawn::GetControlRotation() const
{
    return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

void APawn::PossessedBy(AController* NewController)
{
    Controller = NewController;
}

void APawn::UnPossessed()
{
    Controller = nullptr;
    if (InputComponent && DestroyPlayerInputComponentHook)
    {
        DestroyPlayerInputComponentHook(this, InputComponent);
    }
    // Dropped even without a destroy hook, so the next player possession builds a new component.
    InputComponent = nullptr;
}

void APawn::PawnClientRestart()
{
    if (!InputComponent && CreatePlayerInputComponentHook)
    {
        InputComponent = CreatePlayerInputComponentHook(this);
        if (InputComponent)
        {
            SetupPlayerInputComponent(InputComponent);
        }
    }
}

void APawn::SetupPlayerInputComponent(UInputComponent*)
{
}

void APawn::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    // Only destruction releases the controller here; when play ends for another reason the link
    // stays.
    if (Controller && EndPlayReason == EEndPlayReason::Destroyed)
    {
        Controller->UnPossess();
    }
    Super::EndPlay(EndPlayReason);
}
