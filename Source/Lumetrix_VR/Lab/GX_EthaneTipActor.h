#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UAudioComponent;
class UCapsuleComponent;
class UParticleSystemComponent;
class UPrimitiveComponent;
struct FHitResult;

// The ethane dispensing tip: taken from the tank, put into the workstation's centre cup,
// and back onto the tank, where it snaps into its socket and rests from then on. It warns
// when it touches the cleanup cart while the ethane is handled.
UCLASS()
class LUMETRIX_VR_API AGX_EthaneTipActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_EthaneTipActor, AGX_DynamicActor)
public:
    AGX_EthaneTipActor();
    ~AGX_EthaneTipActor() override;

    void Tick(float DeltaSeconds) override;

    // Either capsule touching the cart, the tank's tip place or a hand.
    UFUNCTION()
    void OnActorBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                             int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    // The ethane leaving the tip; the tank switches it.
    UPROPERTY(VisibleAnywhere)
    UParticleSystemComponent* ethaneParticle = nullptr;
    // Along the tip: what the cup and the tank's tip place know the tip by.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* ethaneTipCollisionComp = nullptr;
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* ethaneTipCapsuleComp = nullptr;

protected:
    UPROPERTY(VisibleAnywhere)
    UAudioComponent* SSoundTipWarning = nullptr;

    // A warning is due; the next Tick plays it.
    bool bPlayTipWarning = false;
};
