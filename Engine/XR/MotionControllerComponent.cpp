/*
 * Copies the XR system's pose for one hand into the component's relative transform whenever the
 * tracked-component update reaches it.
 */
#include "XR/MotionControllerComponent.h"

#include "XR/TrackedComponentList.h"
#include "XR/XRSystem.h"

IMPLEMENT_CLASS(UMotionControllerComponent, "/Script/HeadMountedDisplay")
void UMotionControllerComponent::RegisterReflection(TClassBuilder<UMotionControllerComponent>& C)
{
    REFLECT_PROPERTY(C, Hand, CPF_EditAnywhere | CPF_BlueprintReadWrite);
}

IMPLEMENT_TRACKED_COMPONENT(UMotionControllerComponent, UpdateTracking)

void UMotionControllerComponent::UpdateTracking()
{
    FRotator Orientation;
    FVector Position;
    bTracked = FXRSystem::Get().GetControllerPose(Hand, Orientation, Position);
    // With no pose the transform is skipped, because Orientation and Position then hold nothing to
    // apply.
    if (bTracked)
        SetRelativeLocationAndRotation(Position, Orientation);
}
