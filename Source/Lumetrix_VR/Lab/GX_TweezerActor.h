#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UPrimitiveComponent;
class UStaticMeshComponent;
struct FHitResult;

// The fine tweezers that take the grid from the open petri dish and carry it to the
// instrument, where they clamp to the plunger. The grid is no actor: it is the dish's grid
// mesh hidden and the tweezers' own shown.
UCLASS()
class LUMETRIX_VR_API AGX_TweezerActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_TweezerActor, AGX_DynamicActor)
public:
    AGX_TweezerActor();
    ~AGX_TweezerActor() override;

    // Ticks only in a content class that switches ticking on.
    void Tick(float DeltaSeconds) override;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnTweezerBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                               int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    // The tweezers carry the grid; once taken it stays with them.
    bool bHasGrid = false;

    // The grid held in the tips; hidden until the grid is taken.
    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* tweezer_grid = nullptr;

protected:
    // The tips: they take the grid.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* capsuleComp = nullptr;

    // Along the tweezers: a hand's touch and the instrument's.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* tweezerMainCapsuleComp = nullptr;
};
