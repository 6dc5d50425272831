// What both player pawns share: the camera rig under the VR origin, the head-height rule for
// devices that track from eye level, and the view reset button.
#include "PawnTestLevel.h"

#include "Scene/SceneComponent.h"
#include "VirtualReality/TP_VirtualRealityPawn_GamePad.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"
#include "World/World.h"
#include "XR/CameraComponent.h"
#include "XR/HeadMountedDisplayFunctionLibrary.h"

namespace
{
// Brings up a session with one of the two pawns on a bare level and confirms that the wanted pawn
// was possessed.
class FPawnRigTest : public FPawnLevelTest
{
protected:
    void Start(UClass* PawnClass, const std::string& Device)
    {
        FPawnLevelSetup Setup;
        // The pawn is picked through the game mode, not spawned directly: the motion pawn comes
        // with the project's mode, and the gamepad pawn needs the test mode. The class check at
        // the end catches a mode that hands out the wrong pawn.
        Setup.GameMode = PawnClass == ATP_VirtualRealityPawn_Motion::StaticClass() ? FString("TP_VRGameModeBaseCPP") : FString(GGamePadTestGameMode);
        Setup.Device = Device;
        // Off the world origin in X and Y, so a rig left at zero would show, and at height zero,
        // so the origin's Z is the lift itself.
        Setup.Start = FVector(100.0f, 50.0f, 0.0f);
        Setup.bFloor = false;
        StartPlay(Setup);
        ASSERT_EQ(Pawn->GetClass(), PawnClass);
    }
};

// The case tables keep these functions rather than class pointers, so a class is looked up only
// when its case runs.
UClass* MotionPawn() { return ATP_VirtualRealityPawn_Motion::StaticClass(); }
UClass* GamePadPawn() { return ATP_VirtualRealityPawn_GamePad::StaticClass(); }
} // namespace

TEST_F(FPawnRigTest, DeviceChoosesTheTrackingOriginAndEyeLevelLiftsTheOrigin)
{
    struct FCase
    {
        UClass* (*PawnClass)();
        const char* Device;
        EHMDTrackingOrigin::Type Origin;
        float Lift;
    };
    // Only SteamVR and OculusHMD, in whatever letter case, expect floor tracking and no lift. No
    // device, or one of another name, expects eye tracking and 180 units.
    const FCase Cases[] = {
        {&MotionPawn, "", EHMDTrackingOrigin::Eye, 180.0f},
        {&MotionPawn, "SteamVR", EHMDTrackingOrigin::Floor, 0.0f},
        {&MotionPawn, "OculusHMD", EHMDTrackingOrigin::Floor, 0.0f},
        {&MotionPawn, "steamvr", EHMDTrackingOrigin::Floor, 0.0f},     // names compare ignoring case
        {&MotionPawn, "OSVR", EHMDTrackingOrigin::Eye, 180.0f},        // a headset of another kind
        {&GamePadPawn, "", EHMDTrackingOrigin::Eye, 180.0f},
        {&GamePadPawn, "SteamVR", EHMDTrackingOrigin::Floor, 0.0f},
        {&GamePadPawn, "OculusHMD", EHMDTrackingOrigin::Floor, 0.0f},
        {&GamePadPawn, "OCULUSHMD", EHMDTrackingOrigin::Floor, 0.0f},
        {&GamePadPawn, "OSVR", EHMDTrackingOrigin::Eye, 180.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << *Case.PawnClass()->GetName() << " on '" << Case.Device << "'");
        // Start from the other origin so the pawn's choice shows.
        XR.SetTrackingOrigin(Case.Origin == EHMDTrackingOrigin::Eye ? EHMDTrackingOrigin::Floor : EHMDTrackingOrigin::Eye);
        // StartPlay does not reset the devices, so the opposite origin set above is still there
        // when the session starts.
        Start(Case.PawnClass(), Case.Device);
        EXPECT_EQ(UHeadMountedDisplayFunctionLibrary::GetTrackingOrigin(), Case.Origin);
        USceneComponent* Origin = Prop<USceneComponent*>(Pawn, "CameraBase");
        UCameraComponent* Camera = Prop<UCameraComponent*>(Pawn, "VRCamera");
        ASSERT_NE(Origin, nullptr);
        ASSERT_NE(Camera, nullptr);
        EXPECT_EQ(Origin->GetAttachParent(), Prop<USceneComponent*>(Pawn, "RootScene"));
        EXPECT_EQ(Camera->GetAttachParent(), Origin);
        // With OSVR the origin must stand at (100, 50, 180), with SteamVR at (100, 50, 0).
        ExpectNearVector(Origin->GetComponentLocation(), FVector(100.0f, 50.0f, Case.Lift));
        if (Case.PawnClass == &MotionPawn)
        {
            // Eye-level devices have no sticks to speak of: the wrist turns the facing.
            EXPECT_EQ(Prop<bool>(Pawn, "bUseControllerRollToRotate"), Case.Lift > 0.0f);
        }
        // Ends this session and resets the devices, so the next case inherits neither device nor
        // origin.
        StopPlay();
    }
}

TEST_F(FPawnRigTest, ResetButtonRecentresTheHeadset)
{
    struct FCase
    {
        UClass* (*PawnClass)();
        const char* Key;
    };
    const FCase Cases[] = {
        {&MotionPawn, "MotionController_Left_Shoulder"},
        {&MotionPawn, "Vive_Left_Menu_Click"},
        {&MotionPawn, "OculusTouch_Left_Menu_Click"},
        {&GamePadPawn, "Gamepad_Special_Right"},
        {&GamePadPawn, "MotionController_Left_Shoulder"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << *Case.PawnClass()->GetName() << " " << Case.Key);
        Start(Case.PawnClass(), "SteamVR");
        XR.SetHMDPose(FRotator(10.0f, 40.0f, 0.0f), FVector(20.0f, 30.0f, 170.0f));
        Frame();
        FRotator Rotation;
        FVector Position;
        UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(Rotation, Position);
        // Shows that the turned pose is in force before the press, so the zero yaw below can only
        // come from the reset.
        EXPECT_NEAR(Rotation.Yaw, 40.0f, 1e-3f);

        Press(Case.Key);
        // The press takes effect when the world ticks, so a frame must pass before the pose is
        // read again.
        Frame();
        UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(Rotation, Position);
        // Recentring clears heading and sideways offset but keeps tilt and height: yaw 40 becomes
        // 0, pitch stays 10, and (20, 30, 170) becomes (0, 0, 170).
        EXPECT_NEAR(Rotation.Yaw, 0.0f, 1e-3f);
        EXPECT_NEAR(Rotation.Pitch, 10.0f, 1e-3f);
        ExpectNearVector(Position, FVector(0.0f, 0.0f, 170.0f));
        Release(Case.Key);
        StopPlay();
    }
}
