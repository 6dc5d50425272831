#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "Physics/HitResult.h"
#include "VirtualReality/GX_StaticActor.h"

class UBoxComponent;
class UPrimitiveComponent;
class UStaticMeshComponent;

// The storage dewar on the floor, with its cap and two touch volumes. The metal tube and
// the cover snap into it ("MetalTube_Socket", "Cover_Socket"). Nothing here is bound: the
// touchable flag and the cap handler are there for the level's content.
UCLASS()
class LUMETRIX_VR_API AGX_GridDewarActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_GridDewarActor, AGX_StaticActor)
public:
    AGX_GridDewarActor();
    ~AGX_GridDewarActor() override;

    UFUNCTION()
    bool GetIsTouchable();
    UFUNCTION()
    void SetIsTouchable(bool B);
    // A hand turns the cap open, or closed again.
    UFUNCTION()
    void OnCapOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                           int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* GridDewarCap = nullptr;

    // The touch volume on the cap.
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* GridDewarCap_Collider = nullptr;

    // A volume near the top of the dewar.
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* GridDewar_Collider = nullptr;

    bool bIsTouchable = false;

private:
    // Whether the cap handler last turned the cap open. A pitch read back from the cap's
    // transform cannot say: it never reads above 90, so the open pose looks closed.
    bool bCapOpen = false;
};
