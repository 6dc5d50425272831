#pragma once

#include "CoreMinimal.h"
#include "Core/WeakObjectPtr.h"
#include "Lab/GX_AirTankActor.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/TP_InteractionInterface.h"

class AGX_EthaneTipActor;
class UAudioComponent;
class UCapsuleComponent;
class UParticleSystemComponent;
class UPrimitiveComponent;
class USceneComponent;
struct FHitResult;

// The ethane tank. A hand grips its large knob without taking the tank (the grab only
// starts the knob following the hand's twist), touches the small knob to open it, and
// puts the ethane tip back into its place on the tank.
UCLASS()
class LUMETRIX_VR_API AGX_EthaneTankActor : public AGX_AirTankActor, public ITP_InteractionInterface
{
    GENERATED_BODY(AGX_EthaneTankActor, AGX_AirTankActor)
public:
    AGX_EthaneTankActor();
    ~AGX_EthaneTankActor() override;

    void Tick(float DeltaSeconds) override;
    // 0 the body, 1 the large knob's zone, 2 the small knob's volume, 3 the tip's place.
    USceneComponent* GetComponentByIndex(int32 Index) const override;

    // The knob follows the gripping component's yaw from here on; nothing is attached.
    void Pickup_Implementation(USceneComponent* AttachTo) override;
    void Drop_Implementation() override;

    // A hand's grab sphere at the large knob's zone or at the small knob.
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    // An ethane tip at its place on the tank.
    UFUNCTION()
    void OnTipOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                           int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    // A hand leaving the large knob's zone lets go of the knob.
    UFUNCTION()
    void OnOverlapEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                      int32 OtherBodyIndex);

    // Content's; nothing here makes or uses it.
    UPROPERTY(VisibleAnywhere)
    UParticleSystemComponent* particle = nullptr;
    // The small knob was opened; stays raised.
    UPROPERTY(BlueprintReadWrite)
    bool Is_Second_Open = false;

    // What last gripped the knob, and the first tip that reached its place. Weak: either
    // may go while the tank stays, and then it is skipped.
    TWeakObjectPtr<USceneComponent> KnobGrabComponent;
    TWeakObjectPtr<AGX_EthaneTipActor> TipActor;

protected:
    // Where the tip rests on the tank.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* ethaneTipPosCollisionComp = nullptr;
    UPROPERTY(VisibleAnywhere)
    UAudioComponent* Hissing_Sound = nullptr;

    // Gripping component's yaw minus the knob's, taken at the grab.
    float GrabYawOffset = 0.0f;
    // Where the first pointer climbs while the large knob is open; set every frame.
    float PointerTargetYaw = 0.0f;
    // A grab sphere entered the large knob's zone and no hand has left it since.
    bool bHandAtFirstKnob = false;
    // Between the grip and its release (or the hand leaving the zone).
    bool bKnobGrabbed = false;
};
