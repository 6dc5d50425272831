#pragma once

#include "Animation/AnimInstance.h"
#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/Grip_Code.h"

// Animation state of a hand mesh: the grip state and the two pose values the hand animation reads.
UCLASS()
class LUMETRIX_VR_API UTP_HandAnimInstance : public UAnimInstance
{
    GENERATED_BODY(UTP_HandAnimInstance, UAnimInstance)
public:
    UTP_HandAnimInstance();

    // The state always; the two pose values when exactly two are given, else the rest pose {0.0, 1.0}.
    UFUNCTION(BlueprintCallable)
    void SetGripState(EGrip_Code GripState, const TArray<float>& HandGestureInput);

    EGrip_Code GetCurrentGripState() const { return CurrentGripState; }
    const TArray<float>& GetHandGuestureParameters() const { return HandGuestureParameters; }

private:
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    EGrip_Code CurrentGripState = EGrip_Code::Open;

    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    TArray<float> HandGuestureParameters;
};
