/*
 * Keeps the simulated headset's state in one process-wide object and converts it when it is read.
 * Setters store raw device poses, and the getters pass them through ToTracking, which applies the
 * base yaw and position that ResetOrientationAndPosition last took from the head. Because nothing
 * converted is stored, a reset takes effect at once for head, controllers and play area. Keys
 * follow a separate path: state changes update Keys, and button changes also append to
 * PendingEvents until TakeKeyEvents drains it.
 */
#include "XR/XRSystem.h"

#include "Math/Quat.h"
#include "XR/KeyTable.h"

#include <cmath>

FXRSystem& FXRSystem::Get()
{
    static FXRSystem System;
    return System;
}

void FXRSystem::Reset()
{
    *this = FXRSystem();
}

// Changes only the name and the flag: poses, the recentring base and held keys carry over to the
// new device.
void FXRSystem::SetDevice(const std::string& Name, bool bEnabled)
{
    DeviceName = Name;
    bHMDEnabled = bEnabled;
}

void FXRSystem::SetHMDPose(const FRotator& Orientation, const FVector& Position)
{
    HMD.Orientation = Orientation;
    HMD.Position = Position;
    HMD.bTracked = true;
}

bool FXRSystem::GetHMDPose(FRotator& OutOrientation, FVector& OutPosition) const
{
    if (!IsHMDEnabled())
    {
        OutOrientation = FRotator::ZeroRotator;
        OutPosition = FVector::ZeroVector;
        return false;
    }
    OutOrientation = ToTracking(HMD.Orientation);
    OutPosition = ToTracking(HMD.Position);
    return true;
}

void FXRSystem::SetControllerPose(EControllerHand Hand, const FRotator& Orientation, const FVector& Position)
{
    if (Hand != EControllerHand::Left && Hand != EControllerHand::Right)
        return;
    FPose& Pose = Controllers[Hand == EControllerHand::Left ? 0 : 1];
    Pose.Orientation = Orientation;
    Pose.Position = Position;
    Pose.bTracked = true;
}

// Losing a controller keeps its last pose, so setting bTracked again reports that pose until a new
// one arrives.
void FXRSystem::SetControllerTracked(EControllerHand Hand, bool bTracked)
{
    if (Hand == EControllerHand::Left || Hand == EControllerHand::Right)
        Controllers[Hand == EControllerHand::Left ? 0 : 1].bTracked = bTracked;
}

const FXRSystem::FPose* FXRSystem::FindController(EControllerHand Hand) const
{
    // Tests the name and not IsHMDEnabled, so controllers stay readable while the headset is
    // disabled.
    if (DeviceName.empty())
        return nullptr;
    if (Hand != EControllerHand::Left && Hand != EControllerHand::Right)
        return nullptr;
    const FPose& Pose = Controllers[Hand == EControllerHand::Left ? 0 : 1];
    return Pose.bTracked ? &Pose : nullptr;
}

bool FXRSystem::GetControllerPose(EControllerHand Hand, FRotator& OutOrientation, FVector& OutPosition) const
{
    const FPose* Pose = FindController(Hand);
    if (!Pose)
        return false;
    OutOrientation = ToTracking(Pose->Orientation);
    OutPosition = ToTracking(Pose->Position);
    return true;
}

FRotator FXRSystem::ToTracking(const FRotator& R) const
{
    // Skips the quaternion round trip, which could hand back the same rotation as different
    // angles.
    if (BaseYaw == 0.0f)
        return R;
    // The inverse yaw goes on the left so that it turns about the vertical axis and keeps pitch
    // and roll: (10, 90, 0) with base yaw 90 becomes (10, 0, 0).
    return (FRotator(0.0f, -BaseYaw, 0.0f).Quaternion() * R.Quaternion()).Rotator();
}

FVector FXRSystem::ToTracking(const FVector& P) const
{
    // Subtract first, then rotate: BasePosition is in raw space, so the other order would mix the
    // two spaces.
    return FRotator(0.0f, BaseYaw, 0.0f).UnrotateVector(P - BasePosition);
}

void FXRSystem::ResetOrientationAndPosition(float Yaw, EOrientPositionSelector::Type Options)
{
    // Computed from the raw yaw, so repeated resets do not add up. Raw -170 with Yaw 30 gives
    // -200, normalized to 160, and the head then reads -330, which is 30.
    if (Options != EOrientPositionSelector::Position)
        BaseYaw = FRotator::NormalizeAxis(HMD.Orientation.Yaw - Yaw);
    if (Options != EOrientPositionSelector::Orientation)
    {
        BasePosition = FVector(HMD.Position.X, HMD.Position.Y,
                               TrackingOrigin == EHMDTrackingOrigin::Eye ? HMD.Position.Z : 0.0f);
    }
}

std::vector<FVector> FXRSystem::GetChaperoneBounds() const
{
    if (DeviceName != "SteamVR" || !bHMDEnabled)
        return {};
    std::vector<FVector> Result;
    Result.reserve(PlayArea.size());
    for (const FVector& P : PlayArea)
        Result.push_back(ToTracking(P));
    return Result;
}

bool FXRSystem::PressKey(const std::string& Key)
{
    // The lookup supplies the table's own name pointer. Keys stores that pointer and the loops
    // compare it by address, so putting the caller's string there would break matching.
    const FKeyInfo* Info = FindKeyInfo(Key);
    if (!Info || Info->bIsAxis)
        return false;
    for (const FKeyState& State : Keys)
        if (State.Name == Info->Name)
            return true;   // already held: no second press
    Keys.push_back({Info->Name, 1.0f});
    PendingEvents.push_back({Info->Name, true});
    return true;
}

bool FXRSystem::ReleaseKey(const std::string& Key)
{
    const FKeyInfo* Info = FindKeyInfo(Key);
    if (!Info || Info->bIsAxis)
        return false;
    for (size_t i = 0; i < Keys.size(); ++i)
        if (Keys[i].Name == Info->Name)
        {
            // Erasing shifts the later entries, so the loop has to end here.
            Keys.erase(Keys.begin() + static_cast<std::ptrdiff_t>(i));
            PendingEvents.push_back({Info->Name, false});
            return true;
        }
    return true;   // not held: nothing to release
}

bool FXRSystem::SetAxis(const std::string& Key, float Value)
{
    const FKeyInfo* Info = FindKeyInfo(Key);
    // NaN fails both range comparisons and would slip through without the isfinite test.
    if (!Info || !Info->bIsAxis || !std::isfinite(Value) || Value < -1.0f || Value > 1.0f)
        return false;
    for (size_t i = 0; i < Keys.size(); ++i)
        if (Keys[i].Name == Info->Name)
        {
            // Keeps centred axes out of Keys, so the list holds only what is held or deflected.
            if (Value == 0.0f)
                Keys.erase(Keys.begin() + static_cast<std::ptrdiff_t>(i));
            else
                Keys[i].Value = Value;
            return true;
        }
    if (Value != 0.0f)
        Keys.push_back({Info->Name, Value});
    return true;
}

bool FXRSystem::IsKeyDown(const std::string& Key) const
{
    const FKeyInfo* Info = FindKeyInfo(Key);
    // A deflected axis has an entry in Keys too, but does not count as down.
    if (!Info || Info->bIsAxis)
        return false;
    for (const FKeyState& State : Keys)
        if (State.Name == Info->Name)
            return true;
    return false;
}

float FXRSystem::GetKeyValue(const std::string& Key) const
{
    return GetKeyValue(FindKeyInfo(Key));
}

float FXRSystem::GetKeyValue(const FKeyInfo* Info) const
{
    if (!Info)
        return 0.0f;
    for (const FKeyState& State : Keys)
        if (State.Name == Info->Name)
            return State.Value;
    return 0.0f;
}

std::vector<FXRSystem::FKeyEvent> FXRSystem::TakeKeyEvents()
{
    std::vector<FKeyEvent> Events;
    // Swapping with an empty vector hands over the events and clears the queue in one step; Keys
    // is untouched, so held buttons stay held.
    Events.swap(PendingEvents);
    return Events;
}
