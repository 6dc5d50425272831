/*
 * Checks that static mesh actors work as level geometry: they block, can be traced, hold up
 * falling bodies and carry the navigation mesh. The first fixture sets the mesh through the
 * component's setter after an ordinary spawn. The second spawns deferred and sets it by reflected
 * text before finishing, as a level does. Physics cases let crates fall for a fixed number of
 * frames and then compare resting heights, so the mesh must be set and play begun in a definite
 * order.
 */
#include "Physics/Tests/PhysicsTestTypes.h"

#include "Assets/AssetRegistry.h"
#include "Assets/StaticMesh.h"
#include "CoreMinimal.h"
#include "Navigation/NavMeshBoundsVolume.h"
#include "Navigation/NavigationSystem.h"
#include "Physics/CollisionProfile.h"
#include "Physics/StaticMeshComponent.h"
#include "World/StaticMeshActor.h"
#include "World/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// Each test gets a world of its own, which the fixture must destroy itself because it is held by a
// plain pointer.
class FStaticMeshActorTest : public ::testing::Test
{
protected:
    void SetUp() override { World = UWorld::CreateWorld(); }
    void TearDown() override { World->DestroyWorld(); }

    // A piece of geometry from the basic cube (1 m), scaled into shape.
    AStaticMeshActor* Piece(const FVector& Centre, const FVector& Scale)
    {
        // Distances are in centimetres and the cube is 100 on a side, so a scale of 0.8 gives 80.
        // The desk below, centred at Z 40, therefore spans Z 0 to 80.
        AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>(AStaticMeshActor::StaticClass(),
                                                                      FTransform(FRotator::ZeroRotator, Centre, Scale));
        Actor->GetStaticMeshComponent()->SetStaticMesh(FAssetRegistry::Load<UStaticMesh>("/Engine/BasicShapes/Cube.Cube"));
        return Actor;
    }
    // Looks for navigation within 50 of the point on each axis. Out is written even on failure, so
    // it means something only when the result is true; a world with no navigation system also
    // gives false.
    bool OnNavigation(const FVector& Point, FVector& Out) const
    {
        FNavLocation Location;
        UNavigationSystemV1* Nav = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World);
        const bool bOk = Nav && Nav->ProjectPointToNavigation(Point, Location, FVector(50, 50, 50));
        Out = Location.Location;
        return bOk;
    }

    UWorld* World = nullptr;
};
}

TEST_F(FStaticMeshActorTest, IsStillBlockingGeometryRootedInItsMesh)
{
    AStaticMeshActor* Desk = Piece(FVector(0, 0, 40), FVector(1.5f, 0.8f, 0.8f));
    UStaticMeshComponent* Mesh = Desk->GetStaticMeshComponent();
    EXPECT_EQ(Desk->GetRootComponent(), Mesh);
    EXPECT_EQ(Mesh->GetFName(), FName("StaticMeshComponent0"));
    EXPECT_EQ(Mesh->Mobility, EComponentMobility::Static);
    EXPECT_EQ(Mesh->GetCollisionObjectType(), ECC_WorldStatic);
    EXPECT_EQ(Mesh->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
    EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);
    EXPECT_FALSE(Desk->PrimaryActorTick.bCanEverTick);
    EXPECT_EQ(UClass::FindClass("/Script/Engine.StaticMeshActor"), AStaticMeshActor::StaticClass());
    // The component must be reachable by property name too, and be the same object as the getter
    // returns, since text and reflection set its mesh that way.
    UStaticMeshComponent* Reflected = nullptr;
    EXPECT_TRUE(GetPropertyValue(Desk, FName("StaticMeshComponent"), Reflected));
    EXPECT_EQ(Reflected, Mesh);
    EXPECT_EQ(Mesh->GetCollisionProfileName(), UCollisionProfile::BlockAll_ProfileName);
    EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_PhysicsBody), ECR_Block);
    EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_WorldDynamic), ECR_Block);
}

TEST_F(FStaticMeshActorTest, FloorsMadeOfItAreWalkedOnWithinTheBounds)
{
    Piece(FVector(0, 0, -5), FVector(8, 8, 0.1f)); // 8 m floor, top at Z 0
    World->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(),
                                            FTransform(FRotator::ZeroRotator, FVector(0, 0, 50), FVector(5, 5, 2)));
    // The navigation is queried only after play has begun and one frame has been ticked.
    World->BeginPlay();
    World->Tick(World->FixedDeltaSeconds);

    FVector Out;
    ASSERT_TRUE(OnNavigation(FVector(-150, 100, 10), Out));
    EXPECT_NEAR(Out.X, -150.0f, 1.0f);
    // The height may be off by up to 10, because a navigation surface only approximates the floor
    // it was built from.
    EXPECT_NEAR(Out.Z, 0.0f, 10.0f);
    // The floor goes on past the bounds (5 m either way), the navigation does not.
    EXPECT_FALSE(OnNavigation(FVector(700, 0, 10), Out));
}

namespace
{
const char* const CubePath = "/Engine/BasicShapes/Cube.Cube";

// Builds on the physics fixture, whose world, probes and frame stepping it uses.
class FPlacedGeometryTest : public FPhysicsTest
{
protected:
    // Placed the way a level places it: spawned with construction held back, the
    // component's mesh named by text while it is already registered, then finished.
    AStaticMeshActor* Place(const char* MeshText, const FTransform& Transform)
    {
        AStaticMeshActor* Actor = World->SpawnActorDeferred<AStaticMeshActor>(AStaticMeshActor::StaticClass(), Transform);
        // The component is live before construction finishes, so setting the mesh has to update
        // something already registered instead of waiting for registration.
        EXPECT_TRUE(Actor->GetStaticMeshComponent()->IsRegistered());
        // Null leaves the mesh property untouched, whereas the text "None" goes through the
        // property setter and sets it to no mesh.
        if (MeshText)
        {
            FString Error;
            EXPECT_TRUE(SetPropertyValueFromText(Actor->GetStaticMeshComponent(), FName("StaticMesh"), MeshText, &Error)) << *Error;
        }
        Actor->FinishSpawning(Transform);
        return Actor;
    }
    // A 10 m square slab of the basic cube with its top at Z 0.
    AStaticMeshActor* Floor(const char* MeshText = CubePath)
    {
        // 0.2 of a 100 cm cube is 20 cm thick; centred at Z -10 it spans -20 to 0.
        return Place(MeshText, FTransform(FRotator::ZeroRotator, FVector(0, 0, -10), FVector(10, 10, 0.2f)));
    }
    AOverlapTestActor* Crate(const char* Name, const FVector& Location)
    {
        // The box reaches 10 from its centre each way, so a crate at rest has its centre 10 above
        // the surface. It does not simulate yet; callers switch that on when the scene is ready.
        AOverlapTestActor* Crate = SpawnProbe(Name, Location, FVector(10.0f));
        Crate->Box->SetCollisionProfileName(UCollisionProfile::PhysicsActor_ProfileName);
        return Crate;
    }
};

TEST_F(FPlacedGeometryTest, AFallingBodyRestsOnTheMeshHoweverItWasSet)
{
    struct FCase
    {
        const char* Name;
        // Runs between the deferred spawn and FinishSpawning, while AfterPlayBegins runs once the
        // world is playing. An empty function means nothing is done at that point.
        std::function<void(UStaticMeshComponent*)> BeforeFinish;
        std::function<void(UStaticMeshComponent*)> AfterPlayBegins;
        bool bRests;
    };
    UStaticMesh* CubeMesh = FAssetRegistry::Load<UStaticMesh>(CubePath);
    ASSERT_NE(CubeMesh, nullptr);
    // Text is captured by value as a pointer, which is enough because the callers pass string
    // literals.
    auto ByText = [](const char* Text) {
        return [Text](UStaticMeshComponent* C) { EXPECT_TRUE(SetPropertyValueFromText(C, FName("StaticMesh"), Text)); };
    };
    // The last two rows are the counterproof: without a mesh, or with it taken away during play,
    // the same actor must not hold the crate.
    const FCase Cases[] = {
        {"by text while registered", ByText(CubePath), nullptr, true},
        {"by text with its wrapper", ByText("StaticMesh'/Engine/BasicShapes/Cube.Cube'"), nullptr, true},
        {"by value by name", [&](UStaticMeshComponent* C) { EXPECT_TRUE(SetPropertyValue(C, FName("StaticMesh"), CubeMesh)); }, nullptr, true},
        {"by the setter", [&](UStaticMeshComponent* C) { C->SetStaticMesh(CubeMesh); }, nullptr, true},
        {"by text once playing", nullptr, ByText(CubePath), true},
        {"without a mesh", nullptr, nullptr, false},
        {"taken away by text once playing", ByText(CubePath), ByText("None"), false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The test framework has already run SetUp once, so that world is taken down before a new
        // one is made. The world of the last case is left to the framework's own TearDown.
        TearDown();
        SetUp();
        const FTransform Placement(FRotator::ZeroRotator, FVector(0, 0, -10), FVector(10, 10, 0.2f));
        // Place is not used here because the case needs its hook between the spawn and the finish.
        AStaticMeshActor* Floor = World->SpawnActorDeferred<AStaticMeshActor>(AStaticMeshActor::StaticClass(), Placement);
        if (Case.BeforeFinish)
        {
            Case.BeforeFinish(Floor->GetStaticMeshComponent());
        }
        Floor->FinishSpawning(Placement);
        AOverlapTestActor* Falling = Crate("Crate", FVector(0, 0, 100));
        World->BeginPlay();
        if (Case.AfterPlayBegins)
        {
            Case.AfterPlayBegins(Floor->GetStaticMeshComponent());
        }
        // Simulation starts only after the mesh was changed, so the crate cannot fall past the
        // slab before its collision is in place.
        Falling->Box->SetSimulatePhysics(true);
        // At 90 frames a second this is 3.5 s. The crate needs under half a second to drop from
        // 100 to 10; with nothing beneath it, it falls some 60 m, far below the -1000 tested.
        Frames(315);
        if (Case.bRests)
        {
            EXPECT_NEAR(Falling->GetActorLocation().Z, 10.0f, 0.6f);
        }
        else
        {
            EXPECT_LT(Falling->GetActorLocation().Z, -1000.0f);
        }
    }
}

TEST_F(FPlacedGeometryTest, APlacedFloorIsWhatTheNavigationMeshIsBuiltOn)
{
    struct FCase
    {
        const char* Mesh;
        bool bNavigable;
    };
    // The actor is placed in both cases and only its mesh differs, so the navigation is shown to
    // come from the mesh's geometry.
    const FCase Cases[] = {{CubePath, true}, {"None", false}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Mesh);
        TearDown();
        SetUp();
        Floor(Case.Mesh);
        World->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(),
            FTransform(FRotator::ZeroRotator, FVector(0, 0, 0), FVector(4, 4, 2)));
        World->BeginPlay();
        Frames(1);
        FNavLocation Found;
        // The point is 60 above the floor and the search reaches 100 up and down, so Z 0 lies
        // within it.
        const bool bProjected = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World)->ProjectPointToNavigation(
            FVector(120, -80, 60), Found, FVector(50, 50, 100));
        EXPECT_EQ(bProjected, Case.bNavigable);
        if (bProjected)
        {
            EXPECT_NEAR(Found.Location.X, 120.0f, 19.0f);
            EXPECT_NEAR(Found.Location.Y, -80.0f, 19.0f);
            EXPECT_NEAR(Found.Location.Z, 0.0f, 10.0f);
        }
    }
}

// The lab's own geometry, placed as the lab level places it: world-static traces from
// above hit each piece's surfaces, and crates dropped there come to rest on them.
TEST_F(FPlacedGeometryTest, TheLabGeometryHasItsFloorWallsDeskHoodAndCart)
{
    // The room is named by bare path and the others with the StaticMesh'...' wrapper; both forms
    // must load. Placed at identity, the room's mesh coordinates are also world coordinates.
    AStaticMeshActor* Room = Place("/Game/Lab/Meshes/LabRoom.LabRoom", FTransform::Identity);
    AStaticMeshActor* Desk = Place("StaticMesh'/Game/Lab/Meshes/Desk.Desk'", FTransform(FVector(200, 0, 0)));
    AStaticMeshActor* Hood = Place("StaticMesh'/Game/Lab/Meshes/FumeHood.FumeHood'", FTransform(FVector(-300, 200, 0)));
    AStaticMeshActor* Cart = Place("StaticMesh'/Game/Lab/Meshes/CartBody.CartBody'", FTransform(FVector(-150, -150, 0)));
    struct FCase
    {
        const char* Name;
        // Used twice: as the start of the downward trace and as the point where the crate is let
        // go.
        FVector Drop;
        AStaticMeshActor* Piece;
        float SurfaceZ;
    };
    // Height chooses the surface as much as position does. At the hood, a drop from Z 140 starts
    // under its top at 240 and finds the work surface at 90, while one from 400 lands on the top.
    // Beside the desk, Y 70 misses the desk and reaches the room floor.
    const FCase Cases[] = {
        {"room floor", {0, 150, 100}, Room, 0.0f},
        {"on a 3 m wall", {410, 0, 400}, Room, 300.0f},
        {"on the far wall", {0, -310, 400}, Room, 300.0f},
        {"desk top at 75 cm", {200, 0, 150}, Desk, 75.0f},
        {"beside the desk", {200, 70, 150}, Room, 0.0f},
        {"hood work surface at 90 cm", {-290, 200, 140}, Hood, 90.0f},
        {"on the hood", {-300, 200, 400}, Hood, 240.0f},
        {"cart's top shelf at 90 cm", {-77, -150, 150}, Cart, 90.0f},
    };
    const FCollisionObjectQueryParams WorldStatic(ECC_WorldStatic);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FHitResult Hit;
        // 500 down is enough from every row: even the highest start, 400, ends at -100, below the
        // floor. A miss ends the test, since the hit would hold nothing to compare.
        ASSERT_TRUE(World->LineTraceSingleByObjectType(Hit, Case.Drop, Case.Drop - FVector(0, 0, 500), WorldStatic));
        EXPECT_EQ(Hit.GetActor(), Case.Piece);
        EXPECT_NEAR(Hit.ImpactPoint.Z, Case.SurfaceZ, 0.01f);
    }

    // Filled in the order of Cases, because the checks at the end match crate and case by index.
    std::vector<AOverlapTestActor*> Crates;
    for (const FCase& Case : Cases)
    {
        Crates.push_back(Crate(Case.Name, Case.Drop));
    }
    // All crates share one world and start simulating together after play begins; their drop
    // points are far enough apart for them not to touch.
    World->BeginPlay();
    for (AOverlapTestActor* Falling : Crates)
    {
        Falling->Box->SetSimulatePhysics(true);
    }
    Frames(315);
    for (size_t I = 0; I < Crates.size(); ++I)
    {
        SCOPED_TRACE(Cases[I].Name);
        // For the desk this is 75 + 10 = 85. The margin is wider than for the trace because a
        // simulated body settles only roughly on its surface.
        EXPECT_NEAR(Crates[I]->GetActorLocation().Z, Cases[I].SurfaceZ + 10.0f, 0.6f);
        // X and Y must stay within half a centimetre, which catches a crate that reached the right
        // height but slid or was pushed aside.
        EXPECT_NEAR(Crates[I]->GetActorLocation().X, Cases[I].Drop.X, 0.5f);
        EXPECT_NEAR(Crates[I]->GetActorLocation().Y, Cases[I].Drop.Y, 0.5f);
    }
}
} // namespace
