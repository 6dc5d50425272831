// A whole teleport of the motion-controller pawn on a small level with a nav mesh, driven through
// the controllers: aim, rumble on each change of validity, fade out, the move that puts the head
// over the destination marker, fade in.
#include "PawnTestLevel.h"

#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/TP_MotionController.h"
#include "VirtualReality/TP_VRGameModeBaseCPP.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"
#include "World/World.h"
#include "XR/CameraComponent.h"
#include "XR/PlayerCameraManager.h"

namespace
{
const char* const GLeftTeleport = "MotionController_Left_Thumbstick";
const char* const GRightTeleport = "MotionController_Right_Thumbstick";
const char* const GLeftUp = "MotionController_Left_Thumbstick_Y";
const char* const GLeftRight = "MotionController_Left_Thumbstick_X";

// Held at chest height, tilted down: the arc lands on the slab a little ahead. Tilted up, it
// flies past the slab's edge and finds nothing.
const FRotator GAimAtFloor(-45.0f, 0.0f, 0.0f);
const FRotator GAimAtSky(45.0f, 0.0f, 0.0f);
const FVector GHandAt(20.0f, -20.0f, 120.0f);

class FMotionTeleportTest : public FPawnLevelTest
{
protected:
    void Start(FVector Location = FVector::ZeroVector, float Yaw = 0.0f)
    {
        FPawnLevelSetup Setup;
        Setup.Device = "SteamVR";
        Setup.Start = Location;
        Setup.StartYaw = Yaw;
        StartPlay(Setup);
        Motion = Cast<ATP_VirtualRealityPawn_Motion>(Pawn);
        ASSERT_NE(Motion, nullptr);
        Left = Prop<ATP_MotionController*>(Motion, "LeftController");
        Right = Prop<ATP_MotionController*>(Motion, "RightController");
        ASSERT_NE(Left, nullptr);
        ASSERT_NE(Right, nullptr);
    }
    void Aim(EControllerHand Hand, const FRotator& Rotation) { XR.SetControllerPose(Hand, Rotation, GHandAt); }
    FVector Marker(ATP_MotionController* Hand) const { return Hand->GetTeleportCylinder()->GetComponentLocation(); }
    bool Teleporting() const { return Prop<bool>(Motion, "bIsTeleporting"); }

    ATP_VirtualRealityPawn_Motion* Motion = nullptr;
    ATP_MotionController* Left = nullptr;
    ATP_MotionController* Right = nullptr;
};
} // namespace

TEST_F(FMotionTeleportTest, AimReleaseFadeAndMoveThroughTheButtons)
{
    Start();
    XR.SetHMDPose(FRotator::ZeroRotator, FVector(0.0f, 50.0f, 170.0f));
    Aim(EControllerHand::Left, GAimAtFloor);
    Frame();
    EXPECT_EQ(RumbleCount(0.3f), 0);

    Press(GLeftTeleport);
    Frame();
    ASSERT_TRUE(Left->IsTeleporterActive());
    EXPECT_TRUE(Left->IsValidTeleportDestination());
    EXPECT_EQ(RumbleCount(0.3f), 1);
    Frame(3);
    EXPECT_EQ(RumbleCount(0.3f), 1);

    // Sweep to the sky and back: one rumble per change, none while it stays.
    Aim(EControllerHand::Left, GAimAtSky);
    Frame();
    EXPECT_FALSE(Left->IsValidTeleportDestination());
    EXPECT_EQ(RumbleCount(0.3f), 2);
    Frame(3);
    EXPECT_EQ(RumbleCount(0.3f), 2);
    Aim(EControllerHand::Left, GAimAtFloor);
    Frame();
    ASSERT_TRUE(Left->IsValidTeleportDestination());
    EXPECT_EQ(RumbleCount(0.3f), 3);

    const FVector Destination = Marker(Left);
    EXPECT_NEAR(Destination.Z, 0.0f, 1.0f);   // on the slab
    EXPECT_GT(Destination.X, GHandAt.X);        // ahead of the hand

    Release(GLeftTeleport);
    Frame();
    EXPECT_TRUE(Teleporting());
    ASSERT_EQ(FadeCount(), 1);
    ExpectFade(CameraManager()->GetFadeRecords()[0], 0.0f, 1.0f, 0.1f, true);
    ExpectNearVector(Motion->GetActorLocation(), FVector::ZeroVector);

    // A second press and release while the screen goes dark starts nothing new.
    Press(GLeftTeleport);
    Frame();
    Release(GLeftTeleport);
    Frame();
    EXPECT_EQ(FadeCount(), 1);

    // The move comes 0.1 s after the release: the timer set in that frame fires eight frames on.
    Frame(5);
    EXPECT_TRUE(Teleporting());
    ExpectNearVector(Motion->GetActorLocation(), FVector::ZeroVector);
    EXPECT_GT(CameraManager()->GetFadeAmount(), 0.8f);
    Frame();
    EXPECT_FALSE(Teleporting());
    EXPECT_FALSE(Left->IsTeleporterActive());
    // The head, 50 to the right of the tracking origin, stands over the marker.
    ExpectNearVector(Motion->GetActorLocation(), Destination - FVector(0.0f, 50.0f, 0.0f), 0.1f);
    EXPECT_NEAR(Motion->GetActorRotation().Yaw, 0.0f, 1e-3f);
    Frame();
    ExpectHeadOver(Destination);
    ASSERT_EQ(FadeCount(), 2);
    ExpectFade(CameraManager()->GetFadeRecords()[1], 1.0f, 0.0f, 0.2f, false);

    // The screen clears 0.2 s later; the other hand can teleport again.
    Frame(19);
    EXPECT_FALSE(CameraManager()->IsFading());
    EXPECT_EQ(FadeCount(), 2);
    Aim(EControllerHand::Right, GAimAtFloor);
    Press(GRightTeleport);
    Frame();
    ASSERT_TRUE(Right->IsValidTeleportDestination());
    Release(GRightTeleport);
    Frame();
    EXPECT_EQ(FadeCount(), 3);
    EXPECT_TRUE(Teleporting());
}

TEST_F(FMotionTeleportTest, TheHeadLandsOverTheMarkerWhateverTheFacing)
{
    struct FCase
    {
        FVector Head;
        float Up, Right;     // the left stick while aiming
        float Yaw;           // facing after the move
        FVector PawnFromMarker;
    };
    const FCase Cases[] = {
        {FVector(0.0f, 50.0f, 170.0f), 0.0f, 0.0f, 0.0f, FVector(0.0f, -50.0f, 0.0f)},
        {FVector(30.0f, 0.0f, 160.0f), 0.0f, 1.0f, 90.0f, FVector(0.0f, -30.0f, 0.0f)},
        {FVector(30.0f, 0.0f, 160.0f), 1.0f, 0.0f, 0.0f, FVector(-30.0f, 0.0f, 0.0f)},
        {FVector(30.0f, 0.0f, 160.0f), -1.0f, 0.0f, 180.0f, FVector(30.0f, 0.0f, 0.0f)},
        {FVector(0.0f, 0.0f, 160.0f), 0.0f, -1.0f, -90.0f, FVector::ZeroVector},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "head " << Case.Head << " stick " << Case.Up << ", " << Case.Right);
        Start();
        XR.SetHMDPose(FRotator::ZeroRotator, Case.Head);
        Aim(EControllerHand::Left, GAimAtFloor);
        Press(GLeftTeleport);
        Stick(GLeftUp, Case.Up);
        Stick(GLeftRight, Case.Right);
        Frame(2);
        ASSERT_TRUE(Left->IsValidTeleportDestination());
        const FVector Destination = Marker(Left);
        // The hand says the same before the move.
        FVector Where;
        FRotator Facing;
        Left->GetTeleportDestination(Where, Facing);
        ExpectNearVector(Where, Destination + Case.PawnFromMarker, 0.1f);

        Release(GLeftTeleport);
        Frame(9);
        ASSERT_FALSE(Teleporting());
        ExpectNearVector(Motion->GetActorLocation(), Destination + Case.PawnFromMarker, 0.1f);
        EXPECT_NEAR(FRotator::NormalizeAxis(Motion->GetActorRotation().Yaw - Case.Yaw), 0.0f, 0.01f);
        Frame();
        ExpectHeadOver(Destination);
        StopPlay();
    }
}

TEST_F(FMotionTeleportTest, AHandLostDuringTheFadeLeavesThePawnWhereItIsAndTheScreenClears)
{
    Start();
    Aim(EControllerHand::Left, GAimAtFloor);
    Press(GLeftTeleport);
    Frame();
    ASSERT_TRUE(Left->IsValidTeleportDestination());
    Release(GLeftTeleport);
    Frame();
    ASSERT_TRUE(Teleporting());
    Left->Destroy();
    Frame(8);
    EXPECT_EQ(Prop<ATP_MotionController*>(Motion, "LeftController"), nullptr);
    ExpectNearVector(Motion->GetActorLocation(), FVector::ZeroVector);
    EXPECT_FALSE(Teleporting());
    ASSERT_EQ(FadeCount(), 2);
    ExpectFade(CameraManager()->GetFadeRecords()[1], 1.0f, 0.0f, 0.2f, false);

    // The other hand still teleports, and the lost hand's buttons do nothing.
    Press(GLeftTeleport);
    Frame();
    Release(GLeftTeleport);
    Frame();
    EXPECT_EQ(FadeCount(), 2);
    Press("MotionController_Left_Grip1");
    Frame();
    Release("MotionController_Left_Grip1");
    Frame();
    Aim(EControllerHand::Right, GAimAtFloor);
    Press(GRightTeleport);
    Frame();
    ASSERT_TRUE(Right->IsValidTeleportDestination());
    const FVector Destination = Marker(Right);
    Release(GRightTeleport);
    Frame(9);
    ExpectNearVector(Motion->GetActorLocation(), Destination, 0.1f);
}

TEST_F(FMotionTeleportTest, WithoutACameraManagerTheTeleportGoesOnUnfaded)
{
    Start();
    CameraManager()->Destroy();
    Frame();
    ASSERT_EQ(CameraManager(), nullptr);
    Aim(EControllerHand::Left, GAimAtFloor);
    Press(GLeftTeleport);
    Frame();
    ASSERT_TRUE(Left->IsValidTeleportDestination());
    const FVector Destination = Marker(Left);
    Release(GLeftTeleport);
    Frame(9);
    EXPECT_FALSE(Teleporting());
    ExpectNearVector(Motion->GetActorLocation(), Destination, 0.1f);
}

TEST_F(FMotionTeleportTest, ContentStartsATeleportByNameAndWithoutAHandNothingHappens)
{
    struct FCase
    {
        const char* What;
        bool bWithHand;
        FRotator Aim;
        int32 Fades;
        bool bMoves;
    };
    const FCase Cases[] = {
        {"no hand", false, GAimAtFloor, 0, false},
        {"the hand aiming at the floor", true, GAimAtFloor, 2, true},
        {"the hand aiming at the sky", true, GAimAtSky, 0, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        Start();
        Aim(EControllerHand::Left, Case.Aim);
        Press(GLeftTeleport);
        Frame();
        const FVector Destination = Marker(Left);
        ATP_MotionController* const Hand = Case.bWithHand ? Left : nullptr;
        FString Error;
        ASSERT_TRUE(CallFunctionByName(Motion, "ExecuteTeleportation", &Error, Hand)) << *Error;
        Frame(9);
        EXPECT_EQ(FadeCount(), Case.Fades);
        EXPECT_FALSE(Teleporting());
        // A teleport, or a refusal for want of a destination, switches the teleporter off.
        EXPECT_EQ(Left->IsTeleporterActive(), !Case.bWithHand);
        ExpectNearVector(Motion->GetActorLocation(), Case.bMoves ? Destination : FVector::ZeroVector, 0.1f);
        Release(GLeftTeleport);
        Frame();
        StopPlay();
    }
}
