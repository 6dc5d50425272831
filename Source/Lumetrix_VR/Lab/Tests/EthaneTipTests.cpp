// The ethane tip in play: taken from the tank, put back into its socket there, and warned off
// the cleanup cart while the ethane is handled.
#include "Audio/ParticleSystemComponent.h"
#include "Lab/GX_CleanTableCompActor.h"
#include "Lab/GX_EthaneTankActor.h"
#include "Lab/GX_EthaneTipActor.h"
#include "Lab/Tests/LabBenchTestTypes.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/GX_FloorActor.h"
#include "VirtualReality/TP_MotionController.h"

#include <ostream>
#include <string>

namespace
{
const FVector TankPlace(0.0f, 0.0f, 100.0f);
const FName TipSocket("TipSocket");

// Shared fixture: a test first calls SpawnTankAndTip, moves or adds actors as it needs, and only
// then StartPlay, so that the start of play sees the finished scene.
class FEthaneTipTest : public FLabBenchTest
{
protected:
    // Returns void because the ASSERT_ macros need that; the actors come back through Tank and
    // Tip. An empty Step means a world without a training state.
    void SpawnTankAndTip(std::optional<int32> Step, const FVector& TipPlace)
    {
        SpawnTrainingState(Step);
        Tank = World->SpawnActor<AGX_EthaneTankActor>(TankPlace, FRotator(0, 30, 0));
        Tip = SpawnTip(TipPlace);
        ASSERT_NE(Tank, nullptr);
        ASSERT_NE(Tip, nullptr);
    }
    // Both checks count: a tip held by a hand has another parent, and one hung from the tank's
    // root without the socket has another socket name.
    bool InItsSocket() const
    {
        const USceneComponent* Root = Tip->GetRootComponent();
        return Root->GetAttachParent() == Tank->GetRootComponent() && Root->GetAttachSocketName() == TipSocket;
    }
    FVector SocketPlace() const { return Tank->meshComp->GetSocketLocation(TipSocket); }
    // The place is picked by index, so a change in the order GetComponentByIndex counts by would
    // send every carry in these tests to another component.
    FVector TipPlace() const { return Tank->GetComponentByIndex(3)->GetComponentLocation(); }
    // Counts plays in the playback log rather than asking whether the sound is on, so a second
    // warning shows even when it follows close on the first.
    int32 Warnings() const { return Count(Tip, "AudioTestWarning", EPlaybackEvent::SoundPlay); }

    AGX_EthaneTankActor* Tank = nullptr;
    AGX_EthaneTipActor* Tip = nullptr;
};

TEST_F(FEthaneTipTest, ATipPlacedInItsSocketRestsThereFromTheStart)
{
    SpawnTankAndTip(1, FVector::ZeroVector);
    // Placed before StartPlay: the tip has to settle from where it already lies, with no hand and
    // no move during play to bring it in.
    Tip->SetActorLocation(SocketPlace());
    StartPlay();
    Frames(1);
    EXPECT_TRUE(InItsSocket());
    EXPECT_FALSE(Tip->ethaneParticle->IsActive()) << "the tank holds the flow: its knobs are shut";
    EXPECT_EQ(Step(), 1);
}

// StepAfter equals Step where the return must leave the training alone; empty in both means that
// there is no training state to read.
struct FBackCase
{
    const char* Name;
    std::optional<int32> Step;
    std::optional<int32> StepAfter;
};

void PrintTo(const FBackCase& C, std::ostream* Out) { *Out << C.Name; }

// Only the row that starts at 8 moves on, to 9. Steps 6 and 10 lie on either side of it and stay.
const FBackCase BackCases[] = {
    {"BeforeItsStep", 6, 6},
    {"AtItsStep", 8, 9},
    {"AfterItsStep", 10, 10},
    {"NoTrainingState", std::nullopt, std::nullopt},
};

class FEthaneTipBackTest : public FEthaneTipTest, public ::testing::WithParamInterface<FBackCase>
{
};

// Carried by a hand back to its place: it snaps into the socket whatever the step, rests there
// from now on, and only at its step moves the training on.
TEST_P(FEthaneTipBackTest, CarriedBackToTheTank)
{
    const FBackCase& C = GetParam();
    SpawnTankAndTip(C.Step, TankPlace + FVector(-60, -60, 0));
    StartPlay();
    Frames(1);
    ATP_MotionController* Hand = GrabWith(EControllerHand::Right, TankPlace + FVector(-60, -150, 0), Tip->ethaneTipCollisionComp, Tip);
    // Not attached yet, so the socket found after the carry is the carry's doing.
    ASSERT_FALSE(InItsSocket());
    CarryTo(Hand, Tip->ethaneTipCollisionComp, TipPlace());
    ASSERT_TRUE(InItsSocket());
    EXPECT_VEC_NEAR(Tip->GetActorLocation(), SocketPlace(), 1e-3f);
    // InitialTransform has to follow the snap, or it would still name the place where the tip was
    // spawned.
    EXPECT_TRUE(Tip->InitialTransform.Equals(Tip->GetRootComponent()->GetComponentTransform(), 1e-3f));
    EXPECT_VEC_NEAR(Tip->GetActorScale3D(), FVector(0.2f), 1e-5f) << "its own scale is kept";
    EXPECT_EQ(Step(), C.StepAfter);

    // The hand lets go: the tip stays where it was put.
    Hand->ReleaseActor();
    Frames(30);
    EXPECT_TRUE(InItsSocket());
}

// The row's Name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EthaneTip, FEthaneTipBackTest, ::testing::ValuesIn(BackCases),
                         [](const ::testing::TestParamInfo<FBackCase>& I) { return std::string(I.param.Name); });

TEST_F(FEthaneTipTest, TheTipHeldAtItsStepMovesItOn)
{
    SpawnTankAndTip(4, FVector::ZeroVector);
    Tip->SetActorLocation(SocketPlace());
    StartPlay();
    Frames(1);
    GrabWith(EControllerHand::Right, TankPlace + FVector(-80, -60, 0), Tip->ethaneTipCollisionComp, Tip);
    Frames(2);
    EXPECT_EQ(Step(), 4);
    // The step comes while the tip is already in the hand. With no new grab, one frame must take 5
    // to 6, so the hold itself has to count and not just the moment of grabbing.
    SetStep(5);
    Frames(1);
    EXPECT_EQ(Step(), 6);
}

TEST_F(FEthaneTipTest, OnlyTheTipsPlaceOnTheTankTakesIt)
{
    // Step 8 is the one at which a return moves the training to 9, so a wrong place taken for the
    // right one would show in the step too.
    SpawnTankAndTip(8, TankPlace + FVector(-60, -60, 0));
    StartPlay();
    Frames(1);
    // Through the small knob's volume and the large knob's zone.
    CarryTo(Tip, Tip->ethaneTipCollisionComp, Tank->secondKnobCollisionComp->GetComponentLocation());
    // Proves that the knob was really touched; without it the checks below would also pass for a
    // tip that met nothing.
    ASSERT_TRUE(Tank->secondKnobCollisionComp->IsOverlappingComponent(Tip->ethaneTipCollisionComp));
    CarryTo(Tip, Tip->ethaneTipCollisionComp, Tank->GetComponentByIndex(1)->GetComponentLocation());
    EXPECT_FALSE(InItsSocket());
    EXPECT_EQ(Step(), 8);
}

TEST_F(FEthaneTipTest, DroppedOnTheFloorItComesBackToItsSocket)
{
    SpawnTankAndTip(8, TankPlace + FVector(-60, -60, 0));
    World->SpawnActor<AGX_FloorActor>(FVector::ZeroVector, FRotator::ZeroRotator);
    StartPlay();
    Frames(1);
    ATP_MotionController* Hand = GrabWith(EControllerHand::Right, TankPlace + FVector(-60, -150, 0), Tip->ethaneTipCollisionComp, Tip);
    CarryTo(Hand, Tip->ethaneTipCollisionComp, TipPlace());
    ASSERT_TRUE(InItsSocket());
    // Taken while the tip sits in the socket: the world transform it must come back to after the
    // fall.
    const FTransform Snapped = Tip->GetRootComponent()->GetComponentTransform();
    Hand->ReleaseActor();
    Frames(1);

    // Taken again and let fall to the floor.
    Hand->GrabActor();
    Frames(1);
    ASSERT_EQ(Hand->GetAttachedActor(), Tip);
    // The hand ends at (-60, -150, 60), away from the tank and 60 above the floor actor's origin,
    // so the tip has room to fall when let go.
    CarryTo(Hand, Hand->GrabShpere, TankPlace + FVector(-60, -150, -40));
    Hand->ReleaseActor();
    // Long enough for the fall, the contact with the floor and the way back.
    Frames(90 * 4);
    EXPECT_TRUE(Tip->GetRootComponent()->GetComponentTransform().Equals(Snapped, 1e-2f));
    // Physics must be off again, or gravity would pull the tip from the place it came back to.
    EXPECT_FALSE(Tip->PickupMesh->IsSimulatingPhysics());
}

struct FCartCase
{
    const char* Name;
    int32 Step;
    bool bCart; // else a fixed prop of another class with the same box
    int32 Warnings;
};

void PrintTo(const FCartCase& C, std::ostream* Out) { *Out << C.Name; }

// Steps 6 and 7 warn, their neighbours 5 and 8 do not. The last row repeats step 6 with another
// class of actor, so the class alone makes its count 0.
const FCartCase CartCases[] = {
    {"BeforeTheTipIsTaken", 5, true, 0},
    {"OnTheWayToTheCup", 6, true, 1},
    {"WhileDispensing", 7, true, 1},
    {"WhileFilling", 8, true, 0},
    {"AnotherFixedPropIsNoCart", 6, false, 0},
};

class FEthaneTipCartTest : public FEthaneTipTest, public ::testing::WithParamInterface<FCartCase>
{
};

// Both capsules come into the cart's box in one move: one warning, on the next frame.
TEST_P(FEthaneTipCartTest, TipIntoTheLoadArea)
{
    const FCartCase& C = GetParam();
    SpawnTankAndTip(C.Step, FVector(0, -500, 100));
    const FVector CartPlace(0, 500, 0);
    // The cast gives both branches one pointer type: the two classes are not related to each
    // other, only through AGX_StaticActor.
    AGX_StaticActor* Cart = C.bCart ? static_cast<AGX_StaticActor*>(World->SpawnActor<AGX_CleanTableCompActor>(CartPlace, FRotator::ZeroRotator))
                                    : World->SpawnActor<APropTestFixed>(CartPlace, FRotator::ZeroRotator);
    ASSERT_NE(Cart, nullptr);
    UPrimitiveComponent* LoadArea = Cast<UPrimitiveComponent>(Cart->GetComponentByIndex(1));
    if (!C.bCart)
    {
        // Where the cart's box is, and as large.
        LoadArea->SetRelativeLocation(FVector(72.71f, 6.01f, 105.63f));
        LoadArea->SetRelativeScale3D(FVector(1.2f, 4.0f, 0.5f));
    }
    StartPlay();
    Frames(1);
    // Tip and cart start 1000 apart in Y, so this single move makes both overlaps. They are there
    // at once, before a frame has run.
    Tip->SetActorLocation(LoadArea->GetComponentLocation() + FVector(0, 0, 3));
    ASSERT_TRUE(LoadArea->IsOverlappingComponent(Tip->ethaneTipCollisionComp));
    ASSERT_TRUE(LoadArea->IsOverlappingComponent(Tip->ethaneTipCapsuleComp));
    // Still silent in the frame of the touch: the two overlaps have to be gathered into one
    // warning.
    EXPECT_EQ(Warnings(), 0);
    // One frame would do for the warning; the other two would let a repeated one show up in the
    // count.
    Frames(3);
    EXPECT_EQ(Warnings(), C.Warnings);
    EXPECT_EQ(Step(), C.Step);
}

INSTANTIATE_TEST_SUITE_P(EthaneTip, FEthaneTipCartTest, ::testing::ValuesIn(CartCases),
                         [](const ::testing::TestParamInfo<FCartCase>& I) { return std::string(I.param.Name); });

TEST_F(FEthaneTipTest, EachTouchOfTheCartWarnsAgain)
{
    SpawnTankAndTip(6, FVector(0, -500, 100));
    AGX_CleanTableCompActor* Cart = World->SpawnActor<AGX_CleanTableCompActor>(FVector(0, 500, 0), FRotator::ZeroRotator);
    StartPlay();
    Frames(1);
    const FVector In = Cart->GetComponentByIndex(1)->GetComponentLocation();
    // Each turn gives the touch a frame to sound its warning, then lifts the tip 100 up and gives
    // the leaving a frame of its own. Two touches make two warnings.
    for (int32 Touch = 1; Touch <= 2; ++Touch)
    {
        Tip->SetActorLocation(In);
        Frames(1);
        Tip->SetActorLocation(In + FVector(0, 0, 100));
        Frames(1);
    }
    EXPECT_EQ(Warnings(), 2);
}
}
