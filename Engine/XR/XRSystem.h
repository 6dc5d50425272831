#pragma once

#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "XR/XRTypes.h"

#include <string>
#include <vector>

// One rumble as the trainee would feel it: a haptic-curve effect on one controller, or a
// dynamic force feedback on the gamepad-style motors.
struct FHapticRecord
{
    enum EKind : uint8 { Effect, ForceFeedback };
    EKind Kind = Effect;
    EControllerHand Hand = EControllerHand::AnyHand;   // effects only
    float Intensity = 0.0f;                            // effect scale or force-feedback intensity
    float Duration = 0.0f;                             // seconds
    bool bLoop = false;                                // effects only
    bool bLeftLarge = false, bLeftSmall = false, bRightLarge = false, bRightSmall = false;   // force feedback
    std::string EffectName;                            // effects only
    float WorldTime = 0.0f;                            // world seconds when it started
};

// The simulated headset runtime: what the SteamVR or Oculus plug-in would report. Tests and the
// runner drive it directly (device, poses, buttons); the engine reads it each frame.
// Poses are set in the device's raw space; readers get them in tracking space, that is after the
// last ResetOrientationAndPosition.
class FXRSystem
{
public:
    static FXRSystem& Get();

    // Back to the start state: no device, nothing tracked or held, no records.
    void Reset();

    // "" means no XR system; "SteamVR" and "OculusHMD" are the two back ends.
    void SetDevice(const std::string& Name, bool bHMDEnabled = true);
    const std::string& GetDeviceName() const { return DeviceName; }
    void SetHMDEnabled(bool bEnabled) { bHMDEnabled = bEnabled; }
    bool IsHMDEnabled() const { return !DeviceName.empty() && bHMDEnabled; }

    void SetTrackingOrigin(EHMDTrackingOrigin::Type Origin) { TrackingOrigin = Origin; }
    EHMDTrackingOrigin::Type GetTrackingOrigin() const { return TrackingOrigin; }

    void SetHMDPose(const FRotator& Orientation, const FVector& Position);
    // Tracking-space pose of the headset; false and zeros without an enabled headset.
    bool GetHMDPose(FRotator& OutOrientation, FVector& OutPosition) const;

    void SetControllerPose(EControllerHand Hand, const FRotator& Orientation, const FVector& Position);
    void SetControllerTracked(EControllerHand Hand, bool bTracked);
    // Tracking-space pose; false (outputs untouched) when no XR system runs or the controller
    // is not tracked. Only Left and Right exist.
    bool GetControllerPose(EControllerHand Hand, FRotator& OutOrientation, FVector& OutPosition) const;

    // Recentres tracking space on the headset: afterwards it reports yaw = Yaw (orientation) and
    // a zero horizontal position (position; with an eye-level origin the height as well, since
    // that origin is the eye point). Controllers move with the same correction.
    void ResetOrientationAndPosition(float Yaw, EOrientPositionSelector::Type Options);

    // SteamVR play-area corners in tracking space, as the room set-up stored them.
    void SetPlayArea(const std::vector<FVector>& Points) { PlayArea = Points; }
    // What the chaperone reports: the play area only while SteamVR runs with its headset enabled.
    std::vector<FVector> GetChaperoneBounds() const;

    void RecordHaptic(const FHapticRecord& Record) { Haptics.push_back(Record); }
    const std::vector<FHapticRecord>& GetHaptics() const { return Haptics; }
    void ClearHaptics() { Haptics.clear(); }

    // Buttons and sticks of the controllers and the gamepad, by key name (see KeyTable.h).
    // Presses and releases queue one event each (a press of a held key or a release of a free one
    // is ignored); the input layer takes the queue once per frame. Return false on an unknown key,
    // a button given an axis value or the reverse, or a value outside [-1, 1].
    bool PressKey(const std::string& Key);
    bool ReleaseKey(const std::string& Key);
    bool SetAxis(const std::string& Key, float Value);
    bool IsKeyDown(const std::string& Key) const;
    // A held button counts 1, an axis its value; 0 for anything else.
    float GetKeyValue(const std::string& Key) const;
    float GetKeyValue(const struct FKeyInfo* Key) const;

    struct FKeyEvent
    {
        std::string Key;   // as in the key table
        bool bPressed;
    };
    std::vector<FKeyEvent> TakeKeyEvents();

private:
    struct FPose
    {
        FRotator Orientation;
        FVector Position;
        bool bTracked = false;
    };
    FRotator ToTracking(const FRotator& R) const;
    FVector ToTracking(const FVector& P) const;
    const FPose* FindController(EControllerHand Hand) const;

    std::string DeviceName;
    bool bHMDEnabled = false;
    EHMDTrackingOrigin::Type TrackingOrigin = EHMDTrackingOrigin::Eye;
    FPose HMD;
    FPose Controllers[2];
    float BaseYaw = 0.0f;
    FVector BasePosition;
    std::vector<FVector> PlayArea;
    std::vector<FHapticRecord> Haptics;

    struct FKeyState
    {
        const char* Name;   // from the key table
        float Value;
    };
    std::vector<FKeyState> Keys;   // only keys that are down or off centre
    std::vector<FKeyEvent> PendingEvents;
};
