// The coolant workstation in play: the dewar poured into its cup, the ethane fill and the tip,
// the hold-still while the ethane is handled, and the flags content raises.
#include "Audio/ParticleSystemComponent.h"
#include "Lab/GX_DewarActor.h"
#include "Lab/GX_EthaneTipActor.h"
#include "Lab/GX_GlacerixActor.h"
#include "Lab/GX_TweezerActor.h"
#include "Lab/GX_WorkstationActor.h"
#include "Lab/Tests/LabBenchTestTypes.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/TP_MotionController.h"

#include <ostream>
#include <string>

namespace
{
// Puts a workstation into a test world at a chosen training step, moves props or a hand against it
// and checks its state and the step that follows. The shared fixture spawns the station and reads
// its parts; the parameterised suites built on it take a table of cases, mostly one at the step
// that should react and others that should not. A test spawns the station and its props first,
// then calls StartPlay and runs a frame, so that what it does next meets a scene already in play.
// Effects are driven by CarryTo, GrabWith or flags set directly, and time passes through Frames.
const FVector StationPlace(0.0f, 0.0f, 100.0f);

class FWorkstationTest : public FLabBenchTest
{
protected:
    // Stays a void function because ASSERT_NE returns from it without a value. An empty Step is
    // passed on as it is, for the case that runs with no training state.
    void SpawnStation(std::optional<int32> Step)
    {
        SpawnTrainingState(Step);
        Station = SpawnProp<AGX_WorkstationActor>(StationPlace);
        ASSERT_NE(Station, nullptr);
    }
    // Read afresh at each call, so it follows the station when a hand carries it.
    FVector Cup() const { return Station->BoxComp->GetComponentLocation(); }
    UStaticMeshComponent* Surface() const { return Member<UStaticMeshComponent>(Station, "Water_Mesh"); }
    UParticleSystemComponent* Steam() const { return Member<UParticleSystemComponent>(Station, "FrozenFX"); }
    // Counts the starts of the sound, not whether it is playing, so a second pour shows up as 2.
    int32 Pours() const { return Count(Station, "AudioTest1", EPlaybackEvent::SoundPlay); }

    AGX_WorkstationActor* Station = nullptr;
};

struct FPourCase
{
    const char* Name;
    int32 Step;
    // The value Is_CoolingDown must have once the dewar has been in the cup and out.
    bool bCools;
};

// GoogleTest finds this overload by the argument's type, so it has to stand in the same namespace
// as the struct; without it a failing case would be printed as raw bytes.
void PrintTo(const FPourCase& C, std::ostream* Out) { *Out << C.Name; }

// Step 3 with its neighbours on both sides, so a comparison such as "3 or later" in place of
// "exactly 3" would fail one of the cases.
const FPourCase PourCases[] = {
    {"BeforeTheCoolDownStep", 2, false},
    {"AtTheCoolDownStep", 3, true},
    {"AfterTheCoolDownStep", 4, false},
};

class FWorkstationPourTest : public FWorkstationTest, public ::testing::WithParamInterface<FPourCase>
{
};

// A dewar carried into the cup and straight out again: steam, surface and pouring sound at any
// step; the cool-down only at its own, counting on after the dewar has gone.
TEST_P(FWorkstationPourTest, DewarIntoTheCupAndOut)
{
    const FPourCase& C = GetParam();
    SpawnStation(C.Step);
    AGX_DewarActor* Dewar = SpawnProp<AGX_DewarActor>(StationPlace + FVector(0, -150, 0));
    StartPlay();
    Frames(1);
    // Both have to start hidden, or the checks after the pour would pass without one.
    EXPECT_FALSE(Steam()->IsVisible());
    EXPECT_FALSE(Surface()->IsVisible());

    // Noted before the first move, so that the second carry takes the capsule back to where it
    // started.
    const FVector Away = Dewar->BoxCompCap->GetComponentLocation();
    CarryTo(Dewar, Dewar->BoxCompCap, Cup());
    CarryTo(Dewar, Dewar->BoxCompCap, Away);
    EXPECT_TRUE(Steam()->IsVisible());
    EXPECT_TRUE(Surface()->IsVisible());
    // One, although the dewar also left the cup: leaving it must not start the sound again.
    EXPECT_EQ(Pours(), 1);
    EXPECT_EQ(Station->Is_CoolingDown, C.bCools);

    if (!C.bCools)
    {
        // 600 frames are more than the 500 a cool-down takes, so a count running by mistake would
        // have moved the step by now.
        Frames(600);
        EXPECT_EQ(Station->CoolDownTime, 0.0f);
        EXPECT_EQ(Step(), C.Step);
        return;
    }
    // One count a frame from the touch: the step waits for the 500th.
    while (Station->CoolDownTime < 499.0f)
    {
        // The loop goes by the count and not by a fixed number of frames, because carrying the
        // dewar out may already have added to it.
        Frames(1);
    }
    // At 499 the step must still be 3; the single frame after it brings 500 and step 4. Whole
    // numbers of this size are exact in a float, so plain equality will do.
    EXPECT_EQ(Step(), 3);
    Frames(1);
    EXPECT_EQ(Station->CoolDownTime, 500.0f);
    EXPECT_EQ(Step(), 4);
    Frames(10);
    EXPECT_EQ(Station->CoolDownTime, 510.0f) << "the count goes on for good";
}

// The generator makes the case's name the end of the test's name, as in
// DewarIntoTheCupAndOut/AtTheCoolDownStep. GoogleTest wants these names unique within the suite
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Workstation, FWorkstationPourTest, ::testing::ValuesIn(PourCases),
                         [](const ::testing::TestParamInfo<FPourCase>& I) { return std::string(I.param.Name); });

// The cool-down hangs on the moment of the touch: a dewar already in the cup when step 3 arrives
// must not start it.
TEST_F(FWorkstationTest, APourBeforeItsStepDoesNotCoolWhenTheStepComes)
{
    SpawnStation(2);
    AGX_DewarActor* Dewar = SpawnProp<AGX_DewarActor>(StationPlace + FVector(0, -150, 0));
    StartPlay();
    Frames(1);
    CarryTo(Dewar, Dewar->BoxCompCap, Cup());
    SetStep(3);
    Frames(600);
    EXPECT_FALSE(Station->Is_CoolingDown);
    EXPECT_EQ(Step(), 3);

    // A new pour does.
    CarryTo(Dewar, Dewar->BoxCompCap, Cup() + FVector(0, -60, 0));
    // The carry before this one ended the overlap, so entering the cup now is a new touch, this
    // time at step 3.
    CarryTo(Dewar, Dewar->BoxCompCap, Cup());
    EXPECT_TRUE(Station->Is_CoolingDown);
    EXPECT_EQ(Pours(), 2) << "each pour starts the sound again";
}

TEST_F(FWorkstationTest, TheSurfaceSinksOnlyWhileShown)
{
    SpawnStation(2);
    AGX_DewarActor* Dewar = SpawnProp<AGX_DewarActor>(StationPlace + FVector(0, -150, 0));
    StartPlay();
    Frames(10);
    const float Hidden = Surface()->GetRelativeTransform().GetLocation().Z;
    // Ten hidden frames at 0.000025 each would have lowered it by 0.00025, far more than
    // EXPECT_FLOAT_EQ lets pass near 5.6.
    EXPECT_FLOAT_EQ(Hidden, 5.6f);
    CarryTo(Dewar, Dewar->BoxCompCap, Cup());
    // Taken after the carry, so any sinking during it stays out of the measurement.
    const float Shown = Surface()->GetRelativeTransform().GetLocation().Z;
    Frames(400);
    // 400 frames make 0.01; the tolerance of 0.0001 is worth four frames.
    EXPECT_NEAR(Shown - Surface()->GetRelativeTransform().GetLocation().Z, 400 * 0.000025f, 1e-4f);
}

// The tip, carried by the test itself (no hand), rises into the cup from below so that its short
// capsule can enter alone.
struct FTipCase
{
    const char* Name;
    int32 Step;
    bool bLongCapsule; // else only the short one
    int32 StepAfter;
};

void PrintTo(const FTipCase& C, std::ostream* Out) { *Out << C.Name; }

// Step 6 moves on for the long capsule alone; the other rows change either the capsule or the step
// and expect no move.
const FTipCase TipCases[] = {
    {"LongCapsuleAtItsStep", 6, true, 7},
    {"ShortCapsuleOnly", 6, false, 6},
    {"LongCapsuleBeforeItsStep", 5, true, 5},
    {"LongCapsuleAfterItsStep", 8, true, 8},
};

class FWorkstationTipTest : public FWorkstationTest, public ::testing::WithParamInterface<FTipCase>
{
};

TEST_P(FWorkstationTipTest, TipIntoTheCup)
{
    const FTipCase& C = GetParam();
    SpawnStation(C.Step);
    AGX_EthaneTipActor* Tip = SpawnTip(StationPlace + FVector(0, -100, -20));
    StartPlay();
    Frames(1);
    // The short capsule's top reaches 1.06 above the tip's origin, the long one's 0.2: with the
    // origin 0.6 below the cup's floor only the short one is in.
    const float CupFloor = Cup().Z - Station->BoxComp->GetScaledBoxExtent().Z;
    // With the origin 0.6 below the floor, the short capsule's top stands 1.06 - 0.6 = 0.46 above
    // it and the long one's 0.6 - 0.2 = 0.4 beneath it.
    const FVector Under(Cup().X, Cup().Y, C.bLongCapsule ? Cup().Z : CupFloor - 0.6f);
    // The tip takes its final height 40 units to the side, so the last carry differs in Y alone
    // and the long capsule has no reason to cross the cup in the short case.
    CarryTo(Tip, Tip->GetRootComponent(), Under + FVector(0, -40, 0));
    CarryTo(Tip, Tip->GetRootComponent(), Under);
    // The overlaps are asserted before the step, so that changed capsule or cup sizes show up as a
    // wrong setup and not as a wrong step.
    ASSERT_EQ(Station->BoxComp->IsOverlappingComponent(Tip->ethaneTipCollisionComp), C.bLongCapsule);
    ASSERT_TRUE(Station->BoxComp->IsOverlappingComponent(Tip->ethaneTipCapsuleComp));
    EXPECT_EQ(Step(), C.StepAfter);
}

INSTANTIATE_TEST_SUITE_P(Workstation, FWorkstationTipTest, ::testing::ValuesIn(TipCases),
                         [](const ::testing::TestParamInfo<FTipCase>& I) { return std::string(I.param.Name); });

TEST_F(FWorkstationTest, TheFillStopsAtFiveHundredAndMovesTheStepOnceTheTipIsIn)
{
    SpawnStation(6);
    AGX_EthaneTipActor* Tip = SpawnTip(StationPlace + FVector(0, -100, 0));
    StartPlay();
    Frames(1);
    // Content holds the flag up every frame, as the lab's does while the ethane flows.
    for (int32 I = 0; I < 520; ++I)
    {
        // The loop runs 20 frames past the 500 needed, with the flag raised anew each time:
        // progress must stop at 500 and the station must lower the flag itself.
        Station->Is_EthaneAdding = true;
        Frames(1);
    }
    EXPECT_EQ(Station->Ethane_Progress, 500.0f);
    EXPECT_FALSE(Station->Is_EthaneAdding);
    EXPECT_EQ(Step(), 6) << "full, but the tip is not in the cup yet";

    // This one touch moves the step twice: the tip takes 6 to 7, and the fill, complete
    // beforehand, takes 7 to 8.
    CarryTo(Tip, Tip->ethaneTipCollisionComp, Cup());
    EXPECT_EQ(Step(), 8) << "in the cup at 6, full at 7: on at once";
    EXPECT_EQ(Station->GetEthaneProgress(), 500.0f);
}

TEST_F(FWorkstationTest, TheFillCountsOneAFrameWhileContentHoldsItUp)
{
    SpawnStation(7);
    StartPlay();
    Frames(1);
    Station->Is_EthaneAdding = true;
    Frames(250);
    // With the flag down, the next 100 frames must add nothing, so the count resumes from 250
    // later.
    Station->Is_EthaneAdding = false;
    Frames(100);
    EXPECT_EQ(Station->Ethane_Progress, 250.0f);
    Station->Is_EthaneAdding = true;
    Frames(250);
    // The count has had its 500 frames, 250 and 250, yet the step moves on the frame after.
    EXPECT_EQ(Step(), 7);
    Frames(1);
    EXPECT_EQ(Step(), 8);
}

struct FDropCase
{
    const char* Name;
    int32 Step;
    bool bHeldStill;
};

void PrintTo(const FDropCase& C, std::ostream* Out) { *Out << C.Name; }

// 6 and 10 are the ends of the range in which the station is held, and 5 and 11 the steps just
// outside it.
const FDropCase DropCases[] = {
    {"BeforeTheEthane", 5, false},
    {"TipIntoTheCup", 6, true},
    {"Filling", 8, true},
    {"ClosingTheTank", 10, true},
    {"AfterTheEthane", 11, false},
};

class FWorkstationDropTest : public FWorkstationTest, public ::testing::WithParamInterface<FDropCase>
{
};

TEST_P(FWorkstationDropTest, LetGoInTheAir)
{
    const FDropCase& C = GetParam();
    SpawnStation(C.Step);
    StartPlay();
    Frames(1);
    ATP_MotionController* Hand = GrabWith(EControllerHand::Right, StationPlace + FVector(-60, 0, 20), Station->BoxComp, Station);
    // Lifted 30 units first, so there is room for the fall of more than 10 that the other cases
    // expect.
    CarryTo(Hand, Hand->GrabShpere, Hand->GrabShpere->GetComponentLocation() + FVector(0, 0, 30));
    Hand->ReleaseActor();
    // Read after the release and before any frame, so both branches measure just what the next 30
    // frames do.
    const FVector LetGo = Station->GetActorLocation();
    Frames(30);
    if (C.bHeldStill)
    {
        EXPECT_VEC_NEAR(Station->GetActorLocation(), LetGo, 0.1f);
        EXPECT_FALSE(Station->PickupMesh->IsSimulatingPhysics());
    }
    else
    {
        EXPECT_LT(Station->GetActorLocation().Z, LetGo.Z - 10.0f) << "it falls";
    }
    EXPECT_EQ(Step(), C.Step);
}

INSTANTIATE_TEST_SUITE_P(Workstation, FWorkstationDropTest, ::testing::ValuesIn(DropCases),
                         [](const ::testing::TestParamInfo<FDropCase>& I) { return std::string(I.param.Name); });

enum class ETrigger
{
    OnTable,
    PutBack,
    Held,
};

struct FTriggerCase
{
    const char* Name;
    ETrigger Trigger;
    std::optional<int32> Step;
    // Empty when there is no training state: the trigger then has no step to move, and Step() must
    // stay empty.
    std::optional<int32> StepAfter;
};

void PrintTo(const FTriggerCase& C, std::ostream* Out) { *Out << C.Name; }

// A trigger may send the training backwards, 36 to 1 and 37 to 33, so each row spells out the step
// it expects.
const FTriggerCase TriggerCases[] = {
    {"OnTheDeskAtItsStep", ETrigger::OnTable, 36, 1},
    {"OnTheDeskEarly", ETrigger::OnTable, 35, 35},
    {"BackInTheHoodAtItsStep", ETrigger::PutBack, 37, 33},
    {"BackInTheHoodEarly", ETrigger::PutBack, 32, 32},
    {"HeldAtItsStep", ETrigger::Held, 20, 21},
    {"HeldEarly", ETrigger::Held, 19, 19},
    {"NoTrainingState", ETrigger::OnTable, std::nullopt, std::nullopt},
};

class FWorkstationTriggerTest : public FWorkstationTest, public ::testing::WithParamInterface<FTriggerCase>
{
};

TEST_P(FWorkstationTriggerTest, OnTheFirstFrame)
{
    const FTriggerCase& C = GetParam();
    SpawnStation(C.Step);
    StartPlay();
    Frames(1);
    switch (C.Trigger)
    {
    case ETrigger::OnTable:
        // Set through the property's registered name, as content would; a failure to set it ends
        // the test here, since the "early" rows would pass without any trigger.
        ASSERT_TRUE(SetPropertyValue(Station, FName("is_OnTable"), true));
        break;
    case ETrigger::PutBack:
        ASSERT_TRUE(SetPropertyValue(Station, FName("is_PutBack"), true));
        break;
    case ETrigger::Held:
        GrabWith(EControllerHand::Right, StationPlace + FVector(-60, 0, 20), Station->BoxComp, Station);
        break;
    }
    // A flag needs a frame to be noticed, whereas a grab must have moved the step by the time
    // GrabWith returns.
    if (C.Trigger != ETrigger::Held)
    {
        Frames(1);
    }
    EXPECT_EQ(Step(), C.StepAfter);
    Frames(5);
    // The test leaves the flag up or the station in the hand, so a trigger acting more than once
    // would show here.
    EXPECT_EQ(Step(), C.StepAfter);
}

INSTANTIATE_TEST_SUITE_P(Workstation, FWorkstationTriggerTest, ::testing::ValuesIn(TriggerCases),
                         [](const ::testing::TestParamInfo<FTriggerCase>& I) { return std::string(I.param.Name); });

struct FPlatformCase
{
    const char* Name;
    int32 Step;
    // Equal to Step when nothing should move on; the test then also expects the steam to last.
    int32 StepAfter;
};

void PrintTo(const FPlatformCase& C, std::ostream* Out) { *Out << C.Name; }

const FPlatformCase PlatformCases[] = {
    {"AtItsStep", 21, 22},
    {"BeforeItsStep", 36, 36},
};

class FWorkstationPlatformTest : public FWorkstationTest, public ::testing::WithParamInterface<FPlatformCase>
{
};

// Carried by a hand until its cup touches the instrument's platform: it snaps onto the platform
// at any step and rides on it; at its step the training moves on and the steam ends.
TEST_P(FWorkstationPlatformTest, CarriedOntoTheInstrument)
{
    const FPlatformCase& C = GetParam();
    SpawnStation(C.Step);
    AGX_DewarActor* Dewar = SpawnProp<AGX_DewarActor>(StationPlace + FVector(0, -150, 0));
    AGX_GlacerixActor* Instrument = World->SpawnActor<AGX_GlacerixActor>(FVector(200, 0, 122), FRotator::ZeroRotator);
    ASSERT_NE(Instrument, nullptr);
    StartPlay();
    Frames(1);
    // Steaming from a pour.
    CarryTo(Dewar, Dewar->BoxCompCap, Cup());
    // The dewar leaves before the station is grabbed, so the steam checked from here on outlasts
    // the pour.
    CarryTo(Dewar, Dewar->BoxCompCap, Cup() + FVector(0, -150, 0));
    ASSERT_TRUE(Steam()->IsVisible());

    ATP_MotionController* Hand = GrabWith(EControllerHand::Right, StationPlace + FVector(-60, 0, 20), Station->BoxComp, Station);
    UPrimitiveComponent* Platform = Member<UPrimitiveComponent>(Instrument, "WorkstationHolder_Collider");
    ASSERT_NE(Platform, nullptr);
    // The hand is what moves, and the cup's box is what has to arrive, so the station gets there
    // as a held object.
    CarryTo(Hand, Station->BoxComp, Platform->GetComponentLocation());
    const USceneComponent* Root = Station->GetRootComponent();
    ASSERT_EQ(Root->GetAttachParent(), Instrument->WorkstationHolder);
    EXPECT_EQ(Root->GetAttachSocketName(), FName("workstationSocket1"));
    EXPECT_VEC_NEAR(Root->GetComponentLocation(), Instrument->WorkstationHolder->GetSocketLocation(FName("workstationSocket1")), 1e-3f);
    EXPECT_EQ(Step(), C.StepAfter);
    // True for 36 to 36, where the steam stays, and false for 21 to 22, where it ends.
    EXPECT_EQ(Steam()->IsVisible(), C.StepAfter == C.Step);

    // Let go, it stays there and goes up and down with the platform.
    Hand->ReleaseActor();
    Frames(30);
    // Checked again after 30 frames, because releasing the hand must not detach the station from
    // the platform.
    ASSERT_EQ(Root->GetAttachParent(), Instrument->WorkstationHolder);
    const FVector OnPlatform = Root->GetComponentLocation();
    Instrument->MoveWorkstationHolder(5.0f);
    EXPECT_VEC_NEAR(Root->GetComponentLocation(), OnPlatform + FVector(0, 0, 5), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Workstation, FWorkstationPlatformTest, ::testing::ValuesIn(PlatformCases),
                         [](const ::testing::TestParamInfo<FPlatformCase>& I) { return std::string(I.param.Name); });

struct FGridBoxCase
{
    const char* Name;
    int32 Step;
    bool bTweezers; // else another prop's touch box
    int32 StepAfter;
};

void PrintTo(const FGridBoxCase& C, std::ostream* Out) { *Out << C.Name; }

// The third row holds the step right and the prop wrong, so it shows that the kind of prop
// matters.
const FGridBoxCase GridBoxCases[] = {
    {"TweezersAtItsStep", 25, true, 26},
    {"TweezersBeforeItsStep", 24, true, 24},
    {"AnotherProp", 25, false, 25},
};

class FWorkstationGridBoxTest : public FWorkstationTest, public ::testing::WithParamInterface<FGridBoxCase>
{
};

// The grid tweezers' tips carried into the grid box standing in the workstation.
TEST_P(FWorkstationGridBoxTest, TipsIntoTheGridBox)
{
    const FGridBoxCase& C = GetParam();
    SpawnStation(C.Step);
    AActor* Toucher = nullptr;
    const USceneComponent* Tips = nullptr;
    if (C.bTweezers)
    {
        AGX_TweezerActor* Tweezers = SpawnProp<AGX_TweezerActor>(StationPlace + FVector(0, -100, 20));
        Toucher = Tweezers;
        Tips = Member<UCapsuleComponent>(Tweezers, "capsuleComp");
    }
    else
    {
        APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", FTransform(StationPlace + FVector(0, -100, 20)));
        Toucher = Crate;
        Tips = Crate->Touch;
    }
    ASSERT_NE(Tips, nullptr);
    StartPlay();
    Frames(1);
    CarryTo(Toucher, Tips, Station->Workstation_P3->GetComponentLocation());
    // Without a proven overlap, the two rows that expect no change would pass even if nothing had
    // touched the box.
    ASSERT_TRUE(Station->Workstation_P3->IsOverlappingActor(Toucher));
    EXPECT_EQ(Step(), C.StepAfter);
}

INSTANTIATE_TEST_SUITE_P(Workstation, FWorkstationGridBoxTest, ::testing::ValuesIn(GridBoxCases),
                         [](const ::testing::TestParamInfo<FGridBoxCase>& I) { return std::string(I.param.Name); });
}
