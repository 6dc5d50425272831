#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "Physics/HitResult.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UPrimitiveComponent;
class UStaticMeshComponent;

// The large grid-box tweezers. Their tips clamp them into the temporary dewar, which cools
// them; cooled, they take the grid box out of the workstation and drop it into a storage
// tube. The box they carry is their own mesh, shown while they hold it.
UCLASS()
class LUMETRIX_VR_API AGX_GridBoxTweezerActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_GridBoxTweezerActor, AGX_DynamicActor)
public:
    AGX_GridBoxTweezerActor();
    ~AGX_GridBoxTweezerActor() override;

    // Set by the temporary dewar's lower volume; never cleared.
    bool bIsCooled = false;
    // Set when they took the grid box from the workstation; never cleared.
    bool bHasGridBox = false;

    // The grid box in the tips; hidden until taken.
    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* tweezer_grid = nullptr;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnPointerOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                               int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // A small sphere at the tips.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* capsuleComp = nullptr;

    // A long capsule along the tweezers.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* tweezerMainCapsuleComp = nullptr;
};
