/*
 * Copies the headset's tracked pose into the camera's relative transform, for cameras that are
 * locked to the headset.
 */
#include "XR/CameraComponent.h"

#include "XR/TrackedComponentList.h"
#include "XR/XRSystem.h"

IMPLEMENT_CLASS(UCameraComponent, "/Script/Engine")
void UCameraComponent::RegisterReflection(TClassBuilder<UCameraComponent>& C)
{
    REFLECT_PROPERTY(C, FieldOfView, CPF_EditAnywhere | CPF_BlueprintReadWrite);
    REFLECT_PROPERTY(C, bLockToHmd, CPF_EditAnywhere | CPF_BlueprintReadWrite);
}

IMPLEMENT_TRACKED_COMPONENT(UCameraComponent, UpdateFromHMD)

void UCameraComponent::UpdateFromHMD()
{
    FRotator Orientation;
    FVector Position;
    // The lock is tested first, so an unlocked camera asks for no pose. When GetHMDPose returns
    // false, this update leaves the transform as it was.
    if (bLockToHmd && FXRSystem::Get().GetHMDPose(Orientation, Position))
        SetRelativeLocationAndRotation(Position, Orientation);
}
