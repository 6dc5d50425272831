#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UBoxComponent;
class UPrimitiveComponent;
struct FHitResult;

// The cleanup copy of the sample tube rack: a hand near its box prepares the grip; on the
// cart it notes that it is there.
UCLASS()
class LUMETRIX_VR_API AGX_CleanLiquidSampleRack : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_CleanLiquidSampleRack, AGX_DynamicActor)
public:
    AGX_CleanLiquidSampleRack();
    ~AGX_CleanLiquidSampleRack() override;

    // Set by the first touch of the cart; never cleared.
    UPROPERTY(BlueprintReadWrite)
    bool bIsOnTable = false;

    UFUNCTION()
    void OnHandOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                            int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // The rack's touch box: the cart's and a hand's.
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* boxComp = nullptr;
};
