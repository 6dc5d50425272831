// The teleport arc on a small level with a nav mesh: the hand aims by turning, the world ticks,
// and the beam, the end point, the destination marker and the rumble show what it found.
#include "VirtualReality/Tests/HandTestTypes.h"

#include "Navigation/NavMeshBoundsVolume.h"
#include "Physics/PhysicsScene.h"
#include "Physics/StaticMeshComponent.h"
#include "Scene/ArrowComponent.h"
#include "Scene/SplineComponent.h"
#include "Scene/SplineMeshComponent.h"

namespace
{
using FTeleportArcTest = FHandTest;

constexpr float FloorAim = -30.0f;   // lands about 1.4 m ahead on the floor
constexpr float SkyAim = 45.0f;      // comes down beyond the floor's edge

void Aim(ATP_MotionController* Hand, float Pitch) { Hand->SetActorRotation(FRotator(Pitch, 0.0f, 0.0f)); }

void ExpectMarkerShown(ATP_MotionController* Hand, bool bShown)
{
    for (UStaticMeshComponent* Part : {Hand->GetTeleportCylinder(), Hand->GetRing(), Hand->GetArrow(), Hand->GetRoomScaleMesh(),
                                       Hand->GetArcEndPoint()})
    {
        EXPECT_EQ(Part->IsVisible(), bShown) << *Part->GetName();
    }
}

TEST_F(FTeleportArcTest, AimingIntoTheSkyShowsAShortStubAndNoMarker)
{
    BuildFloorLevel();
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    StartPlay();
    Aim(Hand, SkyAim);
    Hand->ActivateTeleporter();
    for (int32 Frame = 0; Frame < 3; ++Frame)
    {
        SCOPED_TRACE(Frame);
        Frames(1);
        EXPECT_FALSE(Hand->IsValidTeleportDestination());
        ExpectMarkerShown(Hand, false);
        // Rebuilt every frame: still exactly one segment, 20 units along the aim.
        ASSERT_EQ(Hand->GetSplineMeshes().Num(), 1);
        const USplineMeshComponent* Stub = Hand->GetSplineMeshes()[0];
        const FVector Start = Hand->GetArcDirection()->GetComponentLocation();
        EXPECT_VEC_NEAR(Stub->GetStartPosition(), Start, 1e-3f);
        EXPECT_VEC_NEAR(Stub->GetEndPosition(), Start + Hand->GetArcDirection()->GetForwardVector() * 20.0f, 1e-3f);
        EXPECT_EQ(Stub->GetFName(), FName("MySpline 0"));
    }
    EXPECT_EQ(TakeRumbles(), std::vector<float>{});
}

TEST_F(FTeleportArcTest, AimingAtTheFloorDrawsThePathAndPlacesTheMarker)
{
    BuildFloorLevel();
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    StartPlay();
    Aim(Hand, FloorAim);
    Hand->ActivateTeleporter();
    Frames(1);

    ASSERT_TRUE(Hand->IsValidTeleportDestination());
    ExpectMarkerShown(Hand, true);
    const FVector Hit = Hand->GetArcEndPoint()->GetComponentLocation();
    EXPECT_NEAR(Hit.Z, 0.0f, 1e-2f);
    EXPECT_GT(Hit.X, 100.0f);
    EXPECT_LT(Hit.X, 200.0f);
    // The marker stands on the floor under the nav mesh point, near the hit.
    const FVector Marker = Hand->GetTeleportCylinder()->GetComponentLocation();
    EXPECT_NEAR(Marker.Z, 0.0f, 1e-2f);
    EXPECT_LT(FVector::Dist2D(Marker, Hit), 30.0f);

    // One segment per pair of path points, each from the spline's point to the next, in the
    // world (no attach parent), from the aim arrow to the hit.
    const TArray<USplineMeshComponent*>& Beam = Hand->GetSplineMeshes();
    const USplineComponent* Spline = Hand->GetArcSpline();
    ASSERT_GE(Beam.Num(), 2);
    ASSERT_EQ(Spline->GetNumberOfSplinePoints(), Beam.Num() + 1);
    EXPECT_VEC_NEAR(Beam[0]->GetStartPosition(), Hand->GetArcDirection()->GetComponentLocation(), 1e-3f);
    EXPECT_VEC_NEAR(Beam.Last()->GetEndPosition(), Hit, 1e-3f);
    for (int32 I = 0; I < Beam.Num(); ++I)
    {
        SCOPED_TRACE(I);
        const USplineMeshComponent* Segment = Beam[I];
        EXPECT_EQ(Segment->GetFName(), FName(FString::Printf(TEXT("MySpline %d"), I)));
        EXPECT_EQ(Segment->GetAttachParent(), nullptr);
        EXPECT_TRUE(Segment->IsRegistered());
        EXPECT_NE(Segment->GetStaticMesh(), nullptr);
        EXPECT_NE(Segment->GetMaterial(0), nullptr);
        EXPECT_EQ(Segment->GetStartScale().X, 4.0f);
        EXPECT_EQ(Segment->GetEndScale().Y, 4.0f);
        EXPECT_EQ(Segment->GetBoundaryMax(), 1.0f);
        EXPECT_VEC_NEAR(Segment->GetStartTangent(), Spline->GetTangentAtSplinePoint(I, ESplineCoordinateSpace::Local), 1e-3f);
        EXPECT_VEC_NEAR(Segment->GetEndTangent(), Spline->GetTangentAtSplinePoint(I + 1, ESplineCoordinateSpace::Local), 1e-3f);
        if (I + 1 < Beam.Num())
        {
            EXPECT_VEC_NEAR(Segment->GetEndPosition(), Beam[I + 1]->GetStartPosition(), 1e-3f);
        }
    }
    EXPECT_EQ(Spline->GetSplinePointType(Spline->GetNumberOfSplinePoints() - 1), ESplinePointType::CurveClamped);

    // The pawn's move target: the head (none here) over the marker.
    FVector Destination;
    FRotator Facing;
    Hand->GetTeleportDestination(Destination, Facing);
    EXPECT_VEC_NEAR(Destination, Marker, 1e-3f);
}

TEST_F(FTeleportArcTest, ThrownAt900AlongTheAimSampled20TimesASecondForTwoSeconds)
{
    // A wide floor 6 m below the hand, so long throws land on it.
    SpawnBlock(FVector(1000, 0, -10), FVector(1600, 1600, 10));
    World->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(),
                                            FTransform(FRotator::ZeroRotator, FVector(1000, 0, 0), FVector(17, 17, 3)));
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 600));
    StartPlay();
    const float GravityZ = FPhysScene::Get(World)->GetGravityZ();
    struct FCase
    {
        float Pitch;
        bool bLands;   // within the two seconds of flight
    };
    // From 6 m up, 45 degrees comes down after about 1.93 s, 60 degrees after about 2.16 s.
    for (const FCase& Case : {FCase{45.0f, true}, FCase{60.0f, false}})
    {
        SCOPED_TRACE(Case.Pitch);
        Hand->DisableTeleporter();
        Aim(Hand, Case.Pitch);
        Hand->ActivateTeleporter();
        Frames(1);
        ASSERT_EQ(Hand->IsValidTeleportDestination(), Case.bLands);
        if (!Case.bLands)
        {
            EXPECT_EQ(Hand->GetSplineMeshes().Num(), 1);
            continue;
        }
        const TArray<USplineMeshComponent*>& Beam = Hand->GetSplineMeshes();
        // One point per twentieth of a second up to the hit, which comes before the two seconds are up.
        ASSERT_EQ(Beam.Num(), 39);
        const FVector Start = Hand->GetArcDirection()->GetComponentLocation();
        const FVector Velocity = Hand->GetArcDirection()->GetForwardVector() * 900.0f;
        for (int32 I = 0; I < Beam.Num(); ++I)
        {
            SCOPED_TRACE(I);
            const float T = float(I) / 20.0f;
            EXPECT_VEC_NEAR(Beam[I]->GetStartPosition(), Start + Velocity * T + FVector(0, 0, 0.5f * GravityZ * T * T), 1e-2f);
        }
        EXPECT_NEAR(Beam.Last()->GetEndPosition().Z, 0.0f, 1e-2f);
    }
}

TEST_F(FTeleportArcTest, OneRumblePerChangeOfValidity)
{
    BuildFloorLevel();
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    StartPlay();
    struct FStep
    {
        float Pitch;
        int32 Frames;
        bool bValid;
        std::vector<float> Rumbles;
    };
    const FStep Sweep[] = {
        {SkyAim, 3, false, {}},        // starts invalid: nothing changed
        {FloorAim, 1, true, {0.3f}},   // becomes valid
        {FloorAim - 10.0f, 4, true, {}},
        {SkyAim, 2, false, {0.3f}},    // lost
        {FloorAim, 2, true, {0.3f}},   // found again
    };
    Hand->ActivateTeleporter();
    FVector LastHit = Hand->GetArcEndPoint()->GetComponentLocation();
    for (const FStep& Step : Sweep)
    {
        SCOPED_TRACE(Step.Pitch);
        Aim(Hand, Step.Pitch);
        Frames(Step.Frames);
        EXPECT_EQ(Hand->IsValidTeleportDestination(), Step.bValid);
        EXPECT_EQ(TakeRumbles(), Step.Rumbles);
        // Without a destination the hidden end point stays where it last was.
        if (!Step.bValid)
        {
            EXPECT_VEC_NEAR(Hand->GetArcEndPoint()->GetComponentLocation(), LastHit, 1e-4f);
        }
        LastHit = Hand->GetArcEndPoint()->GetComponentLocation();
    }
    // Off, nothing is traced and nothing rumbles.
    Hand->DisableTeleporter();
    Aim(Hand, SkyAim);
    Frames(2);
    EXPECT_EQ(TakeRumbles(), std::vector<float>{});
    ExpectMarkerShown(Hand, false);
    EXPECT_TRUE(Hand->GetSplineMeshes().IsEmpty());
}

TEST_F(FTeleportArcTest, NoDestinationWithoutNavigationOrOffTheMesh)
{
    struct FCase
    {
        const char* Name;
        bool bNavBounds;
        FVector HandAt;
    };
    const FCase Cases[] = {
        {"a level without navigation bounds", false, FVector(0, 0, 100)},
        // Lands on a far floor of its own, more than 500 units from any nav mesh.
        {"a hit beyond the projection's reach", true, FVector(3000, 0, 100)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        if (Case.bNavBounds)
        {
            BuildFloorLevel();
        }
        else
        {
            SpawnBlock(FVector(0, 0, -10), FVector(500, 500, 10));
        }
        SpawnBlock(FVector(3000, 0, -10), FVector(400, 400, 10));
        ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, Case.HandAt);
        StartPlay();
        Aim(Hand, FloorAim);
        Hand->ActivateTeleporter();
        Frames(2);
        EXPECT_FALSE(Hand->IsValidTeleportDestination());
        ExpectMarkerShown(Hand, false);
        EXPECT_EQ(Hand->GetSplineMeshes().Num(), 1);
        EXPECT_EQ(TakeRumbles(), std::vector<float>{});
        Restart();
    }
}

TEST_F(FTeleportArcTest, ALedgeAboveTheFloorPutsTheMarkerOnTheFloorBelow)
{
    BuildFloorLevel();
    // A post too narrow to walk on, its top 150 units above the floor, where the aim lands.
    SpawnBlock(FVector(140, 0, 75), FVector(30, 40, 75));
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 220));
    StartPlay();
    Aim(Hand, -20.0f);
    Hand->ActivateTeleporter();
    Frames(1);
    ASSERT_TRUE(Hand->IsValidTeleportDestination());
    const FVector Hit = Hand->GetArcEndPoint()->GetComponentLocation();
    EXPECT_NEAR(Hit.Z, 150.0f, 1e-2f);   // the end point stays at the path's hit
    const FVector Marker = Hand->GetTeleportCylinder()->GetComponentLocation();
    EXPECT_NEAR(Marker.Z, 0.0f, 1e-2f);   // the marker on the floor under the nav mesh point
}
TEST_F(FTeleportArcTest, DrawingTheArcTwiceWithoutClearingIsSafe)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(0, 0, 100));
    StartPlay();
    const TArray<FVector> Path = {FVector(0, 0, 100), FVector(50, 0, 90), FVector(100, 0, 60)};
    FString Error;
    // As content may call it: twice in one frame, the second time with fewer points.
    ASSERT_TRUE(CallFunctionByName(Hand, "UpdateArcSpline", &Error, true, Path)) << *Error;
    ASSERT_TRUE(CallFunctionByName(Hand, "UpdateArcSpline", &Error, true, TArray<FVector>{Path[0], Path[1]})) << *Error;
    const TArray<USplineMeshComponent*>& Beam = Hand->GetSplineMeshes();
    ASSERT_EQ(Beam.Num(), 3);
    EXPECT_EQ(Beam[0]->GetFName(), FName("MySpline 0"));
    EXPECT_NE(Beam[2]->GetFName(), FName("MySpline 0"));
    EXPECT_VEC_NEAR(Beam[2]->GetStartPosition(), Path[0], 1e-4f);
    EXPECT_VEC_NEAR(Beam[2]->GetEndPosition(), Path[1], 1e-4f);
    Frames(1);   // the inactive hand clears it all
    EXPECT_TRUE(Hand->GetSplineMeshes().IsEmpty());
}
} // namespace
