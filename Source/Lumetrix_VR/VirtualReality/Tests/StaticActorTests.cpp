/*
 * Checks the fixed prop from its construction to its behaviour in a running world. The first tests
 * read the components and flags of a freshly spawned prop; the later ones move probes or drop a
 * crate to show that the box reports touches while the mesh only blocks bodies. Probes collect
 * what they touch in Touched, so a test moves things or runs frames first and then reads that
 * list. The last test needs no world content and looks only at the class's reflected properties.
 */
#include "VirtualReality/GX_StaticActor.h"
#include "VirtualReality/Tests/PropTestTypes.h"

#include "Physics/StaticMeshComponent.h"

namespace
{

class FStaticActorTest : public FPropWorldTest
{
};

TEST_F(FStaticActorTest, BuildsABlockingBodyWithAnOverlapBoxUnderIt)
{
    AGX_StaticActor* Prop = Spawn<AGX_StaticActor>("Prop");
    ASSERT_NE(Prop, nullptr);
    UStaticMeshComponent* Mesh = Prop->meshComp;
    ASSERT_NE(Mesh, nullptr);
    EXPECT_EQ(Prop->GetRootComponent(), Mesh);
    EXPECT_EQ(Mesh->GetName(), FString("meshComp"));
    EXPECT_EQ(Mesh->GetStaticMesh(), nullptr);
    EXPECT_FALSE(Mesh->GetGenerateOverlapEvents());
    EXPECT_EQ(Mesh->GetCollisionEnabled(), ECollisionEnabled::PhysicsOnly);

    UBoxComponent* Box = Cast<UBoxComponent>(Prop->GetComponentByIndex(1));
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->GetName(), FString("CollisionShape"));
    EXPECT_EQ(Box->GetAttachParent(), Mesh);
    EXPECT_TRUE(Box->GetGenerateOverlapEvents());
    EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Box->GetUnscaledBoxExtent(), FVector(32.0f));
    // Mesh and box must answer oppositely on each of these channels: the mesh blocks and the box
    // overlaps.
    for (ECollisionChannel Channel : {ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_PhysicsBody, ECC_Visibility, ECC_Camera})
    {
        EXPECT_EQ(Mesh->GetCollisionResponseToChannel(Channel), ECR_Block) << int(Channel);
        EXPECT_EQ(Box->GetCollisionResponseToChannel(Channel), ECR_Overlap) << int(Channel);
    }
    EXPECT_FALSE(Prop->PrimaryActorTick.bCanEverTick);
}

TEST_F(FStaticActorTest, ComponentsByIndexAndTheAccessibleFlag)
{
    AGX_StaticActor* Prop = Spawn<AGX_StaticActor>("Prop");
    struct FCase
    {
        int32 Index;
        USceneComponent* Expected;
    };
    // Index 0 is the mesh and 1 the box; anything else, negative or far too large, must give null.
    // The row for index 1 gets its expected value from the call under test, so the next line makes
    // sure that it is not null.
    const FCase Cases[] = {{0, Prop->meshComp}, {1, Prop->GetComponentByIndex(1)}, {2, nullptr}, {3, nullptr}, {-1, nullptr}, {1000, nullptr}};
    EXPECT_NE(Cases[1].Expected, nullptr);
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Prop->GetComponentByIndex(Case.Index), Case.Expected) << Case.Index;
    }

    EXPECT_FALSE(Prop->GetIsAccessible());
    Prop->SetIsAccessible(true);
    EXPECT_TRUE(Prop->GetIsAccessible());
    Prop->SetIsAccessible(false);
    EXPECT_FALSE(Prop->GetIsAccessible());
}

TEST_F(FStaticActorTest, WithoutAMeshTheBoxStillReportsTouches)
{
    AGX_StaticActor* Prop = Spawn<AGX_StaticActor>("Prop");
    USceneComponent* Box = Prop->GetComponentByIndex(1);
    APropTestProbe* Probe = SpawnProbe("Probe", FVector(200, 0, 0));
    World->BeginPlay();
    EXPECT_TRUE(Probe->Touched.IsEmpty());

    // The box reaches 32 cm out; the probe is 5 cm in each direction.
    Probe->SetActorLocation(FVector(36, 0, 0));
    // Box and probe meet at 32 + 5 = 37 cm, so at 36 they overlap by 1 cm.
    ASSERT_EQ(Probe->Touched.Num(), 1);
    EXPECT_EQ(Probe->Touched[0], Box);
    // At 38 they are 1 cm apart, which ends the first touch. Without this step the move to Z 20
    // would stay inside the same overlap and add no second entry.
    Probe->SetActorLocation(FVector(38, 0, 0));
    Probe->SetActorLocation(FVector(0, 0, 20));
    EXPECT_EQ(Probe->Touched.Num(), 2);
}

TEST_F(FStaticActorTest, BodiesLandOnTheMeshWhichReportsNoOverlaps)
{
    // A 1 m slab with its top at Z 0, and a 20 cm crate falling onto it.
    AGX_StaticActor* Slab = Spawn<AGX_StaticActor>("Slab", FTransform(FVector(0, 0, -10)));
    Slab->meshComp->SetStaticMesh(MakeBoxMesh(FVector(50, 50, 10)));
    // The slab's own box surrounds the sensor and would report to it. With its events off, any
    // entry in the sensor's list would have to come from a body.
    Cast<UBoxComponent>(Slab->GetComponentByIndex(1))->SetGenerateOverlapEvents(false);
    APropTestProbe* Crate = SpawnProbe("Crate", FVector(0, 0, 100), FVector(10.0f));
    Crate->Box->SetCollisionProfileName(FName("PhysicsActor"));
    // Sits wholly inside the slab, from Z -15 to -5, and 5 cm below the resting crate, so only the
    // slab's mesh could touch it.
    APropTestProbe* Sensor = SpawnProbe("Sensor", FVector(0, 0, -10), FVector(5.0f));
    World->BeginPlay();
    Crate->Box->SetSimulatePhysics(true);
    Frames(270);
    // The crate's half height is 10 and the slab's top is at 0, so its centre comes to rest at 10
    // after falling 90 cm.
    EXPECT_NEAR(Crate->GetActorLocation().Z, 10.0f, 0.6f);
    EXPECT_VEC_NEAR(Slab->GetActorLocation(), FVector(0, 0, -10), 1e-4f);
    EXPECT_TRUE(Sensor->Touched.IsEmpty()) << "the body is physics only";
}

TEST_F(FStaticActorTest, ReflectedAsContentSeesIt)
{
    UClass* Class = AGX_StaticActor::StaticClass();
    struct FCase
    {
        const char* Name;
        uint64 Flags;
        EAccess Access;
    };
    const FCase Cases[] = {
        {"meshComp", CPF_VisibleAnywhere | CPF_BlueprintReadWrite, EAccess::Public},
        {"shapeComp", CPF_VisibleAnywhere, EAccess::Protected},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FProperty* Property = Class->FindPropertyByName(FName(Case.Name));
        ASSERT_NE(Property, nullptr);
        EXPECT_EQ(Property->GetPropertyFlags(), Case.Flags);
        EXPECT_EQ(Property->GetAccess(), Case.Access);
    }
    // The flag has a getter and a setter but is no reflected property, so a lookup by name must
    // find nothing.
    EXPECT_EQ(Class->FindPropertyByName(FName("bIsAccessible")), nullptr);
}

} // namespace
