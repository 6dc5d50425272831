#include "Physics/Tests/PhysicsTestTypes.h"

#include "Physics/SphereComponent.h"
#include "Physics/StaticMeshComponent.h"

#include <string>

namespace
{

class FBodies : public FPhysicsTest
{
protected:
    // A 10 m floor with its top at Z 0.
    AOverlapTestActor* Floor()
    {
        AOverlapTestActor* Floor = SpawnProbe("Floor", FVector(0, 0, -10), FVector(500, 500, 10));
        Floor->Box->SetCollisionProfileName(FName("BlockAll"));
        return Floor;
    }
    AOverlapTestActor* Crate(const char* Name, const FVector& Location, float Half = 10.0f)
    {
        AOverlapTestActor* Crate = SpawnProbe(Name, Location, FVector(Half));
        Crate->Box->SetCollisionProfileName(FName("PhysicsActor"));
        return Crate;
    }
};

TEST_F(FBodies, FallUnderGravityCollideWithBlockersAndRest)
{
    Floor();
    SpawnProbe("Trigger", FVector(300, 0, 60), FVector(20.0f));
    AOverlapTestActor* Falling = Crate("Crate", FVector(0, 0, 100));
    AOverlapTestActor* Sinking = Crate("Sinker", FVector(300, 0, 100));
    // Overlapping what the floor blocks is no contact.
    Sinking->Box->SetCollisionResponseToAllChannels(ECR_Overlap);
    World->BeginPlay();
    Falling->Box->SetSimulatePhysics(true);
    Sinking->Box->SetSimulatePhysics(true);
    EXPECT_TRUE(Falling->Box->IsSimulatingPhysics());

    // After half a second of free fall: 980 / 2 * 0.5^2 = 122.5 cm would be
    // past the floor, so it is down and stopped by then.
    Frames(45);
    EXPECT_LT(Falling->GetActorLocation().Z, 60.0f);
    Frames(270);
    EXPECT_NEAR(Falling->GetActorLocation().Z, 10.0f, 0.6f);
    EXPECT_NEAR(Falling->GetActorLocation().X, 0.0f, 0.5f);
    EXPECT_TRUE(Falling->GetActorRotation().Equals(FRotator::ZeroRotator, 0.5f));
    EXPECT_FALSE(Falling->Box->RigidBodyIsAwake());
    // The second crate passes the trigger and the floor on its way down,
    // sending their events as it goes.
    EXPECT_LT(Sinking->GetActorLocation().Z, -1000.0f);
    const std::vector<std::string> Expected{"begin Sinker.Box Trigger.Box", "begin Trigger.Box Sinker.Box",
        "end Sinker.Box Trigger.Box", "end Trigger.Box Sinker.Box", "begin Sinker.Box Floor.Box", "begin Floor.Box Sinker.Box",
        "end Sinker.Box Floor.Box", "end Floor.Box Sinker.Box"};
    EXPECT_EQ(TakeEvents(), Expected);
}

TEST_F(FBodies, WhatRestsOnAPlacedBodySleepsUntilTheBodyMoves)
{
    AOverlapTestActor* Ground = Floor();
    AOverlapTestActor* Body = Crate("Crate", FVector(0, 0, 30));
    World->BeginPlay();
    // Placed bodies that were moved once (as a level places them) keep nothing awake.
    Ground->SetActorLocation(FVector(1, 0, -10));
    Body->Box->SetSimulatePhysics(true);
    Frames(90 * 4);
    EXPECT_NEAR(Body->GetActorLocation().Z, 10.0f, 0.6f);
    EXPECT_FALSE(Body->Box->RigidBodyIsAwake());

    // Lifting the floor wakes the crate and carries it up with it.
    for (int32 I = 1; I <= 10; ++I)
    {
        Ground->SetActorLocation(FVector(1, 0, -10.0f + 0.5f * float(I)));
        Frames(1);
        EXPECT_TRUE(Body->Box->RigidBodyIsAwake()) << "frame " << I;
    }
    Frames(90 * 4);
    EXPECT_NEAR(Body->GetActorLocation().Z, 15.0f, 0.6f);
    EXPECT_FALSE(Body->Box->RigidBodyIsAwake());
}

TEST_F(FBodies, SwitchingSimulationOffFreezesInPlace)
{
    Floor();
    AOverlapTestActor* Body = Crate("Crate", FVector(0, 0, 300));
    World->BeginPlay();
    Body->Box->SetSimulatePhysics(true);
    Frames(20);
    Body->Box->SetSimulatePhysics(false);
    const FVector Frozen = Body->GetActorLocation();
    EXPECT_LT(Frozen.Z, 300.0f);
    Frames(60);
    EXPECT_EQ(Body->GetActorLocation(), Frozen);
    EXPECT_FALSE(Body->Box->IsSimulatingPhysics());
    EXPECT_EQ(Body->Box->GetPhysicsLinearVelocity(), FVector::ZeroVector);

    // On again, it starts from rest: one step of g dt^2 below.
    Body->Box->SetSimulatePhysics(true);
    Frames(1);
    const float Dt = World->FixedDeltaSeconds;
    EXPECT_NEAR(Body->GetActorLocation().Z, Frozen.Z - 980.0f * Dt * Dt, 1e-2f);
}

TEST_F(FBodies, SameSceneGivesTheSameResult)
{
    auto Run = [this] {
        TearDown();
        SetUp();
        Floor();
        std::vector<AOverlapTestActor*> Crates;
        for (int32 I = 0; I < 5; ++I)
        {
            Crates.push_back(Crate(("C" + std::to_string(I)).c_str(), FVector(float(I) * 4.0f, float(I % 2) * 3.0f, 30.0f + 25.0f * float(I))));
        }
        World->BeginPlay();
        for (AOverlapTestActor* C : Crates)
        {
            C->Box->SetSimulatePhysics(true);
        }
        Frames(180);
        std::vector<float> Out;
        for (AOverlapTestActor* C : Crates)
        {
            const FTransform T = C->GetActorTransform();
            Out.insert(Out.end(), {T.GetLocation().X, T.GetLocation().Y, T.GetLocation().Z, T.GetRotation().X,
                                      T.GetRotation().Y, T.GetRotation().Z, T.GetRotation().W});
        }
        return Out;
    };
    const std::vector<float> First = Run();
    EXPECT_EQ(First, Run());
}

TEST_F(FBodies, WeldedPartsJoinTheBodyAndTriggersRideAlong)
{
    Floor();
    // A crate with a welded foot 30 cm below it, and a trigger on top.
    AOverlapTestActor* Body = Crate("Crate", FVector(0, 0, 200));
    UBoxComponent* Foot = Body->Add<UBoxComponent>("Foot");
    Foot->SetCollisionProfileName(FName("PhysicsActor"));
    Foot->SetBoxExtent(FVector(10.0f));
    Foot->SetWorldLocation(FVector(0, 0, 170));
    Foot->AttachToComponent(Body->Box, FAttachmentTransformRules(EAttachmentRule::KeepWorld, true));
    USphereComponent* Sensor = Body->Add<USphereComponent>("Sensor", Body->Box);
    Sensor->SetRelativeLocation(FVector(0, 0, 20));
    Sensor->SetSphereRadius(5);
    EXPECT_TRUE(Foot->IsWelded());
    EXPECT_TRUE(Sensor->IsWelded()); // built under the body
    AOverlapTestActor* Marker = SpawnProbe("Marker", FVector(0, 0, 60), FVector(2.0f));
    World->BeginPlay();
    TakeEvents();

    Body->Box->SetSimulatePhysics(true);
    EXPECT_TRUE(Foot->IsSimulatingPhysics());
    Frames(300);
    // The foot rests on the floor and carries the crate; the sensor arrived at
    // the marker with them.
    EXPECT_NEAR(Foot->GetComponentLocation().Z, 10.0f, 0.6f);
    EXPECT_NEAR(Body->GetActorLocation().Z, 40.0f, 0.6f);
    EXPECT_TRUE(Sensor->IsOverlappingActor(Marker));

    // Starting to simulate on its own detaches the foot; it stays where it is
    // and the crate, now without it, drops onto it.
    Foot->SetSimulatePhysics(true);
    EXPECT_FALSE(Foot->IsWelded());
    EXPECT_EQ(Foot->GetAttachParent(), nullptr);
    Frames(300);
    EXPECT_NEAR(Foot->GetComponentLocation().Z, 10.0f, 0.6f);
    EXPECT_NEAR(Body->GetActorLocation().Z, 30.0f, 0.6f);
}

// A part that is no part of the body's shape (a trigger, a mesh without collision) moved on
// its own every frame, as a settling liquid surface is, leaves the resting body asleep; a
// part that is reshapes it and wakes it.
TEST_F(FBodies, OnlyAWeldedPartOfTheShapeWakesTheBodyWhenItMoves)
{
    struct FCase
    {
        const char* Name;
        bool bWakes;
    };
    for (const FCase& C : {FCase{"Trigger", false}, FCase{"MeshWithoutCollision", false}, FCase{"Foot", true}})
    {
        SCOPED_TRACE(C.Name);
        TearDown();
        SetUp();
        Floor();
        AOverlapTestActor* Body = Crate("Crate", FVector(0, 0, 10));
        UPrimitiveComponent* Part = nullptr;
        if (std::string(C.Name) == "Trigger")
        {
            USphereComponent* Sensor = Body->Add<USphereComponent>("Part", Body->Box);
            Sensor->SetSphereRadius(5);
            Part = Sensor;
        }
        else if (std::string(C.Name) == "MeshWithoutCollision")
        {
            Part = Body->Add<UStaticMeshComponent>("Part", Body->Box);
        }
        else
        {
            UBoxComponent* Foot = Body->Add<UBoxComponent>("Part", Body->Box);
            Foot->SetCollisionProfileName(FName("PhysicsActor"));
            Foot->SetBoxExtent(FVector(2.0f));
            Part = Foot;
        }
        Part->SetRelativeLocation(FVector(0, 0, 5));
        ASSERT_TRUE(Part->IsWelded());
        World->BeginPlay();
        Body->Box->SetSimulatePhysics(true);
        Frames(300);
        ASSERT_FALSE(Body->Box->RigidBodyIsAwake());
        const FVector Rest = Body->GetActorLocation();

        bool bWoken = false;
        for (int32 I = 1; I <= 120; ++I)
        {
            Part->SetRelativeLocation(FVector(0, 0, 5.0f - 0.01f * float(I)));
            Frames(1);
            bWoken = bWoken || Body->Box->RigidBodyIsAwake();
        }
        EXPECT_EQ(bWoken, C.bWakes);
        if (!C.bWakes)
        {
            EXPECT_EQ(Body->GetActorLocation(), Rest);
        }
    }
}

TEST_F(FBodies, AttachingASimulatingBodyStopsItsSimulation)
{
    Floor();
    AOverlapTestActor* Holder = SpawnProbe("Holder", FVector(0, 0, 200));
    AOverlapTestActor* Body = Crate("Crate", FVector(100, 0, 200));
    World->BeginPlay();
    Body->Box->SetSimulatePhysics(true);
    Frames(10);

    // Not welded: physics lets go and the attachment holds.
    Body->AttachToComponent(Holder->Box, FAttachmentTransformRules::KeepWorldTransform);
    EXPECT_FALSE(Body->Box->IsSimulatingPhysics());
    const FVector Relative = Body->Box->GetRelativeTransform().GetLocation();
    Holder->SetActorLocation(FVector(0, 0, 400));
    Frames(60);
    EXPECT_VEC_NEAR(Body->Box->GetRelativeTransform().GetLocation(), Relative, 1e-3f);
    EXPECT_NEAR(Body->GetActorLocation().Z, 400.0f + Relative.Z, 1e-3f);

    // Simulating again: it leaves the holder and falls.
    Body->Box->SetSimulatePhysics(true);
    EXPECT_EQ(Body->Box->GetAttachParent(), nullptr);
    Frames(300);
    EXPECT_NEAR(Body->GetActorLocation().Z, 10.0f, 0.6f);

    // Welding asked for, but the holder (a trigger) has no body to weld into:
    // the same as not welding.
    Body->Box->AttachToComponent(Holder->Box, FAttachmentTransformRules(EAttachmentRule::KeepWorld, true));
    EXPECT_FALSE(Body->Box->IsWelded());
    EXPECT_FALSE(Body->Box->IsSimulatingPhysics());
    Holder->SetActorLocation(FVector(0, 0, 500));
    Frames(60);
    EXPECT_NEAR(Body->GetActorLocation().Z, 110.0f, 0.6f);
}
} // namespace
