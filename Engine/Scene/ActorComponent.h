#pragma once

#include "CoreMinimal.h"
#include "Scene/SceneTypes.h"
#include "World/TickFunction.h"

class AActor;
class UWorld;

// A piece of an actor. Owned by the actor it was created in (its outer), registered
// with the actor's world while the actor is in play.
class UActorComponent : public UObject
{
    GENERATED_BODY(UActorComponent, UObject)

public:
    UActorComponent();

    AActor* GetOwner() const;
    UWorld* GetWorld() const override;
    void PostInitProperties() override;

    // Registration: a registered component takes part in the world (transform hooks,
    // overlaps, ticking). Components of a spawned actor register with it; components
    // made later with NewObject register by hand.
    void RegisterComponent();
    void UnregisterComponent();
    bool IsRegistered() const { return bRegistered; }

    // Activation: bAutoActivate components activate when they register.
    virtual void Activate(bool bReset = false);
    virtual void Deactivate();
    void SetActive(bool bNewActive, bool bReset = false);
    void SetAutoActivate(bool bNewAutoActivate) { bAutoActivate = bNewAutoActivate; }
    bool IsActive() const { return bIsActive; }

    virtual void BeginPlay();
    virtual void EndPlay(EEndPlayReason::Type EndPlayReason);
    bool HasBegunPlay() const { return bHasBegunPlay; }

    // Ticks right after its owner's Tick, in creation order.
    virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
    void SetComponentTickEnabled(bool bEnabled) { PrimaryComponentTick.SetTickFunctionEnable(bEnabled); }
    bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }

    // Removes the component from its owner and marks it for the collector. Children of
    // a scene component are detached where they stand unless promoted to its parent.
    virtual void DestroyComponent(bool bPromoteChildren = false);
    bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

    FActorComponentTickFunction PrimaryComponentTick;
    UPROPERTY() bool bAutoActivate = false;

protected:
    virtual void OnRegister();
    virtual void OnUnregister();
    virtual void OnComponentDestroyed(bool bDestroyingHierarchy);

private:
    friend class AActor;
    bool bRegistered = false;
    bool bIsActive = false;
    bool bHasBegunPlay = false;
    bool bIsBeingDestroyed = false;
};
