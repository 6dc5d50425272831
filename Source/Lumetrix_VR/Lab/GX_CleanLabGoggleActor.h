#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UBoxComponent;
class UPrimitiveComponent;
struct FHitResult;

// The cleanup copy of the goggles: on the cart they note that they are there, in a flag
// content cannot read. Their box is content's: the class neither places it nor listens to it.
UCLASS()
class LUMETRIX_VR_API AGX_CleanLabGoggleActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_CleanLabGoggleActor, AGX_DynamicActor)
public:
    AGX_CleanLabGoggleActor();
    ~AGX_CleanLabGoggleActor() override;

    // Set by the first touch of the cart; never cleared. Not reflected.
    bool bIsOnTable = false;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // Attached to nothing and heard by nothing here.
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* BoxComp = nullptr;
};
