// The spline segment a spline mesh keeps, and that its bent mesh is never overlapped.
#include "Physics/Tests/PhysicsTestTypes.h"

#include "Assets/AssetRegistry.h"
#include "Assets/StaticMesh.h"
#include "Physics/StaticMeshComponent.h"
#include "Scene/SplineMeshComponent.h"

namespace
{
using FSplineMeshTest = FPhysicsTest;

// A failed load fails the test and names the path, but EXPECT_NE does not stop it, so the caller
// still gets the null.
UStaticMesh* Mesh(const TCHAR* Path)
{
    UStaticMesh* Found = LoadObject<UStaticMesh>(nullptr, Path);
    EXPECT_NE(Found, nullptr) << Path;
    return Found;
}

TEST_F(FSplineMeshTest, SplineMeshKeepsItsSegmentAndNeverCollides)
{
    AOverlapTestActor* Holder = SpawnProbe("Holder", FVector(0, 0, 0), FVector(1.0f));
    USplineMeshComponent* Beam = Holder->Add<USplineMeshComponent>("Beam");
    Beam->SetStaticMesh(Mesh(TEXT("/Engine/BasicShapes/Cube.Cube")));
    Beam->SetStartAndEnd(FVector(1, 2, 3), FVector(10, 0, 0), FVector(4, 5, 6), FVector(0, 10, 0));
    // The end scale's Y of 2 appears in no other scale component, so the check on it below would
    // catch a mix-up of start with end or of X with Y.
    Beam->SetStartScale(FVector2D(4, 4));
    Beam->SetEndScale(FVector2D(3, 2));
    Beam->SetForwardAxis(ESplineMeshAxis::Z);
    Beam->SetBoundaryMax(1.0f);
    EXPECT_VEC_NEAR(Beam->GetStartPosition(), FVector(1, 2, 3), 0.0f);
    EXPECT_VEC_NEAR(Beam->GetStartTangent(), FVector(10, 0, 0), 0.0f);
    EXPECT_VEC_NEAR(Beam->GetEndPosition(), FVector(4, 5, 6), 0.0f);
    EXPECT_VEC_NEAR(Beam->GetEndTangent(), FVector(0, 10, 0), 0.0f);
    EXPECT_EQ(Beam->GetStartScale().X, 4.0f);
    EXPECT_EQ(Beam->GetEndScale().Y, 2.0f);
    EXPECT_EQ(Beam->GetForwardAxis(), ESplineMeshAxis::Z);
    EXPECT_EQ(Beam->GetBoundaryMax(), 1.0f);

    // The probe starts at the holder's own location and moves 1 along X after BeginPlay, so the
    // check covers a moved probe as well as the starting overlap.
    AOverlapTestActor* Probe = SpawnProbe("Probe", FVector(0, 0, 0));
    World->BeginPlay();
    Probe->SetActorLocation(FVector(1, 0, 0));
    EXPECT_FALSE(Beam->IsOverlappingComponent(Probe->Box));

    // Destroyed at run time, it leaves its owner.
    Beam->DestroyComponent();
    // Contains compares pointers only, so the destroyed component is not read here.
    EXPECT_FALSE(Holder->GetOwnedComponents().Contains(Beam));
}
} // namespace
