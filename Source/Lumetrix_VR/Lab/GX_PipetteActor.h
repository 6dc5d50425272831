#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UMaterial;
class UPrimitiveComponent;
class USphereComponent;
class UStaticMeshComponent;
struct FHitResult;

// The pipette: takes the sample from the tube rack with its tip and puts it on the grid the
// tweezers hold in the instrument; its grip capsule snaps it into its holder.
UCLASS()
class LUMETRIX_VR_API AGX_PipetteActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_PipetteActor, AGX_DynamicActor)
public:
    AGX_PipetteActor();
    ~AGX_PipetteActor() override;

    void Tick(float DeltaSeconds) override;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnPipetHandOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                 int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // The tip.
    UPROPERTY(VisibleAnywhere)
    USphereComponent* SphereComp = nullptr;

    // Content's to use; nothing here makes or reads it.
    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* OverlappedComp = nullptr;

    // The grip volume.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* HandcapsuleComp = nullptr;

    // Slot 4 of the pipette's mesh shows OnMaterial once the tip touched the grid, OffMaterial
    // once it took the sample; both empty unless content gives real ones.
    UPROPERTY(EditAnywhere)
    UMaterial* OnMaterial = nullptr;

    UPROPERTY(EditAnywhere)
    UMaterial* OffMaterial = nullptr;
};
