#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UPrimitiveComponent;
struct FHitResult;

// The cleanup copy of the grid tweezers: a hand near them prepares the grip; on the cart
// they note that they are there.
UCLASS()
class LUMETRIX_VR_API AGX_CleanTweezerActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_CleanTweezerActor, AGX_DynamicActor)
public:
    AGX_CleanTweezerActor();
    ~AGX_CleanTweezerActor() override;

    // Set by the first touch of the cart; never cleared.
    UPROPERTY(BlueprintReadWrite)
    bool bIsOnTable = false;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnTweezerBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                               int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // Along the tweezers: a hand's touch.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* tweezerMainCapsuleComp = nullptr;
};
