/*
 * Declares the cover as a grabbable prop with one touch box, whose overlap handler does the
 * snapping.
 */
#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "Physics/HitResult.h"
#include "VirtualReality/GX_DynamicActor.h"

class UBoxComponent;
class UPrimitiveComponent;

// The storage dewar's cover: put onto the dewar it snaps into place at "Cover_Socket".
UCLASS()
class LUMETRIX_VR_API AGX_GridDewarCoverActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_GridDewarCoverActor, AGX_DynamicActor)
public:
    AGX_GridDewarCoverActor();
    ~AGX_GridDewarCoverActor() override;

    // The parameters must match the begin-overlap delegate this is bound to.
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // Stays null if the cover mesh fails to load, so test it before use.
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* BoxComp = nullptr;
};
