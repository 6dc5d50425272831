#include "VirtualReality/TP_HandAnimInstance.h"

IMPLEMENT_CLASS(UTP_HandAnimInstance, LUMETRIX_VR_PACKAGE)
void UTP_HandAnimInstance::RegisterReflection(TClassBuilder<UTP_HandAnimInstance>& C)
{
    C.Property("CurrentGripState", &ThisClass::CurrentGripState, CPF_EditDefaultsOnly | CPF_BlueprintReadWrite, EAccess::Private);
    C.Property("HandGuestureParameters", &ThisClass::HandGuestureParameters, CPF_EditDefaultsOnly | CPF_BlueprintReadWrite,
               EAccess::Private);
    C.Function("SetGripState", &ThisClass::SetGripState, {"GripState", "HandGestureInput"}, FUNC_Public | FUNC_Final | FUNC_BlueprintCallable);
}

UTP_HandAnimInstance::UTP_HandAnimInstance()
{
    HandGuestureParameters = {0.0f, 1.0f};
}

void UTP_HandAnimInstance::SetGripState(EGrip_Code GripState, const TArray<float>& HandGestureInput)
{
    CurrentGripState = GripState;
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
