#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"

class USceneComponent;

// The grab protocol between a hand and what it takes hold of.
UINTERFACE(MinimalAPI)
class UTP_InteractionInterface : public UInterface
{
    GENERATED_BODY(UTP_InteractionInterface, UInterface)
};

class LUMETRIX_VR_API ITP_InteractionInterface
{
public:
    // Events: call them through Execute_Pickup / Execute_Drop, never directly (that is fatal).
    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    void Pickup(USceneComponent* AttachTo);
    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    void Drop();

    // Native bodies; both do nothing unless the implementing class overrides them.
    virtual void Drop_Implementation();
    virtual void Pickup_Implementation(USceneComponent* AttachTo);

    // Runs O's reflected Pickup (a content override, else the native event), or, when O has
    // none, its native Pickup_Implementation. O must be valid and implement the interface.
    static void Execute_Pickup(UObject* O, USceneComponent* AttachTo);
    static void Execute_Drop(UObject* O);

    // Last, so the native bodies come first among the virtuals, then the destructor and the
    // accessor of the implementing object.
    GENERATED_INTERFACE_BODY(ITP_InteractionInterface, UTP_InteractionInterface)
};
