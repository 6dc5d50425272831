// The sample's way onto the grid: the pipette picked up and carried into the rack and onto the
// tweezers, its holder taking it back, and the instrument's side-port cover opened by a hand.
#include "Lab/Tests/InstrumentTestTypes.h"

#include "Assets/AssetRegistry.h"
#include "Assets/Material.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_PipetteActor.h"
#include "Lab/GX_PippetHolderActor.h"
#include "Lab/GX_SampleTubeActor.h"
#include "Lab/GX_SideCoverActor.h"
#include "Lab/GX_TweezerActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/SphereComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "XR/MotionControllerComponent.h"

#include <ostream>
#include <string>
#include <vector>

namespace
{
// The rack and the tweezers stand 60 cm to either side of the pipette and the holder 60 cm in
// front of it. The tip therefore has to be carried to a target before it can touch one.
const FVector PipettePlace(0.0f, 0.0f, 120.0f);
const FVector RackPlace(0.0f, 60.0f, 80.0f);
const FVector TweezerPlace(0.0f, -60.0f, 120.0f);
const FVector HolderPlace(60.0f, 0.0f, 80.0f);
const FVector HandPark(-100.0f, 0.0f, 130.0f);

class FPipetteTest : public FInstrumentTest
{
protected:
    // The props are spawned before StartPlay, so they begin play together, and one frame passes
    // before a test looks at them. The holder is not among them: the one test that needs it spawns
    // it after this call.
    void Build(std::optional<int32> StepAtStart)
    {
        StartTraining(StepAtStart);
        Pipette = SpawnProp<AGX_PipetteActor>(PipettePlace);
        Rack = SpawnProp<AGX_SampleTubeActor>(RackPlace);
        Tweezers = SpawnProp<AGX_TweezerActor>(TweezerPlace);
        StartPlay();
        Frames(1);
    }
    // Tip and Grip look the component up by its reflected member name at each call, so they can be
    // used only once Build has set Pipette.
    USphereComponent* Tip() const { return Member<USphereComponent>(Pipette, "SphereComp"); }
    UCapsuleComponent* Grip() const { return Member<UCapsuleComponent>(Pipette, "HandcapsuleComp"); }
    // Material slot 4 of the pipette's mesh is the one read as the liquid. The tests compare it by
    // pointer with the pipette's own two materials.
    UMaterialInterface* Liquid() const { return Pipette->PickupMesh->GetMaterial(4); }
    // This one-argument form hides the fixture's two-argument HandOnto, so the call has to name
    // FInstrumentTest to reach it.
    ATP_MotionController* HandOnto(USceneComponent* Part) { return FInstrumentTest::HandOnto(Part, HandPark); }

    AGX_PipetteActor* Pipette = nullptr;
    AGX_SampleTubeActor* Rack = nullptr;
    AGX_TweezerActor* Tweezers = nullptr;
};

TEST_F(FPipetteTest, BuildsItsTipAndGripAndTwoMaterialsOfItsOwn)
{
    Build(40);
    EXPECT_EQ(Pipette->PickupMesh->GetStaticMesh(), LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Models/Pipet.Pipet")));
    EXPECT_VEC_NEAR(Pipette->PickupMesh->RelativeScale3D, FVector(1.35f), 1e-6f);
    EXPECT_EQ(Tip()->GetAttachParent(), Pipette->PickupMesh);
    EXPECT_EQ(Tip()->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
    // The offset is in the mesh's space. With the mesh scaled by 1.35 the tip sits about 15.02 *
    // 1.35 = 20.3 cm below the mesh's origin.
    EXPECT_VEC_NEAR(Tip()->RelativeLocation, FVector(0, 0, -15.02f), 1e-5f);
    EXPECT_VEC_NEAR(Tip()->RelativeScale3D, FVector(0.007f), 1e-7f);
    // The engine's radius, scaled to 3 mm at the tip.
    EXPECT_NEAR(Tip()->GetScaledSphereRadius(), 32.0f * 0.007f * 1.35f, 1e-4f);
    // The object's name differs from the member name HandcapsuleComp that Grip() looks up. Both
    // are found by text, so renaming either one fails here or in the lookup.
    EXPECT_EQ(Grip()->GetName(), FString("PipetteCapsuleComp"));
    EXPECT_FLOAT_EQ(Grip()->GetUnscaledCapsuleRadius(), 0.5f);
    EXPECT_FLOAT_EQ(Grip()->GetUnscaledCapsuleHalfHeight(), 7.0f);
    EXPECT_VEC_NEAR(Grip()->RelativeLocation, FVector(0, 0, 1), 1e-6f);
    EXPECT_EQ(Member<UStaticMeshComponent>(Pipette, "OverlappedComp"), nullptr);
    UMaterial* On = Member<UMaterial>(Pipette, "OnMaterial");
    UMaterial* Off = Member<UMaterial>(Pipette, "OffMaterial");
    ASSERT_NE(On, nullptr);
    ASSERT_NE(Off, nullptr);
    // They have to be two objects, because the tip cases tell the liquid's states apart by pointer
    // alone.
    EXPECT_NE(On, Off);
    EXPECT_EQ(On->GetName(), FString("OnMaterial"));
    EXPECT_EQ(Off->GetName(), FString("OffMaterial"));
    // The mesh shows its own liquid until the tip touches something.
    EXPECT_NE(Liquid(), nullptr);
    EXPECT_NE(Liquid(), On);
    EXPECT_NE(Liquid(), Off);

    // The rack sits where its constructor put it unless a level places it; the box is the
    // mouth of the tube.
    AGX_SampleTubeActor* Unplaced = Cast<AGX_SampleTubeActor>(AGX_SampleTubeActor::StaticClass()->GetDefaultObject(false));
    // The class default object still holds what the constructor set, whereas Rack has been moved
    // to RackPlace by its spawn.
    EXPECT_VEC_NEAR(Unplaced->meshComp->RelativeLocation, FVector(78.75f, -41.11f, 97.36f), 1e-4f);
    EXPECT_VEC_NEAR(Rack->meshComp->GetComponentScale(), FVector(0.40625f), 1e-6f);
    // The box's offset shrinks with the rack: (-25.57, -13.67, 58.6) * 0.40625 is about (-10.39,
    // -5.55, 23.81), which puts the mouth near (-10.39, 54.45, 103.81) in the world.
    EXPECT_VEC_NEAR(Rack->GetComponentByIndex(1)->GetComponentLocation(),
                    RackPlace + FVector(-25.57f, -13.67f, 58.6f) * 0.40625f, 1e-3f);
}

TEST_F(FPipetteTest, HeldThePipetteMovesItsStepWhenTheStepComes)
{
    Build(15);
    ATP_MotionController* Hand = HandOnto(Grip());
    // Nothing has been grabbed yet: the socket, its name and the hand's pose are set by the hand
    // reaching the grip, ahead of GrabActor.
    EXPECT_TRUE(Pipette->bAttachToSocket);
    EXPECT_EQ(Pipette->AttachSocketName, FName("Pipet_Socket"));
    EXPECT_EQ(Hand->GripHandGesture, (TArray<float>{-3.0f, 1.0f}));
    Hand->GrabActor();
    EXPECT_EQ(Pipette->GetRootComponent()->GetAttachParent(), HandMeshOf(Hand));
    Frames(3);
    EXPECT_EQ(Step(), 15) << "picked up before its step";
    // No new touch or grab follows this change, so the move from 16 to 17 must come from the
    // pipette still being held.
    SetStep(16);
    Frames(1);
    EXPECT_EQ(Step(), 17);
}

enum class ETipTarget
{
    Rack,
    Tweezers,
};

// One row is a list of touches made in order, with the step set before the first and the liquid
// and step expected after the last.
struct FTipCase
{
    const char* Name;
    std::vector<ETipTarget> Touches;
    int32 StepBefore;
    const char* LiquidAfter; // "OnMaterial" or "OffMaterial"
    int32 StepAfter;
};

void PrintTo(const FTipCase& C, std::ostream* Out) { *Out << C.Name; }

// In the last row the first rack touch moves 17 to 18. The tweezers and the second rack touch then
// find a step that is not theirs, so the step stays at 18 while the liquid changes each time.
const FTipCase TipCases[] = {
    {"SampleTakenAtItsStep", {ETipTarget::Rack}, 17, "OffMaterial", 18},
    {"SampleTakenAtAnotherStep", {ETipTarget::Rack}, 19, "OffMaterial", 19},
    {"SampleOnTheGridAtItsStep", {ETipTarget::Tweezers}, 19, "OnMaterial", 20},
    {"TweezersBeforeTheRackOnlyShowTheLiquid", {ETipTarget::Tweezers}, 17, "OnMaterial", 17},
    {"EachTouchSetsTheLiquidAgain", {ETipTarget::Rack, ETipTarget::Tweezers, ETipTarget::Rack}, 17, "OffMaterial", 18},
};

class FPipetteTipTest : public FPipetteTest, public ::testing::WithParamInterface<FTipCase>
{
};

TEST_P(FPipetteTipTest, TipTouches)
{
    const FTipCase& Case = GetParam();
    Build(Case.StepBefore);
    for (ETipTarget Target : Case.Touches)
    {
        USceneComponent* Part = Target == ETipTarget::Rack ? Rack->GetComponentByIndex(1)
                                                          : Member<USceneComponent>(Tweezers, "tweezerMainCapsuleComp");
        const FVector To = Part->GetComponentLocation();
        // The tip comes from 15 cm above, goes in, and leaves again. Leaving matters when a row
        // returns to the same target, because a new touch begins only after the old one has ended.
        CarryTo(Pipette, Tip(), To + FVector(0, 0, 15));
        CarryTo(Pipette, Tip(), To);
        // A row that expects an unchanged step would also pass if the tip had missed, so the touch
        // itself is asserted first.
        ASSERT_TRUE(Tip()->IsOverlappingComponent(Cast<UPrimitiveComponent>(Part)));
        CarryTo(Pipette, Tip(), To + FVector(0, 0, 15));
    }
    EXPECT_EQ(Liquid(), Member<UMaterial>(Pipette, Case.LiquidAfter));
    EXPECT_EQ(Step(), Case.StepAfter);
}

INSTANTIATE_TEST_SUITE_P(Pipette, FPipetteTipTest, ::testing::ValuesIn(TipCases),
                         [](const ::testing::TestParamInfo<FTipCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FPipetteTest, CarriedPastItsHolderThePipetteHangsItselfBackIn)
{
    Build(17);
    AGX_PippetHolderActor* Holder = SpawnProp<AGX_PippetHolderActor>(HolderPlace);
    // The level sizes the holder's box to a slot of a few centimetres, by name as levels do.
    FString Error;
    // BoxExtent counts from the centre to each face, so 10 makes a box 20 across before the
    // component's scale. The test stops if the write fails, since the slot's size decides where
    // the pipette is taken.
    ASSERT_TRUE(SetPropertyValue(Holder->GetComponentByIndex(1), "BoxExtent", FVector(10.0f), &Error)) << *Error;
    Frames(1);
    ATP_MotionController* Hand = HandOnto(Grip());
    Hand->GrabActor();
    ASSERT_EQ(Pipette->GetRootComponent()->GetAttachParent(), HandMeshOf(Hand));

    // The hand is moved so that the grip lands on the box's centre. The pipette changes parent
    // while the hand has not yet let go.
    CarryTo(Hand, Grip(), Holder->GetComponentByIndex(1)->GetComponentLocation());
    EXPECT_EQ(Pipette->GetRootComponent()->GetAttachParent(), Holder->GetRootComponent());
    EXPECT_EQ(Pipette->GetRootComponent()->GetAttachSocketName(), FName("Holder_Socket_Pippet"));
    EXPECT_VEC_NEAR(Pipette->GetActorLocation(), Holder->meshComp->GetSocketLocation(FName("Holder_Socket_Pippet")), 1e-2f);
    // It hangs there, whatever the hand does next.
    Hand->ReleaseActor();
    // The parent is checked again after the release and the hand's departure, so a release that
    // pulled the pipette off the holder would show here.
    CarryTo(Hand, Hand->GrabShpere, HandPark);
    EXPECT_EQ(Pipette->GetRootComponent()->GetAttachParent(), Holder->GetRootComponent());
    EXPECT_EQ(Step(), 17);
}

// --- The side-port cover ---------------------------------------------------------------------

class FSideCoverTest : public FInstrumentTest
{
protected:
    void Build(int32 StepAtStart)
    {
        StartTraining(StepAtStart);
        Cover = SpawnProp<AGX_SideCoverActor>(FVector(0, 0, 150));
        StartPlay();
        Frames(1);
    }
    bool Shown() const { return Cover->meshComp->IsVisible(); }
    // The grab sphere carried in from just outside the box and back out; the frame before
    // the touch, whose timer step the cover's five seconds count from.
    int64 Touch(ATP_MotionController* Hand)
    {
        // The box, not the mesh, gives the place to touch. It stays where it is while the cover is
        // hidden, so a second Touch can use the same path.
        const FVector Box = Cover->GetComponentByIndex(1)->GetComponentLocation();
        CarryTo(Hand, Hand->GrabShpere, Box + FVector(-10, 0, 0));
        // The sphere must start outside, or the next move would begin no new touch. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        EXPECT_FALSE(Hand->GrabShpere->IsOverlappingComponent(Cast<UPrimitiveComponent>(Cover->GetComponentByIndex(1))));
        const int64 Before = World->GetFrameNumber();
        CarryTo(Hand, Hand->GrabShpere, Box);
        CarryTo(Hand, Hand->GrabShpere, Box + FVector(-30, 0, 0));
        return Before;
    }
    // Frame is an absolute frame number that must lie ahead of the present one. The frames spent
    // inside Touch therefore need no counting by the test.
    void FramesUntil(int64 Frame) { Frames(int32(Frame - World->GetFrameNumber())); }

    AGX_SideCoverActor* Cover = nullptr;
};

TEST_F(FSideCoverTest, AGrabSphereOpensThePortForFiveSecondsAfterItsLatestTouch)
{
    Build(18);
    EXPECT_EQ(Cover->meshComp->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    EXPECT_VEC_NEAR(Cover->GetComponentByIndex(1)->RelativeScale3D, FVector(0.03f), 1e-7f);
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, FVector(-40, 0, 150));
    const int64 Opened = Touch(Hand);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Cover->bIsPortOpened);
    EXPECT_EQ(Step(), 19);

    // Hidden, the box still takes touches: two seconds on, the cover stays hidden and its
    // five seconds start again.
    FramesUntil(Opened + 180);
    const int64 Again = Touch(Hand);
    EXPECT_FALSE(Shown());
    // At 90 frames a second, five seconds are 450 frames. A timer left running from the first
    // touch would have shown the cover at Opened + 450, so it must still be hidden at 460.
    FramesUntil(Opened + 460);
    EXPECT_FALSE(Shown()) << "five seconds from the first touch are not enough";
    // Frame 449 after the second touch is the last hidden one, and the single frame that follows
    // completes the 450.
    FramesUntil(Again + 449);
    EXPECT_FALSE(Shown());
    Frames(1);
    EXPECT_TRUE(Shown());
    // The second touch came at step 19, so it restarted the timer without moving the training
    // again.
    EXPECT_EQ(Step(), 19);
}

TEST_F(FSideCoverTest, OnlyAGrabSphereOpensItAndOnlyAtItsStepDoesItMoveTheTraining)
{
    Build(18);
    APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", FTransform(FVector(0, -100, 140)));
    Frames(1);
    CarryTo(Crate, Crate->Touch, Cover->GetComponentByIndex(1)->GetComponentLocation());
    // The crate's touch is proved first, so the unopened cover shows that the kind of toucher was
    // refused, not that the crate missed.
    ASSERT_TRUE(Crate->Touch->IsOverlappingComponent(Cast<UPrimitiveComponent>(Cover->GetComponentByIndex(1))));
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Cover->bIsPortOpened);
    EXPECT_EQ(Step(), 18);

    // At step 17 a grab sphere still opens the cover, but the training stays where it is: opening
    // the port and moving the step are decided separately.
    SetStep(17);
    Touch(SpawnHand(EControllerHand::Left, FVector(-40, 0, 150)));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Step(), 17);
}
}
