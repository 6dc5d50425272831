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

namespace
{
class FStaticMeshActorTest : public ::testing::Test
{
protected:
    void SetUp() override { World = UWorld::CreateWorld(); }
    void TearDown() override { World->DestroyWorld(); }

    // A piece of geometry from the basic cube (1 m), scaled into shape.
    AStaticMeshActor* Piece(const FVector& Centre, const FVector& Scale)
    {
        AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>(AStaticMeshActor::StaticClass(),
                                                                      FTransform(FRotator::ZeroRotator, Centre, Scale));
        Actor->GetStaticMeshComponent()->SetStaticMesh(FAssetRegistry::Load<UStaticMesh>("/Engine/BasicShapes/Cube.Cube"));
        return Actor;
    }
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
}

TEST_F(FStaticMeshActorTest, FloorsMadeOfItAreWalkedOnWithinTheBounds)
{
    Piece(FVector(0, 0, -5), FVector(8, 8, 0.1f)); // 8 m floor, top at Z 0
    World->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(),
                                            FTransform(FRotator::ZeroRotator, FVector(0, 0, 50), FVector(5, 5, 2)));
    World->BeginPlay();
    World->Tick(World->FixedDeltaSeconds);

    FVector Out;
    ASSERT_TRUE(OnNavigation(FVector(-150, 100, 10), Out));
    EXPECT_NEAR(Out.X, -150.0f, 1.0f);
    EXPECT_NEAR(Out.Z, 0.0f, 10.0f);
    // The floor goes on past the bounds (5 m either way), the navigation does not.
    EXPECT_FALSE(OnNavigation(FVector(700, 0, 10), Out));
}
