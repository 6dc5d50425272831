#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UAudioComponent;
class UBoxComponent;
class UPrimitiveComponent;
struct FHitResult;

// The goggles: put on when the trainee's own body touches their box (a hand holding
// them against the head does not count by itself). Putting them on chimes once, hides
// them and ends their overlaps.
UCLASS()
class LUMETRIX_VR_API AGX_LabGoggleActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_LabGoggleActor, AGX_DynamicActor)
public:
    AGX_LabGoggleActor();
    ~AGX_LabGoggleActor() override;

    UPROPERTY(BlueprintReadWrite)
    bool Is_Weard = false;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    UPROPERTY(VisibleAnywhere)
    UAudioComponent* SSoundSuccess = nullptr;

    UPROPERTY(VisibleAnywhere)
    UBoxComponent* BoxComp = nullptr;
};
