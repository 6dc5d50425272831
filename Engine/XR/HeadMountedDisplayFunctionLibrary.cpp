/*
 * Forwards each static call to the FXRSystem that Get returns and holds no state of its own.
 */
#include "XR/HeadMountedDisplayFunctionLibrary.h"

#include "XR/XRSystem.h"

bool UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled()
{
    return FXRSystem::Get().IsHMDEnabled();
}

FName UHeadMountedDisplayFunctionLibrary::GetHMDDeviceName()
{
    return FName(FXRSystem::Get().GetDeviceName().c_str());
}

void UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Type Origin)
{
    FXRSystem::Get().SetTrackingOrigin(Origin);
}

EHMDTrackingOrigin::Type UHeadMountedDisplayFunctionLibrary::GetTrackingOrigin()
{
    return FXRSystem::Get().GetTrackingOrigin();
}

void UHeadMountedDisplayFunctionLibrary::ResetOrientationAndPosition(float Yaw, EOrientPositionSelector::Type Options)
{
    FXRSystem::Get().ResetOrientationAndPosition(Yaw, Options);
}

void UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(FRotator& DeviceRotation, FVector& DevicePosition)
{
    // The success flag of GetHMDPose is dropped here, so a caller cannot tell a headset at the
    // origin from a missing one by the pose alone; IsHeadMountedDisplayEnabled answers that.
    FXRSystem::Get().GetHMDPose(DeviceRotation, DevicePosition);
}
