#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UPrimitiveComponent;
struct FHitResult;

// The cleanup copy of the temporary storage dewar: on the cart it notes that it is there.
UCLASS()
class LUMETRIX_VR_API AGX_CleanFreezingDewarActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_CleanFreezingDewarActor, AGX_DynamicActor)
public:
    AGX_CleanFreezingDewarActor();
    ~AGX_CleanFreezingDewarActor() override;

    // Set by the first touch of the cart; never cleared.
    UPROPERTY(BlueprintReadWrite)
    bool bIsOnTable = false;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
};
