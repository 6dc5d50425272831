#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UPrimitiveComponent;
struct FHitResult;

// The dewar's cap. Taking it off is a step of its own; dropped on the floor it comes
// back above the dewar on the desk and falls from there.
UCLASS()
class LUMETRIX_VR_API AGX_NitrogenTankCapActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_NitrogenTankCapActor, AGX_DynamicActor)
public:
    AGX_NitrogenTankCapActor();
    ~AGX_NitrogenTankCapActor() override;

    void Tick(float DeltaSeconds) override;
    // Back to its fixed place above the dewar, upright, with physics on.
    void ResetActorState() override;

    // A hand touching the cap prepares the grip.
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    // Also what enters the dewar's mouth box.
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* CapsuleComp = nullptr;

protected:
    // Content's; nothing here reads or writes it.
    UPROPERTY(BlueprintReadWrite)
    bool Is_Attached = false;
};
