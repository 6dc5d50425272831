/*
 * Holds the grip state and two pose values that the hand's animation reads, written by the motion
 * controller on every tick through SetGripState.
 */
#include "VirtualReality/TP_HandAnimInstance.h"

IMPLEMENT_CLASS(UTP_HandAnimInstance, LUMETRIX_VR_PACKAGE)
void UTP_HandAnimInstance::RegisterReflection(TClassBuilder<UTP_HandAnimInstance>& C)
{
    REFLECT_PROPERTY(C, CurrentGripState, CPF_EditDefaultsOnly | CPF_BlueprintReadWrite, EAccess::Private);
    REFLECT_PROPERTY(C, HandGuestureParameters, CPF_EditDefaultsOnly | CPF_BlueprintReadWrite,
               EAccess::Private);
    REFLECT_FUNCTION(C, SetGripState, {"GripState", "HandGestureInput"}, FUNC_Public | FUNC_Final | FUNC_BlueprintCallable);
}

UTP_HandAnimInstance::UTP_HandAnimInstance()
{
    // Two entries must exist from the start, because SetGripState writes entries 0 and 1 by index.
    HandGuestureParameters = {0.0f, 1.0f};
}

void UTP_HandAnimInstance::SetGripState(EGrip_Code GripState, const TArray<float>& HandGestureInput)
{
    CurrentGripState = GripState;
    // {2.0, 1.0} is taken as it is; an array of one or three values gives {0.0, 1.0} instead, so a
    // partial pose is never mixed with the previous one.
    if (HandGestureInput.Num() == 2)
    {
        HandGuestureParameters[0] = HandGestureInput[0];
        HandGuestureParameters[1] = HandGestureInput[1];
    }
    else
    {
        HandGuestureParameters = {0.0f, 1.0f};
    }
}
