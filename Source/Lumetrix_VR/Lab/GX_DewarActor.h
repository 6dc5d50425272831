#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UBoxComponent;
class UCapsuleComponent;
class UParticleSystemComponent;
class UPrimitiveComponent;
struct FHitResult;

// The small liquid-nitrogen dewar: picked up at its grip, poured into the workstation
// (which tells the dewar by its class), and capped again. Its mouth steams while the cap
// is off; the cap snaps on when it comes back to the mouth.
UCLASS()
class LUMETRIX_VR_API AGX_DewarActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_DewarActor, AGX_DynamicActor)
public:
    AGX_DewarActor();
    ~AGX_DewarActor() override;

    void Tick(float DeltaSeconds) override;

    // A hand at the grip prepares the grip.
    UFUNCTION()
    void OnHandOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                            int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    // The cap arrives at the mouth: it snaps on and the mouth stops steaming.
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    // The cap leaves the mouth: it steams again.
    UFUNCTION()
    void OnOverlapEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                      int32 OtherBodyIndex);

    UPROPERTY(VisibleAnywhere)
    UBoxComponent* BoxCompCap = nullptr;
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* HandcapsuleComp = nullptr;

protected:
    // Both may be null when their templates are missing.
    UPROPERTY(VisibleAnywhere)
    UParticleSystemComponent* FrozenFX = nullptr;
    UPROPERTY(VisibleAnywhere)
    UParticleSystemComponent* Waterfall = nullptr;

    // From the cap's snap until it leaves the mouth's box, so it is snapped on once.
    bool bCapAttached = false;
};
