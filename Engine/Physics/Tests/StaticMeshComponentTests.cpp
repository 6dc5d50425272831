/*
 * Checks how a static mesh component takes collision, sockets and materials from its mesh asset.
 * Small helpers build assets with one collision primitive each, and the tests attach a mesh
 * component to a holder actor whose own box is kept out of overlaps or collision where it would
 * interfere. Overlap tests then move a probe or swap the mesh and look at the overlap state or the
 * recorded events. The simulation test lets a scaled mesh fall onto a floor, and the last test
 * compares the component's answers with and without an asset.
 */
#include "Physics/Tests/PhysicsTestTypes.h"

#include "Assets/Material.h"
#include "Assets/StaticMesh.h"
#include "Physics/StaticMeshComponent.h"

namespace
{

// Every call makes a new asset, so two meshes built from equal primitives still count as different
// ones to SetStaticMesh.
UStaticMesh* MakeMesh(const FMeshCollisionPrimitive& Primitive)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    Mesh->CollisionPrimitives.Add(Primitive);
    return Mesh;
}

// Extent is half the size on each axis: an extent of 10 around a centre at 0 covers -10 to 10.
FMeshCollisionPrimitive Box(const FVector& Extent, const FVector& Center = FVector::ZeroVector)
{
    FMeshCollisionPrimitive P;
    P.Shape = EMeshCollisionShape::Box;
    P.BoxExtent = Extent;
    P.Center = Center;
    return P;
}

FMeshCollisionPrimitive Sphere(float Radius)
{
    FMeshCollisionPrimitive P;
    P.Shape = EMeshCollisionShape::Sphere;
    P.Radius = Radius;
    return P;
}

// HalfHeight reaches from the centre to the tip of the cap, radius included. The height case below
// depends on it: 20 scaled by 2 ends at 40, so a probe at 42 is clear.
FMeshCollisionPrimitive Capsule(float Radius, float HalfHeight)
{
    FMeshCollisionPrimitive P;
    P.Shape = EMeshCollisionShape::Capsule;
    P.Radius = Radius;
    P.CapsuleHalfHeight = HalfHeight;
    return P;
}

class FStaticMeshTest : public FPhysicsTest
{
};

// With the mesh at the origin, both points are world positions and can be given to the probe
// unchanged.
struct FReachCase
{
    const char* Name;
    FMeshCollisionPrimitive Primitive;
    FVector Scale;
    FVector Inside;   // a point the scaled collision covers
    FVector Outside;  // one it does not
};

// A 1 cm probe moved to points just inside and just outside the scaled mesh collision
// of a mesh at the origin.
TEST_F(FStaticMeshTest, CollisionIsTheMeshsPrimitivesScaledByTheComponent)
{
    // The probe reaches 0.5 to each side, so outside points keep more than that from the surface.
    // In "box centre scales too" the centre goes from Z 10 to 20 and the half size from 5 to 10,
    // covering 10 to 30: 29 is inside, and 8 reaches only 8.5. The sphere takes its smallest
    // scale, 10 * 0.5 = 5, so 4 is inside and 7 outside.
    const FReachCase Cases[] = {
        {"box", Box(FVector(10, 10, 10)), FVector(1.0f), FVector(9, 0, 0), FVector(12, 0, 0)},
        {"box per axis", Box(FVector(10, 10, 10)), FVector(2, 1, 3), FVector(18, 0, 28), FVector(0, 12, 0)},
        {"box centre scales too", Box(FVector(5, 5, 5), FVector(0, 0, 10)), FVector(1, 1, 2), FVector(0, 0, 29),
            FVector(0, 0, 8)},
        {"mirrored box", Box(FVector(5, 5, 5), FVector(10, 0, 0)), FVector(-1, 1, 1), FVector(-10, 0, 0),
            FVector(10, 0, 0)},
        {"sphere by the smallest axis", Sphere(10.0f), FVector(3, 0.5f, 3), FVector(0, 0, 4), FVector(0, 0, 7)},
        {"capsule radius by X and Y", Capsule(10.0f, 20.0f), FVector(2, 1, 1), FVector(0, 9, 0), FVector(12, 0, 0)},
        {"capsule height by Z", Capsule(10.0f, 20.0f), FVector(1, 1, 2), FVector(0, 0, 38), FVector(0, 0, 42)},
    };
    for (const FReachCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The framework sets the fixture up once per test, not per case. Tearing down first gives
        // each case a new world and keeps the calls paired with the framework's own first SetUp
        // and last TearDown.
        TearDown();
        SetUp();
        AOverlapTestActor* Holder = SpawnProbe("Holder", FVector::ZeroVector, FVector(1.0f));
        // The holder's own box is a 1 cm trigger at the origin; keep it out of the way.
        Holder->Box->SetGenerateOverlapEvents(false);
        UStaticMeshComponent* Mesh = Holder->Add<UStaticMeshComponent>("Mesh", Holder->Box);
        Mesh->SetRelativeScale3D(Case.Scale);
        Mesh->SetStaticMesh(MakeMesh(Case.Primitive));
        // Far from every case's collision, so the check before the first move must find no
        // overlap.
        AOverlapTestActor* Probe = SpawnProbe("Probe", FVector(500, 0, 0), FVector(0.5f));
        World->BeginPlay();
        EXPECT_FALSE(Mesh->IsOverlappingActor(Probe));

        Probe->SetActorLocation(Case.Inside);
        EXPECT_TRUE(Mesh->IsOverlappingActor(Probe)) << "inside " << Case.Inside;
        Probe->SetActorLocation(Case.Outside);
        EXPECT_FALSE(Mesh->IsOverlappingActor(Probe)) << "outside " << Case.Outside;
    }
}

TEST_F(FStaticMeshTest, ChangingTheMeshUpdatesOverlapsAtOnce)
{
    AOverlapTestActor* Holder = SpawnProbe("Holder", FVector::ZeroVector, FVector(1.0f));
    Holder->Box->SetGenerateOverlapEvents(false);
    UStaticMeshComponent* Mesh = Holder->Add<UStaticMeshComponent>("Mesh", Holder->Box);
    SpawnProbe("Probe", FVector(30, 0, 0), FVector(1.0f));
    World->BeginPlay();
    EXPECT_TRUE(TakeEvents().empty()) << "no mesh, no collision";

    // The probe covers X 29 to 31. The small box ends at 10 and misses it; the large one ends at
    // 40 and takes it in without either actor moving.
    UStaticMesh* Small = MakeMesh(Box(FVector(10.0f)));
    UStaticMesh* Large = MakeMesh(Box(FVector(40.0f)));
    EXPECT_TRUE(Mesh->SetStaticMesh(Small));
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(Mesh->SetStaticMesh(Large));
    // One overlap is reported from both sides, and the comparison fixes their order too.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"begin Holder.Mesh Probe.Box", "begin Probe.Box Holder.Mesh"}));
    // Setting the same mesh again returns false. The event list taken after the next call holds
    // only the two ends, so this call must add none.
    EXPECT_FALSE(Mesh->SetStaticMesh(Large));
    EXPECT_TRUE(Mesh->SetStaticMesh(nullptr));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"end Holder.Mesh Probe.Box", "end Probe.Box Holder.Mesh"}));
}

TEST_F(FStaticMeshTest, SimulatingMeshRestsOnItsScaledCollision)
{
    AOverlapTestActor* Floor = SpawnProbe("Floor", FVector(0, 0, -10), FVector(500, 500, 10));
    Floor->Box->SetCollisionProfileName(FName("BlockAll"));
    AOverlapTestActor* Holder = SpawnProbe("Holder", FVector(0, 0, 200), FVector(1.0f));
    // The mesh hangs from this box, which would otherwise sit inside the falling body's collision.
    Holder->Box->SetCollisionProfileName(FName("NoCollision"));
    UStaticMeshComponent* Mesh = Holder->Add<UStaticMeshComponent>("Mesh", Holder->Box);
    Mesh->SetCollisionProfileName(FName("PhysicsActor"));
    // A 1 cm cube standing on its base, made 20 cm tall.
    Mesh->SetStaticMesh(MakeMesh(Box(FVector(0.5f), FVector(0, 0, 0.5f))));
    // Scaling after the mesh is set means the collision must follow a later scale change. The box
    // then spans 0 to 20 above the component's origin, which is why the origin comes to rest near
    // Z 0; with an unscaled centre it would rest near 9.5.
    Mesh->SetWorldScale3D(FVector(20.0f));
    World->BeginPlay();
    Mesh->SetSimulatePhysics(true);
    Frames(360);
    EXPECT_NEAR(Mesh->GetComponentLocation().Z, 0.0f, 0.6f);
    EXPECT_FALSE(Mesh->RigidBodyIsAwake());
}

TEST_F(FStaticMeshTest, SocketsAndMaterialsComeFromTheAsset)
{
    AOverlapTestActor* Holder = SpawnProbe("Holder", FVector(100, 0, 0), FVector(1.0f));
    UStaticMeshComponent* Mesh = Holder->Add<UStaticMeshComponent>("Mesh", Holder->Box);
    UStaticMesh* Asset = NewObject<UStaticMesh>();
    FMeshSocket Socket;
    Socket.SocketName = FName("Tip_Socket");
    Socket.RelativeLocation = FVector(0, 0, 10);
    Asset->Sockets.Add(Socket);
    UMaterial* Body = NewObject<UMaterial>();
    UMaterial* Paint = NewObject<UMaterial>();
    Asset->StaticMaterials.Add({FName("Body"), Body});

    // Without a mesh, a socket query falls back to the component's own location.
    EXPECT_FALSE(Mesh->DoesSocketExist(FName("Tip_Socket")));
    EXPECT_EQ(Mesh->GetSocketLocation(FName("Tip_Socket")), FVector(100, 0, 0));
    EXPECT_EQ(Mesh->GetNumMaterials(), 0);
    EXPECT_EQ(Mesh->GetMaterial(0), nullptr);

    Mesh->SetStaticMesh(Asset);
    // A pitch of 90 turns the mesh's up axis towards -X, so the socket 10 above the origin lands
    // at 100 - 10 = 90.
    Mesh->SetRelativeRotation(FRotator(90, 0, 0));
    EXPECT_TRUE(Mesh->DoesSocketExist(FName("tip_socket")));
    EXPECT_VEC_NEAR(Mesh->GetSocketLocation(FName("Tip_Socket")), FVector(90, 0, 0), 1e-3f);
    EXPECT_EQ(Mesh->GetSocketLocation(FName("Other")), FVector(100, 0, 0));
    EXPECT_EQ(Mesh->GetNumMaterials(), 1);
    EXPECT_EQ(Mesh->GetMaterial(0), Body);

    // An override lives on the component: null removes it and the asset's material shows again,
    // while a negative index changes nothing.
    Mesh->SetMaterial(0, Paint);
    EXPECT_EQ(Mesh->GetMaterial(0), Paint);
    EXPECT_EQ(Asset->GetMaterial(0), Body) << "the asset is shared and stays as it is";
    Mesh->SetMaterial(0, nullptr);
    EXPECT_EQ(Mesh->GetMaterial(0), Body);
    Mesh->SetMaterial(-1, Paint);
    EXPECT_EQ(Mesh->GetNumMaterials(), 1);
}

} // namespace
