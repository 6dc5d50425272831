#include "Physics/Tests/PhysicsTestTypes.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/SphereComponent.h"

namespace
{
using FOverlapTest = FPhysicsTest;
using FEvents = std::vector<std::string>;

struct FSide
{
    ECollisionEnabled::Type Enabled;
    bool bOverlapEvents;
    ECollisionChannel ObjectType;
    // Response to the other side's object type; every other channel ignores.
    ECollisionResponse ToOther;
};

void Apply(UPrimitiveComponent* Comp, const FSide& Side, ECollisionChannel OtherType)
{
    Comp->SetCollisionEnabled(Side.Enabled);
    Comp->SetGenerateOverlapEvents(Side.bOverlapEvents);
    Comp->SetCollisionObjectType(Side.ObjectType);
    Comp->SetCollisionResponseToAllChannels(ECR_Ignore);
    Comp->SetCollisionResponseToChannel(OtherType, Side.ToOther);
}

TEST_F(FOverlapTest, OverlapRuleOverPairsOfSettings)
{
    constexpr auto Q = ECollisionEnabled::QueryOnly;
    constexpr auto QP = ECollisionEnabled::QueryAndPhysics;
    constexpr auto P = ECollisionEnabled::PhysicsOnly;
    constexpr auto None = ECollisionEnabled::NoCollision;
    struct FCase
    {
        const char* Name;
        FSide A, B;
        bool bOverlap;
    };
    const FCase Cases[] = {
        {"both overlap", {Q, true, ECC_WorldDynamic, ECR_Overlap}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, true},
        {"A sends no overlap events", {Q, false, ECC_WorldDynamic, ECR_Overlap}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, false},
        {"B sends no overlap events", {Q, true, ECC_WorldDynamic, ECR_Overlap}, {Q, false, ECC_WorldDynamic, ECR_Overlap}, false},
        {"A has no collision", {None, true, ECC_WorldDynamic, ECR_Overlap}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, false},
        {"A collides physically only", {P, true, ECC_WorldDynamic, ECR_Overlap}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, false},
        {"queries and physics on both", {QP, true, ECC_WorldDynamic, ECR_Overlap}, {QP, true, ECC_WorldDynamic, ECR_Overlap}, true},
        {"block against overlap: the weaker wins", {Q, true, ECC_WorldDynamic, ECR_Block}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, true},
        {"block against block is no overlap", {QP, true, ECC_WorldDynamic, ECR_Block}, {QP, true, ECC_WorldDynamic, ECR_Block}, false},
        {"A ignores B", {Q, true, ECC_WorldDynamic, ECR_Ignore}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, false},
        {"B ignores A", {Q, true, ECC_WorldDynamic, ECR_Overlap}, {Q, true, ECC_WorldDynamic, ECR_Ignore}, false},
        {"each answers the other's type", {Q, true, ECC_Pawn, ECR_Overlap}, {Q, true, ECC_WorldStatic, ECR_Overlap}, true},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        const FSide& B = C.B;
        const bool bExpected = C.bOverlap;
        AOverlapTestActor* ActorA = SpawnProbe("A", FVector(0, 0, 0));
        AOverlapTestActor* ActorB = SpawnProbe("B", FVector(500, 0, 0));
        Apply(ActorA->Box, C.A, B.ObjectType);
        Apply(ActorB->Box, B, C.A.ObjectType);
        World->BeginPlay();
        TakeEvents();

        ActorB->SetActorLocation(FVector(15, 0, 0));
        EXPECT_EQ(ActorA->Box->IsOverlappingComponent(ActorB->Box), bExpected);
        EXPECT_EQ(ActorB->Box->IsOverlappingComponent(ActorA->Box), bExpected);
        EXPECT_EQ(TakeEvents(), bExpected ? (FEvents{"begin B.Box A.Box", "begin A.Box B.Box"}) : FEvents{});

        ActorB->SetActorLocation(FVector(500, 0, 0));
        EXPECT_EQ(TakeEvents(), bExpected ? (FEvents{"end B.Box A.Box", "end A.Box B.Box"}) : FEvents{});
        TearDown();
        SetUp();
    }
}
} // namespace
