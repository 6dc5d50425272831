#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "Physics/HitResult.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UPrimitiveComponent;

// The metal holder tube that stands in the storage dewar and snaps back into it when it
// touches it. The storage tube goes into it at "GridTube_Socket".
UCLASS()
class LUMETRIX_VR_API AGX_GridMetalTubeActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_GridMetalTubeActor, AGX_DynamicActor)
public:
    AGX_GridMetalTubeActor();
    ~AGX_GridMetalTubeActor() override;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    // Bound by nothing; content may bind it.
    UFUNCTION()
    void OnHandOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                            int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // The touch volume at the top.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* CapsuleComp = nullptr;

    // A larger volume around the lower part, with no handler.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* CapsuleBodyComp = nullptr;
};
