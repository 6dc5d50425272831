/*
 * Checks that a floor sends carryable props back to their start a set delay after they touch its
 * box. Each test spawns a floor and something to fall, begins play, steps the world frame by frame
 * and compares the times the test crate recorded for touches and resets. The cases cover a plain
 * drop, a bounce, things that must stay where they fall, and props held or carried by a hand.
 * Actors are spawned before BeginPlay, and the floor's delay is set before it too.
 */
#include "VirtualReality/GX_FloorActor.h"
#include "VirtualReality/TP_MotionController.h"
#include "VirtualReality/Tests/HandTestTypes.h"
#include "VirtualReality/Tests/PropTestTypes.h"

#include "Assets/AssetRegistry.h"
#include "Core/PropertyAccess.h"
#include "Physics/StaticMeshComponent.h"
#include "XR/MotionControllerComponent.h"

namespace
{

// Everything here falls for real: bodies under gravity onto the floor's mesh, touching
// its box on the way down.
class FFloorTest : public FPropWorldTest
{
protected:
    AGX_FloorActor* SpawnFloor(float Delay = 3.0f)
    {
        AGX_FloorActor* Floor = Spawn<AGX_FloorActor>("Floor");
        // As a placed floor's instance setting would.
        EXPECT_TRUE(SetPropertyValue(Floor, "teleportDynamicActorTimer", Delay));
        return Floor;
    }
    // Relies on the box being the floor's second component. The cast yields null if another kind
    // of component sits at that index.
    static UPrimitiveComponent* FloorBox(AGX_FloorActor* Floor) { return Cast<UPrimitiveComponent>(Floor->GetComponentByIndex(1)); }

    // Ticks until Done() holds, at most MaxFrames; false when it never did.
    template <typename F>
    bool FramesUntil(int32 MaxFrames, F Done)
    {
        // Done is tested after each frame, so at least one frame runs even if it already holds.
        // Callers can then rely on a full step having passed.
        for (int32 I = 0; I < MaxFrames; ++I)
        {
            Frames(1);
            if (Done())
            {
                return true;
            }
        }
        return false;
    }
};

// Off the origin and turned by 30 degrees, so a reset that restored just the location, or went to
// zero, would fail the comparison.
const FTransform GStart(FRotator(0, 30, 0), FVector(100, -50, 150));

TEST_F(FFloorTest, BuildsItsMeshAndA1024By64Box)
{
    AGX_FloorActor* Floor = Spawn<AGX_FloorActor>("Floor");
    EXPECT_FLOAT_EQ(Floor->teleportDynamicActorTimer, 3.0f);
    EXPECT_EQ(Floor->meshComp->GetStaticMesh(), LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Models/FloorMesh.FloorMesh")));
    EXPECT_NE(Floor->meshComp->GetStaticMesh(), nullptr);
    UBoxComponent* Box = Cast<UBoxComponent>(FloorBox(Floor));
    ASSERT_NE(Box, nullptr);
    // Extents are half sizes: 512, 512 and 32 mean a box of 1024 by 1024 and 64 high.
    EXPECT_EQ(Box->GetUnscaledBoxExtent(), FVector(512.0f, 512.0f, 32.0f));
    UFunction* Handler = AGX_FloorActor::StaticClass()->FindFunctionByName(FName("OnComponentBeginOverlap"));
    ASSERT_NE(Handler, nullptr);
    // The whole text is compared because an overlap handler is bound as a dynamic delegate and
    // must match its parameters exactly.
    EXPECT_EQ(Handler->GetSignatureText(),
        FString("void OnComponentBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, "
                "int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)"));
    EXPECT_TRUE(Handler->HasAnyFunctionFlags(FUNC_Final));
    EXPECT_FALSE(Handler->HasAnyFunctionFlags(FUNC_BlueprintCallable));
}

TEST_F(FFloorTest, ADroppedPropComesBackThreeSecondsAfterItTouchedTheFloorBox)
{
    SpawnFloor();
    APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", GStart);
    World->BeginPlay();
    // Carried off and let go elsewhere, above the floor.
    Crate->SetActorLocation(FVector(-200, 120, 160));
    ITP_InteractionInterface::Execute_Drop(Crate);
    ASSERT_TRUE(FramesUntil(180, [&] { return Crate->FloorTouches.Num() > 0; }));
    const float Touched = Crate->FloorTouches[0];
    // The touch counts from entering the box, and the crate is still above zero height then. The
    // delay therefore starts before it has landed.
    EXPECT_GT(Crate->GetActorLocation().Z, 0.0f);

    // It lands and lies on the floor until the delay is up.
    ASSERT_TRUE(FramesUntil(400, [&] { return Crate->Resets.Num() > 0; }));
    // Timers fire on frame boundaries, so the reset may be one frame off; the extra millisecond
    // absorbs rounding.
    EXPECT_NEAR(Crate->Resets[0] - Touched, 3.0f, World->FixedDeltaSeconds + 1e-3f);
    EXPECT_TRUE(Crate->GetActorTransform().Equals(GStart, 1e-3f)) << Crate->GetActorTransform();
    // A body still simulating would fall away from its start again.
    EXPECT_FALSE(Crate->PickupMesh->IsSimulatingPhysics());
    // Runs on for longer than the delay, so a second timer or a repeating one would show up as
    // another reset.
    Frames(5 * 90);
    EXPECT_TRUE(Crate->GetActorTransform().Equals(GStart, 1e-3f)) << "it stays at its start";
    EXPECT_EQ(Crate->Resets.Num(), 1);
    EXPECT_EQ(Crate->FloorTouches.Num(), 1);
}

TEST_F(FFloorTest, ABounceThatTouchesAgainRestartsTheDelayAndResetsOnce)
{
    SpawnFloor();
    APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", GStart);
    World->BeginPlay();
    Crate->SetActorLocation(FVector(0, 0, 80));
    ITP_InteractionInterface::Execute_Drop(Crate);
    ASSERT_TRUE(FramesUntil(180, [&] { return Crate->FloorTouches.Num() == 1; }));
    // It bounces up out of the box and falls back about a second later (2 v / g = 1 s).
    Crate->PickupMesh->SetPhysicsLinearVelocity(FVector(0, 0, 490));
    // The second touch comes about one second after the first, well inside the three seconds, so
    // the first delay is still running when it is restarted.
    ASSERT_TRUE(FramesUntil(180, [&] { return Crate->FloorTouches.Num() == 2; }));
    EXPECT_NEAR(Crate->FloorTouches[1] - Crate->FloorTouches[0], 1.0f, 0.1f);
    EXPECT_TRUE(Crate->Resets.IsEmpty());

    // Long enough for two separate timers, due about 3 and 4 seconds after the first touch, to
    // have fired. A single reset, measured from the second touch, shows that the first was
    // replaced.
    Frames(8 * 90);
    ASSERT_EQ(Crate->Resets.Num(), 1);
    EXPECT_NEAR(Crate->Resets[0] - Crate->FloorTouches[1], 3.0f, World->FixedDeltaSeconds + 1e-3f);
    EXPECT_TRUE(Crate->GetActorTransform().Equals(GStart, 1e-3f));
}

enum class EFaller
{
    Crate,
    FixedProp,
    Pawn,
};

// One row of the table: what falls, the floor's delay, and whether it is expected to be sent back.
struct FTouchCase
{
    const char* Name;
    EFaller Faller;
    float Delay;
    bool bResets;
};

TEST_F(FFloorTest, OnlyCarryablePropsWithADelayAreSentBack)
{
    const FTouchCase Cases[] = {
        {"carryable prop", EFaller::Crate, 3.0f, true},
        {"carryable prop, shorter delay", EFaller::Crate, 1.5f, true},
        {"floor without a delay", EFaller::Crate, 0.0f, false},
        {"fixed prop", EFaller::FixedProp, 3.0f, false},
        {"pawn", EFaller::Pawn, 3.0f, false},
    };
    for (const FTouchCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Each row gets a fresh world, since the floor, the faller and any timer of the row before
        // would disturb the counts.
        TearDown();
        SetUp();
        AGX_FloorActor* Floor = SpawnFloor(Case.Delay);
        // This is both where the thing falls from and its start, so a crate that resets must
        // return here and not to GStart.
        const FTransform Drop(FVector(50, 50, 120));
        AActor* Faller = nullptr;
        UPrimitiveComponent* Body = nullptr;
        // Each kind keeps its physics body in a different member, so the switch fills Faller and
        // Body for the shared code below.
        switch (Case.Faller)
        {
        case EFaller::Crate:
        {
            APropTestCrate* Crate = Spawn<APropTestCrate>("Faller", Drop);
            Faller = Crate;
            Body = Crate->PickupMesh;
            break;
        }
        case EFaller::FixedProp:
        {
            APropTestFixed* Fixed = Spawn<APropTestFixed>("Faller", Drop);
            Faller = Fixed;
            Body = Fixed->meshComp;
            break;
        }
        case EFaller::Pawn:
        {
            APropTestPawn* Pawn = Spawn<APropTestPawn>("Faller", Drop);
            Faller = Pawn;
            Body = Pawn->Body;
            break;
        }
        }
        World->BeginPlay();
        // Simulation is switched on directly, so all three kinds fall by the same means without an
        // interface call.
        Body->SetSimulatePhysics(true);
        // The box is asked for the overlap because it works for any actor, while the touch list is
        // read from the crate alone.
        ASSERT_TRUE(FramesUntil(180, [&] { return FloorBox(Floor)->IsOverlappingActor(Faller); })) << "it touches the box";
        const float Touched = Now();

        Frames(5 * 90);
        // Null for the fixed prop and the pawn. Rows that expect a reset all use a crate, so that
        // branch can use the pointer unchecked.
        APropTestCrate* Crate = Cast<APropTestCrate>(Faller);
        if (Case.bResets)
        {
            ASSERT_EQ(Crate->Resets.Num(), 1);
            EXPECT_NEAR(Crate->Resets[0] - Touched, Case.Delay, World->FixedDeltaSeconds + 1e-3f);
            EXPECT_TRUE(Faller->GetActorTransform().Equals(Drop, 1e-3f));
            // A crate that was sent back is no longer on the floor, so the resting checks below do
            // not apply to it.
            continue;
        }
        if (Crate)
        {
            EXPECT_TRUE(Crate->Resets.IsEmpty());
        }
        // Stronger than seeing no reset: it shows that no timer is still waiting.
        EXPECT_EQ(World->GetTimerManager().NumTimers(), 0);
        // Still lying on the floor where it fell.
        EXPECT_LT(Faller->GetActorLocation().Z, 40.0f);
        // The lower bound allows for slight sinking into the mesh but catches a body that fell
        // through the floor.
        EXPECT_GT(Faller->GetActorLocation().Z, -1.0f);
        EXPECT_TRUE(FloorBox(Floor)->IsOverlappingActor(Faller));
    }
}

TEST_F(FFloorTest, APropHeldIntoTheBoxIsSentBackAsWell)
{
    SpawnFloor();
    APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", GStart);
    ATP_MotionController* Hand = Spawn<ATP_MotionController>("Hand", FTransform(GStart.GetLocation() + FVector(0, 0, 20)));
    World->BeginPlay();
    ITP_InteractionInterface::Execute_Pickup(Crate, Hand->GetMotionController());
    ASSERT_TRUE(Crate->bIsGrabbed);
    // Lowered into the box by hand: a touch like any other.
    Hand->SetActorLocation(FVector(0, 0, 40));
    // No frame is stepped after the move, so the overlap has to be reported during
    // SetActorLocation itself.
    ASSERT_EQ(Crate->FloorTouches.Num(), 1);
    // The hand never lets go here, so the reset has to work on a prop that is still held.
    ASSERT_TRUE(FramesUntil(4 * 90, [&] { return Crate->Resets.Num() > 0; }));
    EXPECT_NEAR(Crate->Resets[0] - Crate->FloorTouches[0], 3.0f, World->FixedDeltaSeconds + 1e-3f);
    EXPECT_TRUE(Crate->GetActorTransform().Equals(GStart, 1e-3f));
}

TEST_F(FFloorTest, GrabbedCarriedAndLetGoOverTheFloorItComesHomeInTheHandsGripPoseAgain)
{
    const FName Socket("Tip_Socket");
    // The left hand is the right mesh mirrored: it turns the crate over about its forward axis
    // and leaves its body colliding for physics only.
    for (EControllerHand Side : {EControllerHand::Right, EControllerHand::Left})
    {
        const bool bLeft = Side == EControllerHand::Left;
        SCOPED_TRACE(bLeft ? "left hand" : "right hand");
        TearDown();
        SetUp();
        SpawnFloor();
        APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", GStart);
        Crate->GripSocket = Socket;
        // Remembered before the grab, because the right hand is expected to leave this mode alone.
        const ECollisionEnabled::Type CollisionBefore = Crate->PickupMesh->GetCollisionEnabled();
        // The hand starts well away from the crate, so their overlap begins with the move below
        // and not at the start of play.
        ATP_MotionController* Hand = SpawnHandIn(World, Side, FTransform(FVector(400, 400, 150)));
        World->BeginPlay();
        Frames(1);

        // The hand reaches the crate: the crate's own handler prepares its socket grip.
        const FVector SphereOffset = Hand->GrabShpere->GetComponentLocation() - Hand->GetActorLocation();
        // Subtracting the offset puts the grab sphere, not the hand's origin, 10 units above the
        // crate's start.
        Hand->SetActorLocation(GStart.GetLocation() + FVector(0, 0, 10) - SphereOffset);
        EXPECT_TRUE(Crate->bAttachToSocket);
        EXPECT_EQ(Hand->GripHandGesture, (TArray<float>{0.25f, 1.0f}));
        Hand->GrabActor();
        // Assumes the hand mesh is the first child of the motion controller component.
        USceneComponent* HandMesh = Hand->GetMotionController()->GetChildComponent(0);
        ASSERT_EQ(Crate->GetRootComponent()->GetAttachParent(), HandMesh);
        EXPECT_EQ(Crate->GetRootComponent()->GetAttachSocketName(), Socket);
        EXPECT_VEC_NEAR(Crate->GetActorLocation(), HandMesh->GetSocketLocation(Socket), 1e-2f);
        FRotator InPalm = HandMesh->GetSocketTransform(Socket).Rotator();
        // The left hand is expected to add half a turn of roll. A sum beyond 180 is harmless,
        // since rotator comparison treats 190 and -170 as the same angle.
        InPalm.Roll += bLeft ? 180.0f : 0.0f;
        EXPECT_TRUE(Crate->GetActorRotation().Equals(InPalm, 1e-2f)) << Crate->GetActorRotation() << " expected " << InPalm;
        // The mirrored hand must not pass its scale on to the crate.
        EXPECT_VEC_NEAR(Crate->GetActorScale3D(), FVector(1.0f), 1e-4f);
        EXPECT_EQ(Crate->PickupMesh->GetCollisionEnabled(), bLeft ? ECollisionEnabled::PhysicsOnly : CollisionBefore);
        EXPECT_TRUE(Crate->bIsGrabbed);

        // Carried over the floor and let go a metre up.
        Hand->SetActorLocation(FVector(-150, 200, 100));
        // A few frames pass while the crate is held, so the release happens after the carry has
        // been simulated.
        Frames(3);
        Hand->ReleaseActor();
        EXPECT_FALSE(Crate->bIsGrabbed);
        EXPECT_TRUE(Crate->PickupMesh->IsSimulatingPhysics());
        // Letting go must replace the crate's grip gesture, whose first value was 0.25 while the
        // hand was at the crate.
        EXPECT_EQ(Hand->GripHandGesture, (TArray<float>{2.0f, 1.0f}));
        ASSERT_TRUE(FramesUntil(180, [&] { return Crate->FloorTouches.Num() > 0; }));
        ASSERT_TRUE(FramesUntil(400, [&] { return Crate->Resets.Num() > 0; }));
        EXPECT_NEAR(Crate->Resets[0] - Crate->FloorTouches[0], 3.0f, World->FixedDeltaSeconds + 1e-3f);
        EXPECT_TRUE(Crate->GetActorTransform().Equals(GStart, 1e-3f));
        EXPECT_FALSE(Crate->PickupMesh->IsSimulatingPhysics());
        EXPECT_FALSE(Crate->bAttachToSocket) << "the next grab is prepared anew";
        // The reset restores the pose and stops the physics, but the collision mode stays as the
        // grab left it.
        EXPECT_EQ(Crate->PickupMesh->GetCollisionEnabled(), bLeft ? ECollisionEnabled::PhysicsOnly : CollisionBefore);
    }
}

} // namespace
