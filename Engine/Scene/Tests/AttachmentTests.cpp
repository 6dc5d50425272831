/*
 * Checks how scene components move together: the fixture builds an owner, a turned and scaled
 * parent and a free child, and the tests attach, move, hide or destroy them. Many expected numbers
 * are worked out by hand from the parent's transform: a relative offset is first scaled, then
 * turned, then moved. Tests that need a deeper or wider tree add components under the same owner.
 */
#include "World/Tests/WorldTestTypes.h"

namespace
{
    class FAttachmentTest : public FWorldTest
    {
    protected:
        void SetUp() override
        {
            // GoogleTest makes a new fixture object for each test, so a test may move or destroy
            // these components without changing what the next one starts from.
            FWorldTest::SetUp();
            Owner = Spawn();
            // Parent at (100, 0, 0), yaw 90, scale 2; the child starts free at (100, 50, 0).
            Parent = NewComponent<UTestSocketComponent>(Owner);
            // Yaw 90 turns the parent's +X to world +Y and its +Y to world -X. With the scale of
            // 2, a step of 1 along its X is 2 along world Y, so a missed scale or turn shows in
            // the numbers.
            Parent->SetWorldTransform(FTransform(FRotator(0, 90, 0), FVector(100, 0, 0), FVector(2.0f)));
            Child = NewComponent(Owner);
            Child->SetWorldLocation(FVector(100, 50, 0));
        }

        ATestActor* Owner = nullptr;
        UTestSocketComponent* Parent = nullptr;
        USceneComponent* Child = nullptr;
    };

    // One attachment and the results expected of it. A single yaw is enough for the rotation
    // because the expected pitch and roll are 0 in every row.
    struct FRuleCase
    {
        const char* Name;
        FAttachmentTransformRules Rules;
        FName Socket;
        FVector WorldLocation;
        float WorldYaw;
        FVector WorldScale;
        FVector RelativeLocation;
    };

    TEST_F(FAttachmentTest, RulesGiveTheWorkedTransforms)
    {
        // The Mixed row takes each part from a different rule: the location stays at world (100,
        // 50, 0), the rotation snaps to the parent's yaw 90, and the relative scale stays 1, which
        // is 2 in the world.
        const FRuleCase Cases[] = {
            // World kept: relative = parent^-1 * world.
            {"KeepWorld", FAttachmentTransformRules::KeepWorldTransform, NAME_None, {100, 50, 0}, 0.0f, FVector(1.0f), {25, 0, 0}},
            // Relative (100, 50, 0) kept: scaled by 2, turned by yaw 90, moved by (100, 0, 0).
            {"KeepRelative", FAttachmentTransformRules::KeepRelativeTransform, NAME_None, {0, 200, 0}, 90.0f, FVector(2.0f), {100, 50, 0}},
            {"SnapNotIncludingScale", FAttachmentTransformRules::SnapToTargetNotIncludingScale, NAME_None, {100, 0, 0}, 90.0f, FVector(1.0f), {0, 0, 0}},
            {"SnapIncludingScale", FAttachmentTransformRules::SnapToTargetIncludingScale, NAME_None, {100, 0, 0}, 90.0f, FVector(2.0f), {0, 0, 0}},
            // Socket (10, 0, 0) yaw 90 on the parent: (20, 0, 0) scaled, turned to (0, 20, 0).
            {"SnapToSocket", FAttachmentTransformRules::SnapToTargetNotIncludingScale, FName("Socket"), {100, 20, 0}, 180.0f, FVector(1.0f), {0, 0, 0}},
            // An unknown socket is the component itself.
            {"UnknownSocket", FAttachmentTransformRules::SnapToTargetNotIncludingScale, FName("Nope"), {100, 0, 0}, 90.0f, FVector(1.0f), {0, 0, 0}},
            {"Mixed", FAttachmentTransformRules(EAttachmentRule::KeepWorld, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepRelative, false), NAME_None, {100, 50, 0}, 90.0f, FVector(2.0f), {25, 0, 0}},
        };
        for (const FRuleCase& Case : Cases)
        {
            SCOPED_TRACE(Case.Name);
            // The child is freed and put back first, since the row before leaves it attached and
            // perhaps moved: KeepRelative, for example, ends at (0, 200, 0) with yaw 90 and scale
            // 2.
            Child->DetachFromComponent(FDetachmentTransformRules::KeepRelativeTransform);
            Child->SetWorldTransform(FTransform(FRotator::ZeroRotator, FVector(100, 50, 0)));
            ASSERT_TRUE(Child->AttachToComponent(Parent, Case.Rules, Case.Socket));
            EXPECT_EQ(Child->GetAttachParent(), Parent);
            // The name is kept even when the parent has no such socket: the UnknownSocket row
            // expects "Nope" back, though the child sits at the component itself.
            EXPECT_EQ(Child->GetAttachSocketName(), Case.Socket);
            EXPECT_VEC(Child->GetComponentLocation(), Case.WorldLocation);
            EXPECT_ROT(Child->GetComponentRotation(), FRotator(0, Case.WorldYaw, 0));
            EXPECT_VEC(Child->GetComponentScale(), Case.WorldScale);
            EXPECT_VEC(Child->RelativeLocation, Case.RelativeLocation);
        }
    }

    TEST_F(FAttachmentTest, ChildFollowsParentAndSocket)
    {
        Child->AttachToComponent(Parent, FAttachmentTransformRules::SnapToTargetNotIncludingScale, FName("Socket"));
        Parent->SetWorldLocation(FVector(0, 0, 50));
        // The parent keeps its yaw and scale when it moves, so the socket offset is still (0, 20,
        // 0), now from (0, 0, 50).
        EXPECT_VEC(Child->GetComponentLocation(), FVector(0, 20, 50));
        Parent->AddLocalRotation(FRotator(0, 90, 0));
        // Yaw 180 now: the socket's (20, 0, 0) points along -X.
        EXPECT_VEC(Child->GetComponentLocation(), FVector(-20, 0, 50));
        // Parent yaw 180 plus socket yaw 90 is 270, the same as -90.
        EXPECT_ROT(Child->GetComponentRotation(), FRotator(0, -90, 0));
        EXPECT_EQ(Parent->GetAttachChildren().Num(), 1);
    }

    TEST_F(FAttachmentTest, AbsolutePartsIgnoreTheParent)
    {
        // Like the teleport outline: absolute rotation and scale, relative location.
        Child->SetAbsolute(false, true, true);
        Child->SetRelativeLocation(FVector(10, 0, 0));
        Child->SetRelativeScale3D(FVector(3, 4, 5));
        Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
        // Only the location is relative: (10, 0, 0) doubles to (20, 0, 0), turns to (0, 20, 0) and
        // lands at (100, 20, 0). Rotation and scale are taken as world values, so the parent's yaw
        // and scale leave them alone.
        EXPECT_VEC(Child->GetComponentLocation(), FVector(100, 20, 0));
        EXPECT_ROT(Child->GetComponentRotation(), FRotator::ZeroRotator);
        EXPECT_VEC(Child->GetComponentScale(), FVector(3, 4, 5));
        // A world rotation of an absolute-rotation component is its relative rotation.
        Child->SetWorldRotation(FRotator(0, 30, 0));
        EXPECT_ROT(Child->RelativeRotation, FRotator(0, 30, 0));
        Parent->SetWorldRotation(FRotator(0, 0, 0));
        // With the parent's yaw back at 0 the same offset runs along world X: 100 + 20 = 120.
        EXPECT_VEC(Child->GetComponentLocation(), FVector(120, 0, 0));
        EXPECT_ROT(Child->GetComponentRotation(), FRotator(0, 30, 0));

        // Absolute location: the parent's moves leave it in place.
        USceneComponent* Marker = NewComponent(Owner);
        Marker->SetAbsolute(true, true, true);
        Marker->AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform);
        Marker->SetWorldLocation(FVector(7, 8, 9));
        Parent->AddWorldOffset(FVector(500, 0, 0));
        EXPECT_VEC(Marker->GetComponentLocation(), FVector(7, 8, 9));
        // For an absolute location the relative value is the world value itself, with no parent
        // transform in between.
        EXPECT_VEC(Marker->RelativeLocation, FVector(7, 8, 9));
    }

    TEST_F(FAttachmentTest, MirroredParentKeepsWorldTransforms)
    {
        // The left hand: a right-hand mesh given the world scale (0.8, 0.8, -0.8).
        USceneComponent* Hand = NewComponent(Owner);
        Hand->AttachToComponent(Parent, FAttachmentTransformRules::SnapToTargetIncludingScale);
        Hand->SetRelativeRotation(FRotator(0, 0, 90));
        Hand->SetWorldScale3D(FVector(0.8f, 0.8f, -0.8f));
        // The world scale is divided by the parent's 2 on each axis and keeps its sign: -0.8 / 2 =
        // -0.4.
        EXPECT_VEC(Hand->RelativeScale3D, FVector(0.4f, 0.4f, -0.4f));
        EXPECT_VEC(Hand->GetComponentScale(), FVector(0.8f, 0.8f, -0.8f));

        // Snapping without scale keeps the prop's world scale 1 under the mirrored hand.
        Child->AttachToComponent(Hand, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
        // 1 / 0.8 = 1.25 and 1 / -0.8 = -1.25: the negative Z undoes the hand's mirror, so the
        // child's world scale comes out as 1 on each axis.
        EXPECT_VEC(Child->RelativeScale3D, FVector(1.25f, 1.25f, -1.25f));
        EXPECT_VEC(Child->GetComponentLocation(), Hand->GetComponentLocation());

        // Keep-world in and out of the mirror leaves the world transform where it was.
        const FTransform Start(FRotator(20, 30, 40), FVector(5, -60, 70), FVector(1.0f, 2.0f, 1.5f));
        Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
        Child->SetWorldTransform(Start);
        Child->AttachToComponent(Hand, FAttachmentTransformRules::KeepWorldTransform);
        EXPECT_TRUE(Child->GetComponentTransform().Equals(Start, 1e-3f)) << Child->GetComponentTransform();
        Child->SetWorldRotation(FRotator(10, -40, 170));
        EXPECT_ROT(Child->GetComponentRotation(), FRotator(10, -40, 170));
        EXPECT_VEC(Child->GetComponentLocation(), FVector(5, -60, 70));
        Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
        EXPECT_VEC(Child->GetComponentLocation(), FVector(5, -60, 70));
        EXPECT_ROT(Child->GetComponentRotation(), FRotator(10, -40, 170));
    }

    TEST_F(FAttachmentTest, ChildOrderDetachAndCycles)
    {
        USceneComponent* A = NewComponent(Owner);
        USceneComponent* B = NewComponent(Owner);
        USceneComponent* C = NewComponent(Owner);
        for (USceneComponent* X : {A, B, C})
        {
            X->AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform);
        }
        // Children are listed in the order they were attached; an index outside the list, -1
        // included, gives null.
        EXPECT_EQ(Parent->GetChildComponent(0), A);
        EXPECT_EQ(Parent->GetChildComponent(2), C);
        EXPECT_EQ(Parent->GetChildComponent(3), nullptr);
        EXPECT_EQ(Parent->GetChildComponent(-1), nullptr);

        // Attaching again to the same parent keeps the place in the order.
        A->AttachToComponent(Parent, FAttachmentTransformRules::SnapToTargetIncludingScale);
        EXPECT_EQ(Parent->GetChildComponent(0), A);

        // Detaching keeps the world transform and the order of the others.
        B->SetRelativeLocation(FVector(1, 2, 3));
        // The world location is now (96, 2, 6): (1, 2, 3) doubles to (2, 4, 6), turns to (-4, 2,
        // 6) and moves by 100 along X. Detaching has to keep that place without the parent.
        const FTransform BWorld = B->GetComponentTransform();
        B->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
        EXPECT_EQ(B->GetAttachParent(), nullptr);
        EXPECT_TRUE(B->GetComponentTransform().Equals(BWorld, 1e-3f));
        EXPECT_EQ(Parent->GetChildComponent(0), A);
        EXPECT_EQ(Parent->GetChildComponent(1), C);

        // Moving to another parent appends it there.
        A->AttachToComponent(C, FAttachmentTransformRules::KeepWorldTransform);
        EXPECT_EQ(Parent->GetChildComponent(0), C);
        EXPECT_EQ(C->GetChildComponent(0), A);
        // IsAttachedTo looks up the whole chain: the old parent is now a grandparent.
        EXPECT_TRUE(A->IsAttachedTo(Parent));

        // No cycles, no self-attachment, no null parent: refused, nothing changes.
        EXPECT_FALSE(Parent->AttachToComponent(A, FAttachmentTransformRules::KeepWorldTransform));
        EXPECT_FALSE(A->AttachToComponent(A, FAttachmentTransformRules::KeepWorldTransform));
        EXPECT_FALSE(A->AttachToComponent(nullptr, FAttachmentTransformRules::KeepWorldTransform));
        // The first refused call would have closed a loop, with the parent under its own
        // grandchild, and a walk up such a chain would never reach a root.
        EXPECT_EQ(Parent->GetAttachParent(), nullptr);
        EXPECT_EQ(A->GetAttachParent(), C);
    }

    TEST_F(FAttachmentTest, LocalAndWorldMoves)
    {
        // Under the yaw-90 parent, a child turned yaw 90 relative faces world yaw 180.
        Child->AttachToComponent(Parent, FAttachmentTransformRules::SnapToTargetIncludingScale);
        Child->SetRelativeRotation(FRotator(0, 90, 0));
        // Local offsets turn with the relative rotation (not the parent's scale).
        Child->AddLocalOffset(FVector(10, 0, 0));
        // The relative yaw 90 turns (10, 0, 0) into (0, 10, 0) in the parent's space; the scale of
        // 2 comes in only on the way to the world.
        EXPECT_VEC(Child->RelativeLocation, FVector(0, 10, 0));
        Child->AddWorldOffset(FVector(0, 0, 6));
        // (0, 10, 0) doubles to (0, 20, 0), the parent's yaw turns that to (-20, 0, 0), and from X
        // = 100 it lands at 80. The world offset adds its 6 unscaled.
        EXPECT_VEC(Child->GetComponentLocation(), FVector(80, 0, 6));
        // A local pitch tilts about the component's own axis...
        Child->AddLocalRotation(FRotator(10, 0, 0));
        EXPECT_ROT(Child->GetComponentRotation(), FRotator(10, 180, 0));
        // ...a world roll about world X; facing -X that is a roll of -10 for the component.
        Child->SetWorldRotation(FRotator(0, 90, 0));
        // The child faces +Y here, so a turn of 10 about world X tips its forward vector down,
        // which reads as pitch -10 with no roll.
        Child->AddWorldRotation(FRotator(0, 0, 10));
        EXPECT_VEC(Child->GetForwardVector(), FVector(0, FMath::Cos(FMath::DegreesToRadians(10)), -FMath::Sin(FMath::DegreesToRadians(10))));
        EXPECT_ROT(Child->GetComponentRotation(), FRotator(-10, 90, 0));
    }

    TEST_F(FAttachmentTest, TransformHookSeesTheWholeMovedSubtree)
    {
        UTestSocketComponent* Leaf = NewComponent<UTestSocketComponent>(Owner);
        Leaf->AttachToComponent(Parent, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
        // Drops anything recorded during set-up and attaching, so the counts below come from the
        // later moves alone.
        Parent->HookCalls.clear();
        Leaf->HookCalls.clear();

        Parent->SetWorldLocation(FVector(0, 0, 0));
        ASSERT_EQ(Parent->HookCalls.size(), 1u);
        // When the parent hears of its move, its child is already in its new place.
        EXPECT_VEC(Parent->HookCalls[0].FirstChild, FVector(0, 0, 0));
        EXPECT_EQ(Leaf->HookCalls.size(), 1u);

        // No move, no hook.
        Parent->SetWorldLocation(FVector(0, 0, 0));
        EXPECT_EQ(Parent->HookCalls.size(), 1u);

        // Unregistered components are moved silently.
        UTestSocketComponent* Loose = NewObject<UTestSocketComponent>(Owner);
        Loose->SetWorldLocation(FVector(1, 1, 1));
        EXPECT_TRUE(Loose->HookCalls.empty());
        // The one change is the attachment itself; the parent's moves since then add nothing to
        // it.
        EXPECT_EQ(Leaf->AttachmentChanges, 1);
    }

    TEST_F(FAttachmentTest, VisibilityPropagatesOnlyWhenAsked)
    {
        USceneComponent* Grandchild = NewComponent(Owner);
        Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform);
        Grandchild->AttachToComponent(Child, FAttachmentTransformRules::KeepWorldTransform);

        Parent->SetVisibility(false, true);
        EXPECT_FALSE(Parent->IsVisible());
        EXPECT_FALSE(Child->IsVisible());
        EXPECT_FALSE(Grandchild->IsVisible());

        // Without the second argument the flag is set on this component alone, so the child keeps
        // the false that the propagating call stored in it.
        Parent->SetVisibility(true);
        EXPECT_TRUE(Parent->IsVisible());
        EXPECT_FALSE(Child->IsVisible());

        Child->SetVisibility(true, true);
        Grandchild->SetVisibility(false);
        EXPECT_TRUE(Child->IsVisible());
        EXPECT_FALSE(Grandchild->IsVisible());

        // Hidden-in-game is separate from visibility: IsVisible ignores it, while IsVisibleInGame
        // takes both into account, and the owning actor's hidden flag as well.
        Parent->SetHiddenInGame(true, true);
        EXPECT_TRUE(Grandchild->bHiddenInGame);
        EXPECT_TRUE(Child->IsVisible());
        EXPECT_FALSE(Child->IsVisibleInGame());
        Parent->SetHiddenInGame(false, true);
        EXPECT_TRUE(Child->IsVisibleInGame());
        Owner->SetActorHiddenInGame(true);
        EXPECT_FALSE(Child->IsVisibleInGame());
    }

    TEST_F(FAttachmentTest, DestroyingAComponentLeavesItsChildrenInPlace)
    {
        USceneComponent* Grandchild = NewComponent(Owner);
        Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform);
        Grandchild->AttachToComponent(Child, FAttachmentTransformRules::SnapToTargetIncludingScale);
        const FTransform GrandchildWorld = Grandchild->GetComponentTransform();

        // Without the promote argument the children are let go: the grandchild keeps its place in
        // the world but has no parent. The destroyed component leaves both the parent's child list
        // and the owner's component list.
        Child->DestroyComponent();
        EXPECT_TRUE(Child->IsBeingDestroyed());
        EXPECT_EQ(Parent->GetNumChildrenComponents(), 0);
        EXPECT_EQ(Grandchild->GetAttachParent(), nullptr);
        EXPECT_TRUE(Grandchild->GetComponentTransform().Equals(GrandchildWorld, 1e-3f));
        EXPECT_FALSE(Owner->GetOwnedComponents().Contains(Child));

        // Promoted children move up to the destroyed one's parent instead.
        USceneComponent* Middle = NewComponent(Owner);
        Middle->AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform);
        // KeepWorld leaves the grandchild where it was, so GrandchildWorld is still the right
        // value to compare with after the second destruction.
        Grandchild->AttachToComponent(Middle, FAttachmentTransformRules::KeepWorldTransform);
        Middle->DestroyComponent(true);
        EXPECT_EQ(Grandchild->GetAttachParent(), Parent);
        EXPECT_TRUE(Grandchild->GetComponentTransform().Equals(GrandchildWorld, 1e-3f));

        // Destroying the root leaves the actor without one.
        Owner->GetRootComponent()->DestroyComponent();
        EXPECT_EQ(Owner->GetRootComponent(), nullptr);
        // With no root component to read from, the actor's location is reported as zero.
        EXPECT_VEC(Owner->GetActorLocation(), FVector::ZeroVector);
    }
    TEST_F(FAttachmentTest, ARotationWrittenInPlaceCountsOnTheParentsNextMove)
    {
        ASSERT_TRUE(Child->AttachToComponent(Parent, FAttachmentTransformRules::SnapToTargetNotIncludingScale));
        Parent->SetWorldLocation(FVector(0, 0, 0));
        EXPECT_ROT(Child->GetComponentRotation(), FRotator(0, 90, 0));
        // As a level or script writes it: the member alone, then the parent moves.
        for (const float Yaw : {45.0f, -0.0f, 0.0f, 45.0f})
        {
            // A yaw of 45 gives world yaw 135, and both zeros give 90. The list holds -0.0 as well
            // as 0.0 because they compare equal although their bits differ, and neither may leave
            // an earlier rotation in use.
            SCOPED_TRACE(Yaw);
            Child->RelativeRotation = FRotator(0, Yaw, 0);
            // The step of (1, 0, 0) makes each round a real move; setting the same location again
            // would not count as one.
            Parent->SetWorldLocation(Parent->GetComponentLocation() + FVector(1, 0, 0));
            EXPECT_ROT(Child->GetComponentRotation(), FRotator(0, 90 + Yaw, 0));
        }
    }
}
