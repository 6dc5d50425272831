#pragma once

#include "CoreMinimal.h"
#include "World/Actor.h"

class AController;
class UInputComponent;

// An actor a controller can possess. A player controller gives its pawn an input
// component (made by the input layer) and lets the pawn bind it.
class APawn : public AActor
{
    GENERATED_BODY(APawn, AActor)

public:
    APawn();

    AController* GetController() const { return Controller; }
    template <typename T>
    T* GetController() const { return Cast<T>(Controller); }
    bool IsPlayerControlled() const;
    FRotator GetControlRotation() const;

    virtual void PossessedBy(AController* NewController);
    virtual void UnPossessed();
    // A player controller took the pawn: make its input component and let it bind.
    virtual void PawnClientRestart();
    virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
    UInputComponent* InputComponent = nullptr;

    // Set by the input layer: how a player's pawn gets (and loses) its input component.
    static UInputComponent* (*CreatePlayerInputComponentHook)(APawn* Pawn);
    static void (*DestroyPlayerInputComponentHook)(APawn* Pawn, UInputComponent* Component);

protected:
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

private:
    UPROPERTY() AController* Controller = nullptr;
};
