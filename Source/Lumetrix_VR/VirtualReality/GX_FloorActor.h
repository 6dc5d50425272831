#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "Physics/HitResult.h"
#include "VirtualReality/GX_StaticActor.h"

class UPrimitiveComponent;

// The lab floor: whatever carryable prop touches its box goes back to its start place
// a few seconds later.
UCLASS()
class LUMETRIX_VR_API AGX_FloorActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_FloorActor, AGX_StaticActor)
public:
    AGX_FloorActor();
    ~AGX_FloorActor() override;

    // Seconds from a prop's touch to its reset.
    UPROPERTY(EditAnywhere)
    float teleportDynamicActorTimer = 3.0f;

    UFUNCTION()
    void OnComponentBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
};
