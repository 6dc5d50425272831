#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UPrimitiveComponent;
struct FHitResult;

// The cleanup copy of the grid-box tweezers: a hand near them prepares the grip; on the cart
// they note that they are there.
UCLASS()
class LUMETRIX_VR_API AGX_CleanGridBoxTweezerActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_CleanGridBoxTweezerActor, AGX_DynamicActor)
public:
    AGX_CleanGridBoxTweezerActor();
    ~AGX_CleanGridBoxTweezerActor() override;

    // Set by the first touch of the cart; never cleared.
    UPROPERTY(BlueprintReadWrite)
    bool bIsOnTable = false;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnPointerOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                               int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // Along the tweezers: a hand's touch.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* tweezerMainCapsuleComp = nullptr;
};
