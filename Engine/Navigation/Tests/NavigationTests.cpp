/*
 * Runs the navigation system end to end in a real world: blocks and bounds volumes are spawned,
 * play is started to trigger the build, and points are projected onto the result. The fixture
 * makes a new world for each test and offers helpers for placing, playing and projecting. Geometry
 * and volumes must be placed before Play, since the mesh is built there and not again. Expected
 * positions allow for one voxel of error.
 */
#include "CoreMinimal.h"
#include "Navigation/NavMeshBoundsVolume.h"
#include "Navigation/NavigationSystem.h"
#include "Navigation/RecastNavMesh.h"
#include "Physics/BoxComponent.h"
#include "Physics/CollisionProfile.h"
#include "World/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

// A box of world geometry; its collision settings decide whether it is walked on.
class ANavTestBlock : public AActor
{
    GENERATED_BODY(ANavTestBlock, AActor)

public:
    // Blocks start out walkable through the BlockAll profile; a test that wants something else
    // changes the profile after spawning.
    ANavTestBlock()
    {
        Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
        SetRootComponent(Box);
        Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
    }

    UPROPERTY() UBoxComponent* Box = nullptr;
};

IMPLEMENT_CLASS(ANavTestBlock, "/Script/NavigationTests")
void ANavTestBlock::RegisterReflection(TClassBuilder<ANavTestBlock>& C) { REFLECT_PROPERTY(C, Box); }

namespace
{
class FNavigationTest : public ::testing::Test
{
protected:
    // Creating the world also creates its navigation system through the world hook, so NavSys
    // works even before Play.
    void SetUp() override { World = UWorld::CreateWorld(); }
    void TearDown() override { World->DestroyWorld(); }

    ANavTestBlock* Block(const FVector& Centre, const FVector& HalfExtent)
    {
        ANavTestBlock* Actor = World->SpawnActor<ANavTestBlock>(Centre, FRotator::ZeroRotator);
        // The size is set after the spawn. That is early enough for blocks placed before Play,
        // because the mesh reads their shapes only when play begins.
        Actor->Box->SetBoxExtent(HalfExtent);
        return Actor;
    }
    // A 10 m square floor with its top at Z 0.
    ANavTestBlock* Floor() { return Block(FVector(0, 0, -10), FVector(500, 500, 10)); }
    // Scale multiplies the brush's half size of 100, so (6, 6, 3) covers 600 cm each way in X and
    // Y and 300 cm up and down.
    ANavMeshBoundsVolume* Bounds(const FVector& Centre, const FVector& Scale, const FRotator& Rotation = FRotator::ZeroRotator)
    {
        FTransform Placement(Rotation, Centre, Scale);
        return World->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), Placement);
    }
    void Frames(int32 Count)
    {
        for (int32 I = 0; I < Count; ++I)
        {
            World->Tick(World->FixedDeltaSeconds);
        }
    }
    // BeginPlay builds the mesh before the actors begin play; the three frames then let the world
    // run a little before a test looks at it.
    void Play()
    {
        World->BeginPlay();
        Frames(3);
    }
    UNavigationSystemV1* NavSys() const { return UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World); }
    // The projected point, or nothing when the projection fails.
    std::optional<FVector> Project(const FVector& Point, const FVector& Extent = INVALID_NAVEXTENT) const
    {
        FNavLocation Out;
        if (!NavSys()->ProjectPointToNavigation(Point, Out, Extent))
        {
            return std::nullopt;
        }
        // Each successful projection must also name its polygon, so this is checked here for all
        // the tests.
        EXPECT_TRUE(Out.HasNodeRef());
        return Out.Location;
    }

    UWorld* World = nullptr;
};

// Recast voxelises at 19 x 10 cm: positions are good to a cell.
void ExpectOnMesh(const std::optional<FVector>& Found, const FVector& Expected)
{
    // A failed ASSERT leaves only this helper, which is enough to avoid reading an empty optional;
    // the calling test carries on.
    ASSERT_TRUE(Found.has_value());
    EXPECT_NEAR(Found->X, Expected.X, 19.f);
    EXPECT_NEAR(Found->Y, Expected.Y, 19.f);
    EXPECT_NEAR(Found->Z, Expected.Z, 10.f);
}

TEST_F(FNavigationTest, PointsProjectOntoTheFloorAroundAnObstacle)
{
    Floor();
    // A pillar 60 cm across and 2 m high in the middle: too narrow to stand on,
    // and the agent's radius (34 cm) keeps the mesh away from its sides.
    Block(FVector(0, 0, 100), FVector(30, 30, 100));
    // A platform off centre (X and Y differ, so swapped axes would miss it).
    Block(FVector(300, -300, 50), FVector(100, 100, 50));
    // The volume reaches 600 cm from the centre and the floor 500, so the floor's own edge limits
    // the mesh, not the volume.
    Bounds(FVector(0, 0, 0), FVector(6, 6, 3));
    Play();

    const float NaN = std::numeric_limits<float>::quiet_NaN();
    struct FCase
    {
        const char* Name;
        FVector Point, Extent;
        std::optional<FVector> Expected;
    };
    // The extents are half sizes around the point. At height 250 an extent of 100 reaches down to
    // 150 and misses the floor, while the default 250 from height 200 reaches -50 and finds it.
    // Near the edge the agent's radius holds the mesh back to about 500 - 34 = 466, within a cell
    // of the expected 450. Over the platform, 150 - 60 = 90 takes in its top at 100 but not the
    // floor, so the mirrored place finds nothing.
    const FCase Cases[] = {
        {"above the floor", {-200, 200, 50}, {100, 100, 100}, FVector(-200, 200, 0)},
        {"below the floor", {-200, 200, -60}, {50, 50, 100}, FVector(-200, 200, 0)},
        {"too high for the extent", {-200, 200, 250}, {100, 100, 100}, std::nullopt},
        {"the default extent reaches 250 down", {-200, 200, 200}, INVALID_NAVEXTENT, FVector(-200, 200, 0)},
        {"beyond the floor's edge, pulled in", {495, 200, 5}, {100, 100, 100}, FVector(450, 200, 0)},
        {"off the floor beyond the extent", {800, 200, 0}, {100, 100, 100}, std::nullopt},
        {"on the platform", {300, -300, 150}, {50, 50, 60}, FVector(300, -300, 100)},
        {"the platform's mirror place is only floor", {-300, 300, 150}, {50, 50, 60}, std::nullopt},
        {"on the pillar's top", {0, 0, 210}, {10, 10, 50}, std::nullopt},
        {"beside the pillar", {-100, 0, 20}, {50, 50, 50}, FVector(-100, 0, 0)},
        {"not a number", {NaN, 0, 0}, {100, 100, 100}, std::nullopt},
        {"an infinite extent", {-200, 200, 0}, {std::numeric_limits<float>::infinity(), 10, 10}, std::nullopt},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        const std::optional<FVector> Found = Project(C.Point, C.Extent);
        // Found and expected must agree on whether there is a point at all before positions are
        // compared. On a mismatch the message shows the point found, or -1 in each axis when there
        // was none.
        ASSERT_EQ(Found.has_value(), C.Expected.has_value()) << (Found ? *Found : FVector(-1));
        if (C.Expected)
        {
            ExpectOnMesh(Found, *C.Expected);
        }
    }

    // With a wide extent a point inside the pillar lands beside it, at the agent's radius.
    const std::optional<FVector> Beside = Project(FVector(0, 0, 50), FVector(500, 500, 500));
    ASSERT_TRUE(Beside.has_value());
    EXPECT_NEAR(Beside->Z, 0.f, 10.f);
    // The pillar is square, so the larger of |X| and |Y| tells how far out a point is. The limit
    // is 30 for the pillar plus 34 for the agent less 19 for a voxel, which is 45.
    EXPECT_GE(std::max(std::abs(Beside->X), std::abs(Beside->Y)), 30.f + 34.f - 19.f);
}

TEST_F(FNavigationTest, ALevelWithoutBoundsHasNoNavigationData)
{
    Floor();
    Play();
    UNavigationSystemV1* System = NavSys();
    ASSERT_NE(System, nullptr);
    EXPECT_EQ(System->GetDefaultNavDataInstance(FNavigationSystem::DontCreate), nullptr);
    // Starting from a value other than the default makes an accidental overwrite visible.
    FNavLocation Out(FVector(1, 2, 3));
    EXPECT_FALSE(System->ProjectPointToNavigation(FVector(0, 0, 50), Out, FVector(500, 500, 500)));
    EXPECT_EQ(Out.Location, FVector(1, 2, 3)) << "a failed projection leaves the output alone";
    // Looks through the actors as well, since the system could report null while a data actor had
    // still been spawned.
    for (AActor* Actor : World->GetActors())
    {
        EXPECT_EQ(Cast<ANavigationData>(Actor), nullptr);
    }
}

TEST_F(FNavigationTest, TheLevelsBoundsMakeTheDefaultData)
{
    Floor();
    Bounds(FVector(0, 0, 0), FVector(6, 6, 3));
    Play();
    UNavigationSystemV1* System = FNavigationSystem::GetCurrent<UNavigationSystemV1>(World);
    ASSERT_EQ(System, NavSys());
    ANavigationData* NavData = System->GetDefaultNavDataInstance(FNavigationSystem::DontCreate);
    ASSERT_NE(NavData, nullptr);
    EXPECT_EQ(NavData, System->GetMainNavData());
    // The data actor is spawned while play is starting, so this checks that it is not left out
    // when actors begin play.
    EXPECT_TRUE(NavData->HasActorBegunPlay());
    EXPECT_GT(Cast<ARecastNavMesh>(NavData)->GetNumPolygons(), 0);

    // The explicit data and its default filter give what the defaults give.
    FNavLocation Explicit, Default;
    // The first call passes the data and filter by hand and the second leaves both null; they must
    // reach the same polygon, not just the same place.
    ASSERT_TRUE(System->ProjectPointToNavigation(FVector(100, 0, 40), Explicit, FVector(500), NavData, NavData->GetDefaultQueryFilter()));
    ASSERT_TRUE(System->ProjectPointToNavigation(FVector(100, 0, 40), Default, FVector(500)));
    EXPECT_EQ(Explicit.Location, Default.Location);
    EXPECT_EQ(Explicit.NodeRef, Default.NodeRef);
}

TEST_F(FNavigationTest, OnlyWorldStaticGeometryThatBlocksPawnsIsWalkedOn)
{
    struct FCase
    {
        const char* Name;
        FName Profile;
        // A channel set to ignore on top of the profile. The camera and pawn rows differ only in
        // this, which shows that it is the pawn response that decides.
        std::optional<ECollisionChannel> IgnoredChannel;
        bool bWalkable;
    };
    const FCase Cases[] = {
        {"BlockAll", UCollisionProfile::BlockAll_ProfileName, std::nullopt, true},
        {"BlockAll ignoring the camera", UCollisionProfile::BlockAll_ProfileName, ECC_Camera, true},
        {"BlockAll ignoring pawns", UCollisionProfile::BlockAll_ProfileName, ECC_Pawn, false},
        {"BlockAllDynamic (world dynamic)", UCollisionProfile::BlockAllDynamic_ProfileName, std::nullopt, false},
        {"OverlapAllDynamic", UCollisionProfile::OverlapAllDynamic_ProfileName, std::nullopt, false},
        {"NoCollision", UCollisionProfile::NoCollision_ProfileName, std::nullopt, false},
    };
    TArray<ANavTestBlock*> Platforms;
    for (int32 I = 0; I < int32(std::size(Cases)); ++I)
    {
        // Platforms are 300 wide and 400 apart, leaving gaps of 100. A query reaching 100 from one
        // centre stops 150 short of the next platform's edge, so a neighbour cannot answer for a
        // platform that is not walkable.
        ANavTestBlock* Platform = Block(FVector(400.f * float(I), 0, -10), FVector(150, 150, 10));
        Platform->Box->SetCollisionProfileName(Cases[I].Profile);
        if (Cases[I].IgnoredChannel)
        {
            // Comes after the profile, as an exception to the responses the profile brings.
            Platform->Box->SetCollisionResponseToChannel(*Cases[I].IgnoredChannel, ECR_Ignore);
        }
        Platforms.Add(Platform);
    }
    // Covers X from -400 to 2400, which holds all six platforms: they run from -150 to 2150.
    Bounds(FVector(1000, 0, 0), FVector(14, 3, 3));
    Play();
    for (int32 I = 0; I < int32(std::size(Cases)); ++I)
    {
        SCOPED_TRACE(Cases[I].Name);
        const std::optional<FVector> Found = Project(FVector(400.f * float(I), 0, 30), FVector(100, 100, 100));
        EXPECT_EQ(Found.has_value(), Cases[I].bWalkable);
        if (Cases[I].bWalkable)
        {
            ExpectOnMesh(Found, FVector(400.f * float(I), 0, 0));
        }
    }
}

TEST_F(FNavigationTest, OnlyGeometryInsideTheBoundsCounts)
{
    Floor();
    // A second floor far away, outside every volume.
    Block(FVector(3000, 0, -10), FVector(500, 500, 10));
    // Two volumes, one over each half of the first floor, with a gap between.
    Bounds(FVector(-300, 0, 0), FVector(1.5f, 6, 3));
    // The two volumes span X from -450 to -150 and from 150 to 450. The query at X 0 reaches only
    // 50 each way, so it stays within the gap although there is floor below it.
    Bounds(FVector(300, 0, 0), FVector(1.5f, 6, 3));
    Play();
    ExpectOnMesh(Project(FVector(-300, 100, 30), FVector(50)), FVector(-300, 100, 0));
    ExpectOnMesh(Project(FVector(300, 100, 30), FVector(50)), FVector(300, 100, 0));
    EXPECT_FALSE(Project(FVector(0, 100, 30), FVector(50)).has_value()) << "between the volumes";
    EXPECT_FALSE(Project(FVector(3000, 0, 30), FVector(100)).has_value()) << "outside every volume";
}

TEST_F(FNavigationTest, BoundsFollowTheVolumesPlacement)
{
    struct FCase
    {
        const char* Name;
        FVector Centre, Scale;
        FRotator Rotation;
        FVector Min, Max;
    };
    // Turned by 45 degrees, the corner at (100, 100) lands on an axis at 100 times the root of 2,
    // about 141.4.
    const float Diagonal = 100.f * std::sqrt(2.f);
    const FCase Cases[] = {
        {"as placed", {0, 0, 0}, {1, 1, 1}, FRotator::ZeroRotator, {-100, -100, -100}, {100, 100, 100}},
        {"moved and scaled", {500, -200, 50}, {4, 2, 0.5f}, FRotator::ZeroRotator, {100, -400, 0}, {900, 0, 100}},
        {"turned 45 degrees", {0, 0, 0}, {1, 1, 1}, FRotator(0, 45, 0), {-Diagonal, -Diagonal, -100}, {Diagonal, Diagonal, 100}},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // The moved case scales first and then shifts: 500 - 400 = 100 and 500 + 400 = 900 in X.
        // No play is needed, as GetBounds works from the transform alone.
        const FBox Box = Bounds(C.Centre, C.Scale, C.Rotation)->GetBounds();
        EXPECT_TRUE(Box.IsValid);
        EXPECT_TRUE(Box.Min.Equals(C.Min, 0.01f)) << Box.Min;
        EXPECT_TRUE(Box.Max.Equals(C.Max, 0.01f)) << Box.Max;
    }
}

TEST_F(FNavigationTest, TheMeshIsBuiltOnceWhenPlayBegins)
{
    ANavTestBlock* TheFloor = Floor();
    Bounds(FVector(0, 0, 0), FVector(6, 6, 3));
    // Before play there is nothing to project onto.
    FNavLocation Out;
    EXPECT_FALSE(NavSys()->ProjectPointToNavigation(FVector(0, 0, 30), Out, FVector(100)));
    Play();
    const int32 Polygons = Cast<ARecastNavMesh>(NavSys()->GetMainNavData())->GetNumPolygons();

    // Moving the floor and adding geometry during play leaves the mesh as built.
    TheFloor->SetActorLocation(FVector(0, 0, 140));
    Block(FVector(0, 0, 100), FVector(200, 200, 100));
    // Gives a rebuild during ticking the chance to show itself before the polygon count is
    // compared.
    Frames(10);
    EXPECT_EQ(Cast<ARecastNavMesh>(NavSys()->GetMainNavData())->GetNumPolygons(), Polygons);
    ExpectOnMesh(Project(FVector(-200, 200, 30), FVector(100)), FVector(-200, 200, 0));
}

TEST_F(FNavigationTest, CreatingDataWithoutBoundsGivesDataWithNothingOnIt)
{
    Floor();
    Play();
    // Create spawns the actor without running Rebuild, so it holds no meshes. The system remembers
    // it, and DontCreate then returns the same one.
    ANavigationData* NavData = NavSys()->GetDefaultNavDataInstance(FNavigationSystem::Create);
    ASSERT_NE(NavData, nullptr);
    EXPECT_EQ(NavSys()->GetDefaultNavDataInstance(FNavigationSystem::DontCreate), NavData);
    EXPECT_FALSE(Project(FVector(0, 0, 30), FVector(500)).has_value());
}
} // namespace
