#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UBoxComponent;
class UPrimitiveComponent;
struct FHitResult;

// The cleanup copy of the petri dish: on the cart it notes that it is there. Its cover goes
// on at "UpperCoverSocket".
UCLASS()
class LUMETRIX_VR_API AGX_CleanPetridishActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_CleanPetridishActor, AGX_DynamicActor)
public:
    AGX_CleanPetridishActor();
    ~AGX_CleanPetridishActor() override;

    // Set by the first touch of the cart; never cleared.
    UPROPERTY(BlueprintReadWrite)
    bool bIsOnTable = false;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // The dish's touch box.
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* boxComp = nullptr;
};
