#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "Physics/HitResult.h"
#include "VirtualReality/GX_StaticActor.h"

class UCapsuleComponent;
class UParticleSystemComponent;
class UPrimitiveComponent;

// The temporary storage dewar on the bench. Nitrogen poured into its upper volume frosts
// it over for good; the grid-box tweezers that dip into its lower volume count as cooled.
// The tweezers clamp into it at "Tweezer_Socket", the storage tube at "Tube_Socket".
UCLASS()
class LUMETRIX_VR_API AGX_FreezingDewarActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_FreezingDewarActor, AGX_StaticActor)
public:
    AGX_FreezingDewarActor();
    ~AGX_FreezingDewarActor() override;

    UFUNCTION()
    void OnDewarOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                             int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnGBTweezerOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                 int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // The upper volume, which the nitrogen dewar reaches when pouring.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* capsuleComp = nullptr;

    // Frost shown once the dewar is filled; null without its particle asset.
    UPROPERTY(VisibleAnywhere)
    UParticleSystemComponent* P_Frozen = nullptr;
};
