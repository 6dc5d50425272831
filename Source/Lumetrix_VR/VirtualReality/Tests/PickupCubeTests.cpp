/*
 * Checks how props are gripped, dropped and sent back to their start, for the plain cube, the
 * dynamic actor and a test crate. Tests place a hand and a prop, begin play, then call Pickup and
 * Drop through the interaction interface and compare attachment, physics, grip settings and the
 * hand's own state. A prop starts with physics off, so many tests drop it first to set it moving.
 * Tests that loop over cases rebuild the world for each one, because a prop remembers its last
 * hand and a drop can change that hand.
 */
#include "VirtualReality/GX_DynamicActor.h"
#include "VirtualReality/TP_MotionController.h"
#include "VirtualReality/TP_PickupCube.h"
#include "VirtualReality/Tests/HandTestTypes.h"
#include "VirtualReality/Tests/PropTestTypes.h"

#include "Assets/AssetRegistry.h"
#include "Assets/Material.h"
#include "Core/PropertyAccess.h"
#include "Physics/StaticMeshComponent.h"
#include "XR/MotionControllerComponent.h"

namespace
{

// Pickup and Drop go through the interface's Execute calls rather than the prop's own methods, so
// whichever override a class supplies is the one tested.
class FPickupTest : public FPropWorldTest
{
protected:
    ATP_MotionController* SpawnHand(EControllerHand Side, const FTransform& Transform) { return SpawnHandIn(World, Side, Transform); }
    // Props hang on the first child of the motion controller, not on the controller itself, so
    // attachment checks compare with this component.
    static USceneComponent* HandMeshOf(ATP_MotionController* Hand) { return Hand->GetMotionController()->GetChildComponent(0); }

    APropTestCrate* SpawnCrate(const char* Name, const FTransform& Transform)
    {
        return Spawn<APropTestCrate>(Name, Transform);
    }
    static void Pickup(AActor* Prop, USceneComponent* AttachTo) { ITP_InteractionInterface::Execute_Pickup(Prop, AttachTo); }
    static void Drop(AActor* Prop) { ITP_InteractionInterface::Execute_Drop(Prop); }
};

// Hand and crate are turned and placed differently, so mistaking a relative transform for a world
// one, or snapping when the prop should stay put, changes the result.
const FTransform GHandPlace(FRotator(10, 40, 0), FVector(0, 0, 100));
const FTransform GCratePlace(FRotator(0, -25, 5), FVector(30, 10, 90));

TEST_F(FPickupTest, BuildsAPhysicsCubeThatStartsStill)
{
    UStaticMesh* Cube = LoadObject<UStaticMesh>(nullptr, TEXT("/Game/VirtualReality/Meshes/1x1_cube.1x1_cube"));
    UMaterialInterface* Paint = LoadObject<UMaterialInterface>(nullptr, TEXT("/Game/VirtualReality/Materials/MI_SmallCubes.MI_SmallCubes"));
    ASSERT_NE(Cube, nullptr);
    ASSERT_NE(Paint, nullptr);
    for (UClass* Class : {ATP_PickupCube::StaticClass(), AGX_DynamicActor::StaticClass()})
    {
        SCOPED_TRACE(*Class->GetName());
        // Both classes go through the same checks as an ATP_PickupCube, so the dynamic actor must
        // keep all the base defaults.
        ATP_PickupCube* Prop = Cast<ATP_PickupCube>(World->SpawnActor(Class, &GCratePlace));
        ASSERT_NE(Prop, nullptr);
        UStaticMeshComponent* Mesh = Prop->PickupMesh;
        ASSERT_NE(Mesh, nullptr);
        EXPECT_EQ(Prop->GetRootComponent(), Mesh);
        EXPECT_EQ(Mesh->GetName(), FString("RootMesh"));
        EXPECT_EQ(Mesh->GetStaticMesh(), Cube);
        EXPECT_EQ(Mesh->GetMaterial(0), Paint);
        EXPECT_EQ(Mesh->GetCollisionProfileName(), FName("PhysicsActor"));
        EXPECT_EQ(Mesh->GetCollisionObjectType(), ECC_PhysicsBody);
        EXPECT_FALSE(Mesh->GetGenerateOverlapEvents());
        EXPECT_TRUE(Mesh->GetNotifyRigidBodyCollision());
        // Physics stays off until the first drop, although the collision profile is already the
        // one for physics bodies.
        EXPECT_FALSE(Mesh->IsSimulatingPhysics());
        EXPECT_TRUE(Prop->PrimaryActorTick.bCanEverTick);
        EXPECT_TRUE(Class->ImplementsInterface(UTP_InteractionInterface::StaticClass()));
        EXPECT_FALSE(Prop->bAttachToSocket);
        EXPECT_TRUE(Prop->AttachSocketName.IsNone());
        EXPECT_EQ(Prop->AttachRule, EAttachmentRule::KeepWorld);
        EXPECT_FALSE(Prop->HoldingController.IsValid());
    }

    AGX_DynamicActor* Prop = Spawn<AGX_DynamicActor>("Dynamic");
    bool bPickable = false;
    ASSERT_TRUE(GetPropertyValue(Prop, "m_isPickable", bPickable));
    EXPECT_TRUE(bPickable);
    EXPECT_FALSE(Prop->bIsGrabbed);
    // Play has not begun in this test, so the start transform is still the identity; BeginPlay is
    // what records the placed one.
    EXPECT_TRUE(Prop->InitialTransform.Equals(FTransform::Identity, 0.0f));
    EXPECT_FALSE(Prop->ResetTimerHandle.IsValid());
    struct FIndexCase
    {
        int32 Index;
        USceneComponent* Expected;
    };
    // Index 0 gives the mesh. Negative and too large indexes must give null rather than fail.
    for (const FIndexCase& Case : {FIndexCase{0, Prop->PickupMesh}, FIndexCase{1, nullptr}, FIndexCase{-1, nullptr}, FIndexCase{7, nullptr}})
    {
        EXPECT_EQ(Prop->GetComponentByIndex(Case.Index), Case.Expected) << Case.Index;
    }
}

TEST_F(FPickupTest, GripWithoutPreparationHoldsThePropWhereItWasTaken)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, GHandPlace);
    APropTestCrate* Crate = SpawnCrate("Crate", GCratePlace);
    World->BeginPlay();
    // Sets the crate falling, so that the pickup has a running simulation to stop.
    Drop(Crate);
    Frames(3);
    EXPECT_TRUE(Crate->PickupMesh->IsSimulatingPhysics());
    const FTransform Before = Crate->GetActorTransform();

    // No grip was prepared, so the default KeepWorld rule applies: the crate joins the hand's mesh
    // without a socket and without moving.
    Pickup(Crate, Hand->GetMotionController());
    EXPECT_FALSE(Crate->PickupMesh->IsSimulatingPhysics());
    EXPECT_EQ(Crate->GetRootComponent()->GetAttachParent(), HandMeshOf(Hand));
    EXPECT_TRUE(Crate->GetRootComponent()->GetAttachSocketName().IsNone());
    EXPECT_TRUE(Crate->GetActorTransform().Equals(Before, 1e-3f));
    EXPECT_TRUE(Crate->bIsGrabbed);
    EXPECT_EQ(Crate->HoldingController.Get(), Hand);
    EXPECT_TRUE(Hand->bIsHolding);

    // Carried along by the hand.
    const FTransform InHand = Crate->GetActorTransform().GetRelativeTransform(HandMeshOf(Hand)->GetComponentTransform());
    Hand->SetActorLocationAndRotation(FVector(-50, 80, 120), FRotator(0, 170, 30));
    Frames(10);
    // The offset taken at the grip, composed with the mesh's new world transform, must give the
    // crate's place after the hand has moved and turned.
    EXPECT_TRUE(Crate->GetActorTransform().Equals(InHand * HandMeshOf(Hand)->GetComponentTransform(), 1e-2f));
}

// One prepared grip and whether the prop is expected to be rolled over, which takes both the left
// hand and the snap rule.
struct FSocketGripCase
{
    const char* Name;
    EControllerHand Side;
    EAttachmentRule Rule;
    bool bTurned;
};

TEST_F(FPickupTest, PreparedSocketGripSnapsAndTheLeftHandTurnsThePropOver)
{
    const FName Socket("Tip_Socket");
    const FSocketGripCase Cases[] = {
        {"right hand, snap", EControllerHand::Right, EAttachmentRule::SnapToTarget, false},
        {"left hand, snap", EControllerHand::Left, EAttachmentRule::SnapToTarget, true},
        {"left hand, keep world", EControllerHand::Left, EAttachmentRule::KeepWorld, false},
    };
    for (const FSocketGripCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The framework sets up only once per test, so each case closes the world and opens a new
        // one by hand. The framework's own TearDown then closes the last.
        TearDown();
        SetUp();
        ATP_MotionController* Hand = SpawnHand(Case.Side, GHandPlace);
        APropTestCrate* Crate = SpawnCrate("Crate", GCratePlace);
        World->BeginPlay();
        const FTransform Before = Crate->GetActorTransform();
        // Taken before the grip, because only a turned prop changes its collision setting and the
        // other cases must match this value.
        const ECollisionEnabled::Type CollisionBefore = Crate->PickupMesh->GetCollisionEnabled();
        // What a prop's hand handler writes before the grab.
        Crate->bAttachToSocket = true;
        Crate->AttachSocketName = Socket;
        Crate->AttachRule = Case.Rule;

        Pickup(Crate, Hand->GetMotionController());
        USceneComponent* Root = Crate->GetRootComponent();
        EXPECT_EQ(Root->GetAttachParent(), HandMeshOf(Hand));
        EXPECT_EQ(Root->GetAttachSocketName(), Socket);
        EXPECT_TRUE(Crate->bIsGrabbed);
        // Snapping takes location and rotation from the socket but must leave the prop's scale
        // alone.
        EXPECT_VEC_NEAR(Root->GetComponentScale(), Before.GetScale3D(), 1e-4f);
        const FTransform SocketWorld = HandMeshOf(Hand)->GetSocketTransform(Socket);
        if (Case.Rule == EAttachmentRule::SnapToTarget)
        {
            EXPECT_VEC_NEAR(Root->GetComponentLocation(), SocketWorld.GetLocation(), 1e-2f);
            FRotator Expected = SocketWorld.Rotator();
            if (Case.bTurned)
            {
                // The turn is half a circle of roll on top of the socket's rotation: a socket roll
                // of 10 would give 190, with pitch and yaw unchanged.
                Expected.Roll += 180.0f;
            }
            EXPECT_TRUE(Root->GetComponentRotation().Equals(Expected, 1e-2f))
                << Root->GetComponentRotation() << " expected " << Expected;
        }
        else
        {
            EXPECT_TRUE(Crate->GetActorTransform().Equals(Before, 1e-3f));
        }
        // A turned prop is switched to PhysicsOnly; the two other cases keep the setting they had.
        EXPECT_EQ(Crate->PickupMesh->GetCollisionEnabled(), Case.bTurned ? ECollisionEnabled::PhysicsOnly : CollisionBefore);

        // The turn's collision setting outlasts the grip.
        Drop(Crate);
        EXPECT_EQ(Crate->PickupMesh->GetCollisionEnabled(), Case.bTurned ? ECollisionEnabled::PhysicsOnly : CollisionBefore);
    }
}

TEST_F(FPickupTest, DropLetsGoInPlaceResetsTheGripAndTheHandAndTheCrateFalls)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, GHandPlace);
    APropTestCrate* Crate = SpawnCrate("Crate", GCratePlace);
    APropTestCrate* Other = SpawnCrate("Other", FTransform(FVector(300, 0, 50)));
    World->BeginPlay();
    Crate->bAttachToSocket = true;
    Crate->AttachSocketName = FName("Tip_Socket");
    Crate->AttachRule = EAttachmentRule::SnapToTarget;
    // Differs from the {2, 1} that a drop writes, so the reset can be seen.
    Hand->GripHandGesture = {0.25f, 1.0f};
    Pickup(Crate, Hand->GetMotionController());
    // Moves the hand while it holds the crate, so dropping in place is told apart from going back
    // to where the crate was picked up.
    Hand->SetActorLocation(FVector(100, 100, 150));
    const FTransform Held = Crate->GetActorTransform();

    Drop(Crate);
    EXPECT_EQ(Crate->GetRootComponent()->GetAttachParent(), nullptr);
    EXPECT_TRUE(Crate->GetActorTransform().Equals(Held, 1e-3f));
    EXPECT_TRUE(Crate->PickupMesh->IsSimulatingPhysics());
    EXPECT_FALSE(Crate->bIsGrabbed);
    EXPECT_FALSE(Crate->bAttachToSocket);
    EXPECT_TRUE(Crate->AttachSocketName.IsNone());
    EXPECT_EQ(Crate->AttachRule, EAttachmentRule::KeepWorld);
    EXPECT_EQ(Hand->GripHandGesture, (TArray<float>{2.0f, 1.0f}));
    EXPECT_FALSE(Hand->bIsHolding);
    EXPECT_EQ(Crate->HoldingController.Get(), Hand) << "the last hand is remembered";
    Frames(20);
    // Twenty frames at 90 a second are about 0.22 s, in which a free fall covers more than 20
    // units, so a drop of 10 leaves room.
    EXPECT_LT(Crate->GetActorLocation().Z, Held.GetLocation().Z - 10.0f);

    // The hand takes another prop with a pose of its own; a second drop of the first
    // one still resets its grip and that hand.
    Other->AttachRule = EAttachmentRule::SnapToTarget;
    Pickup(Other, Hand->GetMotionController());
    Hand->GripHandGesture = {0.8f, 0.5f};
    Crate->bAttachToSocket = true;
    Crate->AttachSocketName = FName("Pen_Socket");
    // The drop did not clear HoldingController, so the crate still reaches this hand and resets
    // its gesture and holding flag, although the hand now carries the other prop. The other prop's
    // attachment is not touched.
    Drop(Crate);
    EXPECT_FALSE(Crate->bAttachToSocket);
    EXPECT_TRUE(Crate->AttachSocketName.IsNone());
    EXPECT_EQ(Hand->GripHandGesture, (TArray<float>{2.0f, 1.0f}));
    EXPECT_FALSE(Hand->bIsHolding);
    EXPECT_EQ(Other->GetRootComponent()->GetAttachParent(), HandMeshOf(Hand)) << "the other prop still hangs on the hand";
}

// With m_isPickable off, a pickup still stops the physics but goes no further: no attachment, no
// grabbed flag and no remembered hand. The crate is falling when the hand reaches it, so it ends
// up hanging in the air.
TEST_F(FPickupTest, APropThatIsNotPickableFreezesWhereTheHandFindsIt)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, GHandPlace);
    APropTestCrate* Crate = SpawnCrate("Crate", GCratePlace);
    // As a placed instance would be set up.
    ASSERT_TRUE(SetPropertyValue(Crate, "m_isPickable", false));
    World->BeginPlay();
    Drop(Crate);
    Frames(10);
    Pickup(Crate, Hand->GetMotionController());
    const FVector Frozen = Crate->GetActorLocation();
    EXPECT_FALSE(Crate->PickupMesh->IsSimulatingPhysics());
    EXPECT_EQ(Crate->GetRootComponent()->GetAttachParent(), nullptr);
    EXPECT_FALSE(Crate->bIsGrabbed);
    EXPECT_FALSE(Hand->bIsHolding);
    EXPECT_FALSE(Crate->HoldingController.IsValid());
    Frames(30);
    // Compared without tolerance: with neither physics nor a parent, nothing may move the crate at
    // all.
    EXPECT_EQ(Crate->GetActorLocation(), Frozen);
}

// An actor that carries a motion-controller component but is no hand.
class APickupTestStick : public AActor
{
    GENERATED_BODY(APickupTestStick, AActor)
public:
    // Tip gives the controller a first child, as a hand's controller has, so the stick differs
    // from a hand in its owner and not in lacking something to attach to.
    APickupTestStick()
    {
        Controller = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("Controller"));
        SetRootComponent(Controller);
        Tip = CreateDefaultSubobject<USceneComponent>(TEXT("Tip"));
        Tip->SetupAttachment(Controller);
    }
    UPROPERTY() UMotionControllerComponent* Controller = nullptr;
    UPROPERTY() USceneComponent* Tip = nullptr;
};
IMPLEMENT_CLASS(APickupTestStick, "/Script/PelmoraTests")
void APickupTestStick::RegisterReflection(TClassBuilder<APickupTestStick>& C)
{
    REFLECT_PROPERTY(C, Controller);
    REFLECT_PROPERTY(C, Tip);
}

TEST_F(FPickupTest, PickupFromAnythingButAHandOnlyStopsThePhysics)
{
    enum class EFrom
    {
        Nothing,
        HandMesh,
        StickController,
    };
    struct FCase
    {
        const char* Name;
        EFrom From;
        bool bForgetsTheHand;
    };
    // The hand is forgotten only when a real motion controller arrives whose owner is no hand.
    // With null, or with a component of another kind, the earlier hand stays remembered.
    const FCase Cases[] = {
        {"no component", EFrom::Nothing, false},
        {"a hand's mesh, not its controller", EFrom::HandMesh, false},
        {"a controller no hand owns", EFrom::StickController, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TearDown();
        SetUp();
        ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, GHandPlace);
        APickupTestStick* Stick = Spawn<APickupTestStick>("Stick", FTransform(FVector(0, 50, 100)));
        APropTestCrate* Crate = SpawnCrate("Crate", GCratePlace);
        World->BeginPlay();
        // The hand held it once and let go; it lies on its way down.
        Pickup(Crate, Hand->GetMotionController());
        Drop(Crate);
        // Lets the crate fall for a few frames, so the next pickup has physics to stop.
        Frames(5);

        USceneComponent* From = Case.From == EFrom::Nothing ? nullptr
                                : Case.From == EFrom::HandMesh ? HandMeshOf(Hand)
                                                               : Stick->Controller;
        Pickup(Crate, From);
        EXPECT_FALSE(Crate->PickupMesh->IsSimulatingPhysics());
        EXPECT_EQ(Crate->GetRootComponent()->GetAttachParent(), nullptr);
        EXPECT_FALSE(Crate->bIsGrabbed);
        // Tells the two outcomes apart: the stick's controller clears the reference, the other
        // sources leave the earlier hand in place.
        EXPECT_EQ(Crate->HoldingController.Get(), Case.bForgetsTheHand ? nullptr : Hand);

        // A drop then leaves a forgotten hand alone (the hand's own frame would redo both
        // from what it holds, so no frame passes in between).
        Hand->GripHandGesture = {0.8f, 0.5f};
        // Set by hand so the drop's effect is visible: a remembered hand goes to {2, 1} and not
        // holding, while a forgotten one keeps {0.8, 0.5} and stays holding.
        Hand->bIsHolding = true;
        Drop(Crate);
        EXPECT_EQ(Hand->GripHandGesture, Case.bForgetsTheHand ? (TArray<float>{0.8f, 0.5f}) : (TArray<float>{2.0f, 1.0f}));
        EXPECT_EQ(Hand->bIsHolding, Case.bForgetsTheHand);
    }
}

// The base cube does the least: it attaches to the hand's mesh where it is, lets go on a drop and
// switches physics. The hand's holding flag belongs to the dynamic actor's grip, so it must stay
// false here.
TEST_F(FPickupTest, PlainPickupCubeHangsOnTheFirstChildAndFallsWhenDropped)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, GHandPlace);
    ATP_PickupCube* Cube = Spawn<ATP_PickupCube>("Cube", FTransform(FRotator(0, 0, 0), FVector(20, 0, 100), FVector(20.0f)));
    World->BeginPlay();
    // Never picked up: the drop only lets it fall.
    Drop(Cube);
    EXPECT_TRUE(Cube->PickupMesh->IsSimulatingPhysics());
    Frames(5);
    // Taken after the cube has fallen a little, so the grip must keep its present place and not
    // its spawn place.
    const FTransform Before = Cube->GetActorTransform();
    Pickup(Cube, Hand->GetMotionController());
    EXPECT_FALSE(Cube->PickupMesh->IsSimulatingPhysics());
    EXPECT_EQ(Cube->GetRootComponent()->GetAttachParent(), HandMeshOf(Hand));
    EXPECT_TRUE(Cube->GetActorTransform().Equals(Before, 1e-3f));
    EXPECT_FALSE(Hand->bIsHolding) << "the plain cube does not touch the hand";
    Drop(Cube);
    EXPECT_EQ(Cube->GetRootComponent()->GetAttachParent(), nullptr);
    EXPECT_TRUE(Cube->PickupMesh->IsSimulatingPhysics());
    Frames(10);
    EXPECT_LT(Cube->GetActorLocation().Z, Before.GetLocation().Z - 1.0f);
}

// HoldingController does not keep the hand alive. Once the hand is destroyed the reference reads
// as invalid, and the drop must skip the hand's reset yet still free the prop and start its
// physics.
TEST_F(FPickupTest, DropAfterTheHandIsGoneTouchesNoHand)
{
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, GHandPlace);
    APropTestCrate* Crate = SpawnCrate("Crate", GCratePlace);
    World->BeginPlay();
    Pickup(Crate, Hand->GetMotionController());
    Hand->Destroy();
    // Gives the world time to finish the destruction before the reference is checked.
    Frames(2);
    EXPECT_FALSE(Crate->HoldingController.IsValid());
    Drop(Crate);
    EXPECT_FALSE(Crate->bIsGrabbed);
    EXPECT_TRUE(Crate->PickupMesh->IsSimulatingPhysics());
}

TEST_F(FPickupTest, ResetGoesBackToTheStartWithPhysicsOff)
{
    APropTestCrate* Crate = SpawnCrate("Crate", GCratePlace);
    APropTestCrate* Idle = SpawnCrate("Idle", GCratePlace);
    // Before play the start is the identity, as content calling it then would find.
    FString Error;
    // Called by name, as content would, which also shows that the function is registered for
    // reflection.
    ASSERT_TRUE(CallFunctionByName(Idle, "ResetActorState", &Error)) << *Error;
    EXPECT_TRUE(Idle->GetActorTransform().Equals(FTransform::Identity, 1e-4f));
    Idle->SetActorTransform(GCratePlace);

    World->BeginPlay();
    // BeginPlay records where the crate was placed, and later resets return to that transform.
    EXPECT_TRUE(Crate->InitialTransform.Equals(GCratePlace, 1e-4f));
    Drop(Crate);
    Frames(30);
    // Confirms that the crate really moved; otherwise the check after the reset would pass without
    // a reset.
    EXPECT_FALSE(Crate->GetActorTransform().Equals(GCratePlace, 1.0f));
    ASSERT_TRUE(CallFunctionByName(Crate, "ResetActorState", &Error)) << *Error;
    EXPECT_EQ(Crate->Resets.Num(), 1) << "the override runs";
    EXPECT_TRUE(Crate->GetActorTransform().Equals(GCratePlace, 1e-3f));
    EXPECT_FALSE(Crate->PickupMesh->IsSimulatingPhysics());
    // More frames must change nothing: had the reset left physics on, the crate would fall away
    // from its start again.
    Frames(30);
    EXPECT_TRUE(Crate->GetActorTransform().Equals(GCratePlace, 1e-3f));
}

// ResetAfterLastCall is in seconds from the latest StartResetTimer call, and is not read when no
// reset is expected.
struct FTimerCase
{
    const char* Name;
    float First;
    float Second;  // one second later; < 0: no second call
    int32 Resets;
    float ResetAfterLastCall;
};

TEST_F(FPickupTest, ResetTimerRunsOnceAfterTheLastCall)
{
    // Each call replaces the pending timer. With 3 s and then 3 s one second later, the reset
    // comes 4 s after the first call, not 3; with 0.5 s as the second delay it comes after 1.5 s.
    // A delay of zero or less starts nothing, and a zero also cancels what was pending.
    const FTimerCase Cases[] = {
        {"one call", 3.0f, -1.0f, 1, 3.0f},
        {"second call a second later", 3.0f, 3.0f, 1, 3.0f},
        {"shorter second call", 3.0f, 0.5f, 1, 0.5f},
        {"zero delay starts nothing", 0.0f, -1.0f, 0, 0.0f},
        {"a zero delay cancels the pending one", 3.0f, 0.0f, 0, 0.0f},
        {"negative delay", -2.0f, -1.0f, 0, 0.0f},
    };
    for (const FTimerCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TearDown();
        SetUp();
        APropTestCrate* Crate = SpawnCrate("Crate", GCratePlace);
        World->BeginPlay();
        // Lets the crate fall away, so its return to the start shows that the timer did its work.
        Drop(Crate);
        Frames(1);
        Crate->StartResetTimer(Case.First);
        float LastCall = Now();
        // Zero counts as a second call, since it is the value that cancels; only a negative number
        // means there is none.
        if (Case.Second >= 0.0f)
        {
            Frames(90);
            Crate->StartResetTimer(Case.Second);
            LastCall = Now();
        }
        // Five seconds outlast the longest delay of 3 s. A first timer wrongly left running would
        // fire 2 s into this wait and show up as an extra reset.
        Frames(5 * 90);
        ASSERT_EQ(Crate->Resets.Num(), Case.Resets);
        if (Case.Resets > 0)
        {
            // Resets holds the time of each reset. Timers are served on frames, so the reset may
            // be off by up to one frame.
            EXPECT_NEAR(Crate->Resets[0] - LastCall, Case.ResetAfterLastCall, World->FixedDeltaSeconds + 1e-3f);
            EXPECT_TRUE(Crate->GetActorTransform().Equals(GCratePlace, 1e-3f));
        }
        // Holds for all cases: the timer has either run once, been cancelled or never started, and
        // it must not repeat.
        EXPECT_FALSE(World->GetTimerManager().IsTimerActive(Crate->ResetTimerHandle));
    }
}

} // namespace
