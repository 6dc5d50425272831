#pragma once

#include "CoreMinimal.h"
#include "World/Actor.h"

class APawn;

// Possesses at most one pawn; a pawn has at most one controller.
class AController : public AActor
{
    GENERATED_BODY(AController, AActor)

public:
    AController();

    // Takes InPawn from its former controller and lets go of the pawn held before.
    void Possess(APawn* InPawn);
    void UnPossess();
    APawn* GetPawn() const { return Pawn; }
    template <typename T>
    T* GetPawn() const { return Cast<T>(Pawn); }
    FRotator GetControlRotation() const { return ControlRotation; }
    void SetControlRotation(const FRotator& NewRotation) { ControlRotation = NewRotation; }

protected:
    virtual void OnPossess(APawn* InPawn);
    virtual void OnUnPossess();
    void Destroyed() override;

private:
    UPROPERTY() APawn* Pawn = nullptr;
    FRotator ControlRotation = FRotator::ZeroRotator;
};
