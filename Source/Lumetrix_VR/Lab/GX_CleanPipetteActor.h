#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UPrimitiveComponent;
struct FHitResult;

// The cleanup copy of the pipette: a hand near its grip capsule prepares the grip; put into
// the pipette holder it sits there and counts as put away.
UCLASS()
class LUMETRIX_VR_API AGX_CleanPipetteActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_CleanPipetteActor, AGX_DynamicActor)
public:
    AGX_CleanPipetteActor();
    ~AGX_CleanPipetteActor() override;

    // Set once it has gone into the holder; never cleared.
    UPROPERTY(BlueprintReadWrite)
    bool bIsOnTable = false;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnPipetHandOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                 int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // The grip volume.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* HandcapsuleComp = nullptr;
};
