/*
 * Drives FXRSystem through its public setters and checks what the getters report: poses, chaperone
 * corners, key state and queued events. The fixture works on the shared singleton and resets it
 * around each test, so a test starts without a device and must call SetDevice before a pose can be
 * read. Poses go in as raw device values and come out in tracking space, so a recentring in
 * between changes the expected numbers. Key calls need no device.
 */
#include "XR/XRSystem.h"

#include <gtest/gtest.h>

namespace
{
class XRSystemTest : public ::testing::Test
{
protected:
    // State left in the singleton would otherwise carry over into whichever test runs next.
    void SetUp() override { XR.Reset(); }
    void TearDown() override { XR.Reset(); }
    FXRSystem& XR = FXRSystem::Get();
};

// Compares per axis with a tolerance, because recentred positions go through a float rotation and
// rarely come out exact.
void ExpectVector(const FVector& A, const FVector& B)
{
    EXPECT_NEAR(A.X, B.X, 1e-3f);
    EXPECT_NEAR(A.Y, B.Y, 1e-3f);
    EXPECT_NEAR(A.Z, B.Z, 1e-3f);
}
} // namespace

TEST_F(XRSystemTest, WithoutAHeadsetNothingIsTrackedOrReported)
{
    XR.SetHMDPose(FRotator(0, 30, 0), FVector(10, 20, 160));
    XR.SetControllerPose(EControllerHand::Left, FRotator(), FVector(1, 2, 3));
    XR.SetPlayArea({FVector(0, 0, 0), FVector(100, 0, 0), FVector(100, 100, 0), FVector(0, 100, 0)});
    // Non-zero start values prove that the failing GetHMDPose writes the zeros itself.
    FRotator R(1, 2, 3);
    FVector P(4, 5, 6);
    EXPECT_FALSE(XR.IsHMDEnabled());
    EXPECT_FALSE(XR.GetHMDPose(R, P));
    EXPECT_EQ(R, FRotator::ZeroRotator);
    EXPECT_EQ(P, FVector::ZeroVector);
    // The left pose was stored and marked tracked above; the empty device name is what hides it.
    EXPECT_FALSE(XR.GetControllerPose(EControllerHand::Left, R, P));
    EXPECT_TRUE(XR.GetChaperoneBounds().empty());
}

TEST_F(XRSystemTest, ChaperoneReportsThePlayAreaOnlyForAnEnabledSteamVRHeadset)
{
    const std::vector<FVector> Area = {FVector(-150, -125, 0), FVector(150, -125, 0), FVector(150, 125, 0), FVector(-150, 125, 0)};
    XR.SetPlayArea(Area);
    struct FCase { const char* Device; bool bEnabled; bool bReports; };
    // The last row enables a headset without a name: *C.Device is then the terminating zero, so
    // IsHMDEnabled is expected to be false despite the flag.
    for (const FCase& C : {FCase{"SteamVR", true, true}, FCase{"SteamVR", false, false},
                           FCase{"OculusHMD", true, false}, FCase{"", true, false}})
    {
        XR.SetDevice(C.Device, C.bEnabled);
        EXPECT_EQ(XR.GetChaperoneBounds().size(), C.bReports ? Area.size() : 0u) << C.Device << " " << C.bEnabled;
        EXPECT_EQ(XR.IsHMDEnabled(), C.bEnabled && *C.Device) << C.Device;
    }
}

TEST_F(XRSystemTest, ControllersAreTrackedOnlyOnceSeenAndUntilLost)
{
    XR.SetDevice("OculusHMD");
    FRotator R;
    FVector P;
    EXPECT_FALSE(XR.GetControllerPose(EControllerHand::Right, R, P));
    XR.SetControllerPose(EControllerHand::Right, FRotator(10, 20, 30), FVector(40, 5, 100));
    ASSERT_TRUE(XR.GetControllerPose(EControllerHand::Right, R, P));
    EXPECT_TRUE(R.Equals(FRotator(10, 20, 30), 1e-3f));
    ExpectVector(P, FVector(40, 5, 100));
    EXPECT_FALSE(XR.GetControllerPose(EControllerHand::Left, R, P));
    // AnyHand does not fall back to the right controller, although that one is tracked at this
    // point.
    EXPECT_FALSE(XR.GetControllerPose(EControllerHand::AnyHand, R, P));
    XR.SetControllerTracked(EControllerHand::Right, false);
    EXPECT_FALSE(XR.GetControllerPose(EControllerHand::Right, R, P));
}

TEST_F(XRSystemTest, ResetRecentresHeadAndControllersInTrackingSpace)
{
    XR.SetDevice("SteamVR");
    XR.SetTrackingOrigin(EHMDTrackingOrigin::Floor);
    XR.SetHMDPose(FRotator(10, 90, 0), FVector(100, 50, 160));
    // Controller 30 units in front of the head (the head looks along raw +Y).
    XR.SetControllerPose(EControllerHand::Left, FRotator(0, 90, 0), FVector(100, 80, 120));
    XR.SetPlayArea({FVector(100, 50, 0)});
    // Takes the head pose set above as the base: yaw 90, position (100, 50, 0). The controller's
    // raw offset from it is (0, 30, 120), which turned back by 90 degrees gives the (30, 0, 120)
    // expected below.
    XR.ResetOrientationAndPosition(0.0f, EOrientPositionSelector::OrientationAndPosition);

    FRotator R;
    FVector P;
    ASSERT_TRUE(XR.GetHMDPose(R, P));
    // Only yaw is recentred, so the head's pitch of 10 survives.
    EXPECT_TRUE(R.Equals(FRotator(10, 0, 0), 1e-3f)) << R;
    ExpectVector(P, FVector(0, 0, 160));   // floor origin keeps the height
    ASSERT_TRUE(XR.GetControllerPose(EControllerHand::Left, R, P));
    EXPECT_TRUE(R.Equals(FRotator(0, 0, 0), 1e-3f)) << R;
    ExpectVector(P, FVector(30, 0, 120));   // now straight ahead
    // ASSERT rather than EXPECT, since the next line indexes the first corner.
    ASSERT_EQ(XR.GetChaperoneBounds().size(), 1u);
    ExpectVector(XR.GetChaperoneBounds()[0], FVector(0, 0, 0));

    // Walking along raw +Y after the reset walks forward in tracking space.
    XR.SetHMDPose(FRotator(0, 90, 0), FVector(100, 60, 160));
    ASSERT_TRUE(XR.GetHMDPose(R, P));
    // Raw (100, 60, 160) minus the base is (0, 10, 160), which turns into (10, 0, 160).
    ExpectVector(P, FVector(10, 0, 160));

    // A second reset with a yaw keeps the head where it is and faces it along that yaw.
    XR.ResetOrientationAndPosition(45.0f, EOrientPositionSelector::OrientationAndPosition);
    // The base yaw is now 90 - 45 = 45, so raw yaw 90 reads as 45, and the base position has moved
    // to (100, 60, 0).
    ASSERT_TRUE(XR.GetHMDPose(R, P));
    EXPECT_NEAR(R.Yaw, 45.0f, 1e-3f);
    ExpectVector(P, FVector(0, 0, 160));
}

TEST_F(XRSystemTest, ResetOptionsAndTheEyeOrigin)
{
    XR.SetDevice("OculusHMD");
    XR.SetHMDPose(FRotator(0, -30, 0), FVector(20, 10, 5));
    FRotator R;
    FVector P;

    XR.SetTrackingOrigin(EHMDTrackingOrigin::Eye);
    // Position alone leaves the base yaw at 0, so the raw yaw of -30 still shows.
    XR.ResetOrientationAndPosition(0.0f, EOrientPositionSelector::Position);
    XR.GetHMDPose(R, P);
    EXPECT_NEAR(R.Yaw, -30.0f, 1e-3f);
    ExpectVector(P, FVector(0, 0, 0));   // the eye origin is the eye point: height too

    XR.SetHMDPose(FRotator(0, -30, 0), FVector(30, 10, 5));
    XR.ResetOrientationAndPosition(0.0f, EOrientPositionSelector::Orientation);
    XR.GetHMDPose(R, P);
    // The base yaw is now the head's own -30, which cancels out.
    EXPECT_NEAR(R.Yaw, 0.0f, 1e-3f);
    // Position base unchanged (20, 10, 5): offset (10, 0, 0) in raw space, seen from yaw -30.
    ExpectVector(P, FRotator(0, -30, 0).UnrotateVector(FVector(10, 0, 0)));
}

TEST_F(XRSystemTest, KeysQueueOneEventPerChangeAndCheckTheirKind)
{
    EXPECT_TRUE(XR.PressKey("MotionController_Left_Grip1"));
    EXPECT_TRUE(XR.PressKey("motioncontroller_left_grip1"));   // already held: ignored
    EXPECT_TRUE(XR.IsKeyDown("MotionController_Left_Grip1"));
    EXPECT_FLOAT_EQ(XR.GetKeyValue("MotionController_Left_Grip1"), 1.0f);
    EXPECT_TRUE(XR.ReleaseKey("MotionController_Left_Grip1"));
    EXPECT_TRUE(XR.ReleaseKey("MotionController_Left_Grip1"));  // not held: ignored
    EXPECT_TRUE(XR.PressKey("Gamepad_FaceButton_Bottom"));

    // The five accepted calls above leave three events, because the repeated press and the
    // repeated release queue nothing.
    const auto Events = XR.TakeKeyEvents();
    ASSERT_EQ(Events.size(), 3u);
    // Events carry the key table's spelling, whatever case the caller used.
    EXPECT_EQ(Events[0].Key, "MotionController_Left_Grip1");
    EXPECT_TRUE(Events[0].bPressed);
    EXPECT_FALSE(Events[1].bPressed);
    EXPECT_EQ(Events[2].Key, "Gamepad_FaceButton_Bottom");
    EXPECT_TRUE(XR.TakeKeyEvents().empty());

    EXPECT_FALSE(XR.PressKey("NoSuchKey"));
    EXPECT_FALSE(XR.PressKey("Gamepad_LeftX"));                    // an axis
    EXPECT_FALSE(XR.SetAxis("Gamepad_FaceButton_Top", 1.0f));      // a button
    EXPECT_FALSE(XR.SetAxis("Gamepad_LeftX", 1.5f));
    EXPECT_FALSE(XR.SetAxis("Gamepad_LeftX", std::nanf("")));
    EXPECT_TRUE(XR.SetAxis("Gamepad_LeftX", -0.25f));
    EXPECT_FLOAT_EQ(XR.GetKeyValue("gamepad_leftx"), -0.25f);
    // Centring the stick drops its entry from the held keys, and a missing entry reads as 0.
    EXPECT_TRUE(XR.SetAxis("Gamepad_LeftX", 0.0f));
    EXPECT_FLOAT_EQ(XR.GetKeyValue("Gamepad_LeftX"), 0.0f);
    EXPECT_TRUE(XR.TakeKeyEvents().empty());   // axes are polled, not queued
}
