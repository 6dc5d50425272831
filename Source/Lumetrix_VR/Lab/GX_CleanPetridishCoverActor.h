#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UBoxComponent;
class UPrimitiveComponent;
struct FHitResult;

// The cleanup copy of the petri dish's cover: loose under physics until it touches the
// cleanup dish, which it then sits on. A hand near it prepares the grip.
UCLASS()
class LUMETRIX_VR_API AGX_CleanPetridishCoverActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_CleanPetridishCoverActor, AGX_DynamicActor)
public:
    AGX_CleanPetridishCoverActor();
    ~AGX_CleanPetridishCoverActor() override;

    UFUNCTION()
    void OnHandOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                            int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // The cover's touch box: the dish's and a hand's.
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* covercollisionComp = nullptr;
};
