#pragma once

#include "CoreMinimal.h"
#include "XR/XRTypes.h"

// What game code asks of the headset runtime (the simulated XR system, XRSystem.h).
class UHeadMountedDisplayFunctionLibrary
{
public:
    static bool IsHeadMountedDisplayEnabled();
    // "SteamVR" or "OculusHMD"; NAME_None without an XR system.
    static FName GetHMDDeviceName();
    static void SetTrackingOrigin(EHMDTrackingOrigin::Type Origin);
    static EHMDTrackingOrigin::Type GetTrackingOrigin();
    static void ResetOrientationAndPosition(float Yaw = 0.0f,
                                            EOrientPositionSelector::Type Options = EOrientPositionSelector::OrientationAndPosition);
    // The headset's pose in tracking space; zero rotation and position without an enabled headset.
    static void GetOrientationAndPosition(FRotator& DeviceRotation, FVector& DevicePosition);
};
