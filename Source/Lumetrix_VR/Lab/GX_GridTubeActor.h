#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "Physics/HitResult.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UPrimitiveComponent;
class UStaticMeshComponent;

// The plastic storage tube for grid boxes. Taken by a hand, it snaps into the metal tube or
// into the temporary dewar when it touches them; the grid-box tweezers holding the box put
// it in at the tube's lower end, where it is shown from then on.
UCLASS()
class LUMETRIX_VR_API AGX_GridTubeActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_GridTubeActor, AGX_DynamicActor)
public:
    AGX_GridTubeActor();
    ~AGX_GridTubeActor() override;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnTweezerOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                               int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // The grid box inside; hidden until the tweezers put it in.
    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* GridBox = nullptr;

    // The touch volume at the top.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* CapsuleComp = nullptr;

    // The lower end, where the grid box goes.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* CapsuleBodyComp = nullptr;
};
