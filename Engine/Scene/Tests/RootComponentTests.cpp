/*
 * Checks how an actor gets its root component, how spawning and moving act on that root, and how
 * one actor follows another once their roots are attached. Each test spawns actors through the
 * fixture and compares the resulting places and parents with fixed numbers.
 */
#include "World/Tests/WorldTestTypes.h"

namespace
{
    using FRootComponentTest = FWorldTest;

    TEST_F(FRootComponentTest, FirstUnattachedSceneComponentBecomesTheRoot)
    {
        ATestBoardActor* Board = Spawn<ATestBoardActor>(FVector(10, 20, 30));
        EXPECT_EQ(Board->GetRootComponent(), Board->Line1);
        EXPECT_VEC(Board->Line2->GetComponentLocation(), FVector(10, 20, 30));

        // Here the root is the second component, not the first, and the first must still end up at
        // the spawn location.
        ATestLateRootActor* Late = Spawn<ATestLateRootActor>(FVector(1, 2, 3));
        EXPECT_EQ(Late->GetRootComponent(), Late->Second);
        EXPECT_VEC(Late->First->GetComponentLocation(), FVector(1, 2, 3));
    }

    TEST_F(FRootComponentTest, SpawnPlacesTheRootAndMovesGoThroughIt)
    {
        ATestActor* Actor = Spawn(FVector(100, 0, 0), FRotator(0, 90, 0));
        EXPECT_VEC(Actor->GetActorLocation(), FVector(100, 0, 0));
        EXPECT_VEC(Actor->GetActorForwardVector(), FVector(0, 1, 0));
        Actor->AddActorLocalOffset(FVector(10, 0, 0));
        // A yaw of 90 turns the local X axis into world Y, so the local offset (10, 0, 0) adds 10
        // to Y and leaves X at 100.
        EXPECT_VEC(Actor->GetActorLocation(), FVector(100, 10, 0));
        EXPECT_TRUE(Actor->TeleportTo(FVector(0, 0, 200), FRotator(0, 180, 0)));
        EXPECT_VEC(Actor->GetActorLocation(), FVector(0, 0, 200));
        EXPECT_ROT(Actor->GetActorRotation(), FRotator(0, 180, 0));
        // The third argument makes this a dry run: it reports success, but the actor stays at (0,
        // 0, 200).
        EXPECT_TRUE(Actor->TeleportTo(FVector(5, 5, 5), FRotator::ZeroRotator, true));
        EXPECT_VEC(Actor->GetActorLocation(), FVector(0, 0, 200));
    }

    TEST_F(FRootComponentTest, ActorsAttachByTheirRoots)
    {
        ATestActor* Carrier = Spawn(FVector(0, 0, 100));
        ATestActor* Rider = Spawn(FVector(50, 0, 100));
        ASSERT_TRUE(Rider->AttachToActor(Carrier, FAttachmentTransformRules::KeepWorldTransform));
        EXPECT_EQ(Rider->GetAttachParentActor(), Carrier);
        TArray<AActor*> Attached;
        Carrier->GetAttachedActors(Attached);
        ASSERT_EQ(Attached.Num(), 1);
        EXPECT_EQ(Attached[0], Rider);
        Carrier->SetActorLocation(FVector(0, 0, 0));
        // Keeping the world transform left the rider 50 along X from its carrier, so it drops with
        // it from Z 100 to 0.
        EXPECT_VEC(Rider->GetActorLocation(), FVector(50, 0, 0));
        Rider->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
        Carrier->SetActorLocation(FVector(0, 0, 500));
        EXPECT_VEC(Rider->GetActorLocation(), FVector(50, 0, 0));
    }
}
