// The hand's teleport aid apart from the arc: the play-area outline sized from the chaperone,
// the destination that puts the head over the marker, activation and the outline following
// the head.
#include "VirtualReality/Tests/HandTestTypes.h"

#include "Physics/StaticMeshComponent.h"
#include "Scene/SplineComponent.h"
#include "Scene/SplineMeshComponent.h"
#include "XR/MotionControllerComponent.h"

namespace
{
using FTeleportAidTest = FHandTest;

// A play area SideX by SideY around the origin, turned by Yaw degrees.
std::vector<FVector> Rectangle(float SideX, float SideY, float Yaw = 0.0f)
{
    // Half sides keep the rectangle centred on the origin: 300 by 250 gives corners at X -150 and
    // 150 and Y -125 and 125. The corners run round the edge, so neighbours in the list share a
    // side.
    const float X = SideX * 0.5f, Y = SideY * 0.5f;
    std::vector<FVector> Corners = {FVector(-X, -Y, 0), FVector(X, -Y, 0), FVector(X, Y, 0), FVector(-X, Y, 0)};
    for (FVector& Corner : Corners)
    {
        // Turning about Z keeps the side lengths, so the turned case expects the same scale of 300
        // by 250 and differs only in yaw.
        Corner = FRotator(0.0f, Yaw, 0.0f).RotateVector(Corner);
    }
    return Corners;
}

// Each case runs the whole life of one hand: start of play, activation, then switching off. Room
// scale must hold for the outline's size, its turn and whether it shows with the marker.
TEST_F(FTeleportAidTest, ChaperoneDecidesRoomScaleAndTheOutline)
{
    struct FCase
    {
        const char* Name;
        const char* Device;
        bool bHMDEnabled;
        std::vector<FVector> PlayArea;
        bool bRoomScale;
        FVector OutlineScale;
        float OutlineYaw = 0.0f;   // the rectangle's turn, which the outline takes
    };
    // The outline's X and Y scale are the play area's sides in cm, with Z at 70 in room scale;
    // otherwise the scale stays 1. The sizes close to 100 pin the tolerance: 0.005 over still
    // counts as the default, 0.02 over does not.
    const FCase Cases[] = {
        {"100.005 x 100.0 is the default", "SteamVR", true, Rectangle(100.005f, 100.0f), false, FVector(1.0f)},
        {"100 x 100 is the default", "SteamVR", true, Rectangle(100.0f, 100.0f), false, FVector(1.0f)},
        {"300 x 250 is room scale", "SteamVR", true, Rectangle(300.0f, 250.0f), true, FVector(300, 250, 70)},
        {"300 x 250 turned by 30", "SteamVR", true, Rectangle(300.0f, 250.0f, 30.0f), true, FVector(300, 250, 70), 30.0f},
        {"100.02 x 100 is room scale", "SteamVR", true, Rectangle(100.02f, 100.0f), true, FVector(100.02f, 100, 70)},
        {"Oculus reports no play area", "OculusHMD", true, Rectangle(300.0f, 250.0f), false, FVector(1.0f)},
        {"SteamVR with its headset off reports none", "SteamVR", false, Rectangle(300.0f, 250.0f), false, FVector(1.0f)},
        {"no headset at all", "", false, Rectangle(300.0f, 250.0f), false, FVector(1.0f)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The headset and play area are set before the hand is spawned and play starts, so the
        // hand finds them in place when it sizes its outline.
        FXRSystem::Get().SetDevice(Case.Device, Case.bHMDEnabled);
        FXRSystem::Get().SetPlayArea(Case.PlayArea);
        ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
        StartPlay();
        EXPECT_EQ(Hand->IsRoomScale(), Case.bRoomScale);
        EXPECT_VEC_NEAR(Hand->GetRoomScaleMesh()->GetComponentScale(), Case.OutlineScale, 1e-3f);
        EXPECT_TRUE(Hand->GetRoomScaleMesh()->GetComponentRotation().Equals(FRotator(0.0f, Case.OutlineYaw, 0.0f), 1e-2f))
            << Hand->GetRoomScaleMesh()->GetComponentRotation();
        // All four parts must be hidden before the first activation, the outline included, even
        // when it has already been sized.
        for (UStaticMeshComponent* Part : {Hand->GetTeleportCylinder(), Hand->GetRing(), Hand->GetArrow(), Hand->GetRoomScaleMesh()})
        {
            EXPECT_FALSE(Part->IsVisible()) << *Part->GetName();
        }

        // The outline shows with the marker only in room scale.
        Hand->ActivateTeleporter();
        EXPECT_TRUE(Hand->IsTeleporterActive());
        EXPECT_TRUE(Hand->GetTeleportCylinder()->IsVisible());
        EXPECT_TRUE(Hand->GetRing()->IsVisible());
        EXPECT_TRUE(Hand->GetArrow()->IsVisible());
        EXPECT_EQ(Hand->GetRoomScaleMesh()->IsVisible(), Case.bRoomScale);

        Hand->DisableTeleporter();
        EXPECT_FALSE(Hand->IsTeleporterActive());
        // The arc's end point joins the list here, as switching off has to hide it together with
        // the marker.
        for (UStaticMeshComponent* Part :
             {Hand->GetTeleportCylinder(), Hand->GetRing(), Hand->GetArrow(), Hand->GetRoomScaleMesh(), Hand->GetArcEndPoint()})
        {
            EXPECT_FALSE(Part->IsVisible()) << *Part->GetName();
        }
        Restart();
    }
}

// The head's horizontal offset is turned by the chosen facing and taken away from the marker. Head
// (30, 0) turned by 90 becomes (0, 30), so marker (200, 100) gives (200, 70); head (0, 50) becomes
// (-50, 0) and gives (250, 100). The head's height plays no part, and without a headset nothing is
// taken away.
TEST_F(FTeleportAidTest, DestinationPutsTheHeadOverTheMarker)
{
    struct FCase
    {
        const char* Name;
        const char* Device;
        FVector Head;
        FRotator Facing;
        FVector Expected;   // with the marker at (200, 100, 0)
    };
    const FCase Cases[] = {
        {"head 30 ahead, facing turned by 90", "SteamVR", FVector(30, 0, 160), FRotator(0, 90, 0), FVector(200, 70, 0)},
        {"head 30 ahead, facing straight", "OculusHMD", FVector(30, 0, 160), FRotator(0, 0, 0), FVector(170, 100, 0)},
        {"head 50 right, facing turned by 90", "SteamVR", FVector(0, 50, 170), FRotator(0, 90, 0), FVector(250, 100, 0)},
        {"no headset: the marker itself", "", FVector(30, 0, 160), FRotator(0, 90, 0), FVector(200, 100, 0)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FXRSystem::Get().SetDevice(Case.Device, true);
        FXRSystem::Get().SetHMDPose(FRotator::ZeroRotator, Case.Head);
        ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
        StartPlay();
        FString Error;
        ASSERT_TRUE(SetPropertyValue(Hand, "TeleportRotation", Case.Facing, &Error)) << *Error;
        // No frame runs between this and the call below, so the marker is still here when the
        // destination is worked out.
        Hand->GetTeleportCylinder()->SetWorldLocation(FVector(200, 100, 0));

        // As the pawn and content ask for it: through the reflected call.
        UFunction* Function = Hand->FindFunction("GetTeleportDestination");
        ASSERT_NE(Function, nullptr);
        // Holds the call's parameters as the function declares them. The results are read back by
        // name afterwards, so MyLocation and MyRotation must keep their names.
        FParamBlock Block(Function);
        Hand->ProcessEvent(Function, Block.GetData());
        FVector Location;
        FRotator Rotation;
        ASSERT_TRUE(Block.Get("MyLocation", Location, &Error)) << *Error;
        ASSERT_TRUE(Block.Get("MyRotation", Rotation, &Error)) << *Error;
        EXPECT_VEC_NEAR(Location, Case.Expected, 1e-3f);
        EXPECT_TRUE(Rotation.Equals(Case.Facing, 1e-4f));
        Restart();
    }
}

// With the head at (30, 40) and yaw 90, undoing that yaw gives (40, -30), the outline's relative
// place. The facing of 30 is used alone for the outline, while the arrow adds the head's yaw: 30 +
// 90 = 120.
TEST_F(FTeleportAidTest, OutlineAndFacingArrowFollowTheHead)
{
    FXRSystem::Get().SetDevice("SteamVR", true);
    FXRSystem::Get().SetPlayArea(Rectangle(300.0f, 250.0f));
    FXRSystem::Get().SetHMDPose(FRotator(0, 90, 0), FVector(30, 40, 160));
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    StartPlay();
    ASSERT_TRUE(SetPropertyValue(Hand, "TeleportRotation", FRotator(0, 30, 0)));
    // A frame with the teleporter off comes first, to show that the outline does not follow the
    // head while hidden.
    Frames(1);
    // Not shown: the outline is left alone.
    EXPECT_VEC_NEAR(Hand->GetRoomScaleMesh()->RelativeLocation, FVector::ZeroVector, 1e-4f);

    Hand->ActivateTeleporter();
    // The outline and arrow are read only after a frame has run with the teleporter active.
    Frames(1);
    // The head's horizontal offset (30, 40) seen from its own yaw of 90.
    EXPECT_VEC_NEAR(Hand->GetRoomScaleMesh()->RelativeLocation, FVector(40, -30, 0), 1e-3f);
    // The arrow faces the chosen facing turned by the head's yaw; the outline the facing alone.
    EXPECT_TRUE(Hand->GetArrow()->GetComponentRotation().Equals(FRotator(0, 120, 0), 1e-3f)) << Hand->GetArrow()->GetComponentRotation();
    EXPECT_TRUE(Hand->GetRoomScaleMesh()->GetComponentRotation().Equals(FRotator(0, 30, 0), 1e-3f))
        << Hand->GetRoomScaleMesh()->GetComponentRotation();
}

TEST_F(FTeleportAidTest, ActivationCapturesTheControllerAndSurvivesASecondPress)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Left, FVector(0, 0, 100));
    StartPlay();
    // Turned after play starts and before activation, so the value checked below can only be the
    // rotation at the moment of the press.
    Hand->SetActorRotation(FRotator(-20, 30, 0));
    Hand->ActivateTeleporter();
    EXPECT_TRUE(Hand->GetInitialControllerRotation().Equals(FRotator(-20, 30, 0), 1e-3f)) << Hand->GetInitialControllerRotation();
    Frames(1);
    // A second press while active must leave the teleporter on; activation is no toggle.
    Hand->ActivateTeleporter();
    EXPECT_TRUE(Hand->IsTeleporterActive());
    Frames(1);
    // The arc's meshes are looked for after a frame has run with the teleporter on.
    EXPECT_FALSE(Hand->GetSplineMeshes().IsEmpty());

    Hand->DisableTeleporter();
    Hand->DisableTeleporter();   // already off: nothing changes
    EXPECT_FALSE(Hand->IsTeleporterActive());
    // The arc is checked one frame after switching off, and by then both its meshes and its spline
    // points must be gone.
    Frames(1);
    EXPECT_TRUE(Hand->GetSplineMeshes().IsEmpty());
    EXPECT_EQ(Hand->GetArcSpline()->GetNumberOfSplinePoints(), 0);
}
} // namespace
