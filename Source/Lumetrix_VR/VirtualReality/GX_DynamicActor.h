#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/TP_PickupCube.h"
#include "World/TimerManager.h"

// The base of the lab props a trainee can carry: grabs only from a hand, with the grip a
// prop prepared (a socket of the hand mesh) or where it was taken; remembers where it
// stood when play began and goes back there when asked, at once or after a delay.
UCLASS()
class LUMETRIX_VR_API AGX_DynamicActor : public ATP_PickupCube
{
    GENERATED_BODY(AGX_DynamicActor, ATP_PickupCube)
public:
    AGX_DynamicActor();
    ~AGX_DynamicActor() override;

    // 0 is the root component; anything else null.
    virtual USceneComponent* GetComponentByIndex(int32 Index) const;

    // Back to InitialTransform with physics off.
    UFUNCTION()
    virtual void ResetActorState();
    // (Re)starts the delayed reset; a delay of 0 or less starts none.
    void StartResetTimer(float Seconds);

    void Pickup_Implementation(USceneComponent* AttachTo) override;
    void Drop_Implementation() override;

    // True from a successful pickup to the next drop.
    bool bIsGrabbed = false;
    // The root's world transform when play began.
    FTransform InitialTransform = FTransform::Identity;
    FTimerHandle ResetTimerHandle;

protected:
    void BeginPlay() override;

    UPROPERTY(EditInstanceOnly)
    bool m_isPickable = true;
};
