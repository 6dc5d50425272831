#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_StaticActor.h"

class UPrimitiveComponent;
struct FHitResult;

// The lab coat: the first touch of a hand puts it on. It then hides and reports no
// more touches; its body stays where it was and still blocks.
UCLASS()
class LUMETRIX_VR_API AGX_LabCoatActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_LabCoatActor, AGX_StaticActor)
public:
    AGX_LabCoatActor();
    ~AGX_LabCoatActor() override;

    UPROPERTY(BlueprintReadWrite)
    bool Is_Weard_Coat = false;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
};
