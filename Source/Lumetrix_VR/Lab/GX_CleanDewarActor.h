#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UPrimitiveComponent;
class UStaticMeshComponent;
struct FHitResult;

// The cleanup copy of the liquid-nitrogen dewar: a hand near its grip capsule prepares the
// grip; on the cart it notes that it is there. Its cap goes on at "CapSocket".
UCLASS()
class LUMETRIX_VR_API AGX_CleanDewarActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_CleanDewarActor, AGX_DynamicActor)
public:
    AGX_CleanDewarActor();
    ~AGX_CleanDewarActor() override;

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
    // The grip volume.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* HandcapsuleComp = nullptr;

    // The cap shown on the dewar; null without the cap's mesh.
    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* CapComp = nullptr;
};
