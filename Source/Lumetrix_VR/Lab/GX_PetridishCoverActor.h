#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UBoxComponent;
class UPrimitiveComponent;
struct FHitResult;

// The petri dish's cover: taking it off opens the training's grid steps; touching the dish
// with it snaps it back on and closes the dish, lifting it off opens the dish again.
UCLASS()
class LUMETRIX_VR_API AGX_PetridishCoverActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_PetridishCoverActor, AGX_DynamicActor)
public:
    AGX_PetridishCoverActor();
    ~AGX_PetridishCoverActor() override;

    void Tick(float DeltaSeconds) override;

    UFUNCTION()
    void OnHandOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                            int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnOverlapEnd(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* covercollisionComp = nullptr;
};
