#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class APawn;
class UCapsuleComponent;
class UPrimitiveComponent;
struct FHitResult;

// The stylus: the instrument's screen buttons answer only to it. It prepares its own grip
// when a hand touches it, and may push the camera of a pawn content gives it.
UCLASS()
class LUMETRIX_VR_API AGX_PenActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_PenActor, AGX_DynamicActor)
public:
    AGX_PenActor();
    ~AGX_PenActor() override;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // The touch sphere at the stylus.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* Pointer_Collider = nullptr;

    // Nothing here assigns it; a motion pawn in it has its camera pushed on a hand's touch.
    UPROPERTY(VisibleAnywhere)
    APawn* MyPawn = nullptr;
};
