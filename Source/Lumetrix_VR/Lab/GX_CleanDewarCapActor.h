#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UPrimitiveComponent;
struct FHitResult;

// The cleanup copy of the dewar's cap: loose under physics until it touches the cleanup
// dewar, which it then sits on. Dropped on the floor it comes back and falls from there.
UCLASS()
class LUMETRIX_VR_API AGX_CleanDewarCapActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_CleanDewarCapActor, AGX_DynamicActor)
public:
    AGX_CleanDewarCapActor();
    ~AGX_CleanDewarCapActor() override;

    // Back to where play began, with physics on.
    void ResetActorState() override;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

protected:
    // What touches the dewar.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* CapsuleComp = nullptr;
};
