// The ethane tank in play: the large knob turned by a gripping hand at several tank yaws (the
// lab's among them), the small knob's touch, the gauge pointers, the flow from the registered tip,
// and grips or tips that are gone.
#include "Audio/ParticleSystemComponent.h"
#include "Lab/GX_EthaneTankActor.h"
#include "Lab/GX_EthaneTipActor.h"
#include "Lab/Tests/LabBenchTestTypes.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/SphereComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/TP_InteractionInterface.h"
#include "VirtualReality/TP_MotionController.h"
#include "XR/MotionControllerComponent.h"

#include <ostream>
#include <string>
#include <vector>

namespace
{
const FVector TankPlace(0.0f, 0.0f, 100.0f);
// The tank's yaw in the lab: its large knob rests at the closed limit.
constexpr float LabTankYaw = 30.0f;

class FEthaneTankTest : public FLabBenchTest
{
protected:
    void SpawnTank(std::optional<int32> Step, float Yaw = LabTankYaw)
    {
        SpawnTrainingState(Step);
        Tank = World->SpawnActor<AGX_EthaneTankActor>(TankPlace, FRotator(0, Yaw, 0));
        ASSERT_NE(Tank, nullptr);
    }
    UPrimitiveComponent* Zone() const { return Cast<UPrimitiveComponent>(Tank->GetComponentByIndex(1)); }
    UPrimitiveComponent* SmallKnob() const { return Tank->secondKnobCollisionComp; }
    UPrimitiveComponent* TipPlace() const { return Cast<UPrimitiveComponent>(Tank->GetComponentByIndex(3)); }
    float KnobYaw() const { return Tank->firstKnob->GetComponentRotation().Yaw; }
    // The knob's yaw against Expected, both taken round to (-180, 180].
    static float Off(float Yaw, float Expected) { return FMath::Abs(FRotator::NormalizeAxis(Yaw - Expected)); }
    // A hand parked in front of the tank (its -X side faces the trainee at the lab's yaw).
    ATP_MotionController* HandAt(EControllerHand Side = EControllerHand::Right)
    {
        return SpawnHand(Side, TankPlace + FVector(-80, 0, 40));
    }
    // The tank at its yaw and the training at Step, in play.
    void StartTank(int32 Step, float Yaw = LabTankYaw)
    {
        SpawnTank(Step, Yaw);
        StartPlay();
        Frames(1);
    }
    // A right hand turned to HandYaw, its grab sphere in the large knob's zone, gripping there.
    ATP_MotionController* GripKnob(float HandYaw = 0.0f)
    {
        ATP_MotionController* Hand = HandAt();
        Hand->SetActorRotation(FRotator(0, HandYaw, 0));
        Frames(1);
        CarryTo(Hand, Hand->GrabShpere, Zone()->GetComponentLocation());
        Hand->GrabActor();
        Frames(1);
        EXPECT_EQ(Hand->GetAttachedActor(), Tank);
        return Hand;
    }
    // Twists Hand by Degrees and notes every frame's knob yaw.
    std::vector<float> TwistNoting(ATP_MotionController* Hand, float Degrees)
    {
        std::vector<float> Yaws;
        const int32 Steps = FMath::CeilToInt(FMath::Abs(Degrees) / 2.0f);
        for (int32 I = 0; I < Steps; ++I)
        {
            Twist(Hand, Degrees / float(Steps));
            Yaws.push_back(KnobYaw());
        }
        return Yaws;
    }
    static float LargestStep(float From, const std::vector<float>& Yaws)
    {
        float Largest = 0.0f;
        for (float Yaw : Yaws)
        {
            Largest = FMath::Max(Largest, Off(Yaw, From));
            From = Yaw;
        }
        return Largest;
    }

    AGX_EthaneTankActor* Tank = nullptr;
};

struct FKnobCase
{
    const char* Name;
    float TankYaw;
    float HandYaw; // when it grips
};

void PrintTo(const FKnobCase& C, std::ostream* Out) { *Out << C.Name; }

// Tank yaws where the knob's yaw, set to a limit, reads back a hair inside it (8, -21.5, -36.5)
// and a hand whose twist crosses the back (its yaw runs from -179 to 179).
const FKnobCase KnobCases[] = {
    {"LabYaw", LabTankYaw, 0.0f},
    {"Yaw8", 8.0f, 0.0f},
    {"YawMinus21_5", -21.5f, 0.0f},
    {"YawMinus36_5", -36.5f, 90.0f},
    {"HandTwistsAcrossTheBack", LabTankYaw, -175.0f},
    {"HandTwistsAcrossTheBackBackwards", -21.5f, 150.0f},
};

class FEthaneKnobTest : public FEthaneTankTest, public ::testing::WithParamInterface<FKnobCase>
{
};

// Gripped in its zone and twisted well past each limit: the knob goes with the hand, stops at
// the limit, counts as open or closed there and moves its step.
TEST_P(FEthaneKnobTest, TwistedPastBothLimits)
{
    const FKnobCase& C = GetParam();
    StartTank(4, C.TankYaw);
    ATP_MotionController* Hand = GripKnob(C.HandYaw);

    // Counter-clockwise past the open limit.
    const float Rest = KnobYaw();
    EXPECT_LT(Off(Rest, C.TankYaw), 1e-3f);
    std::vector<float> Opening = TwistNoting(Hand, -(C.TankYaw + 50.0f) - 40.0f);
    EXPECT_LE(LargestStep(Rest, Opening), 2.01f) << "the knob never jumps";
    EXPECT_LT(Off(KnobYaw(), -50.0f), 1e-2f);
    EXPECT_TRUE(Tank->m_isFirstKnobOn);
    EXPECT_EQ(Step(), 5);

    // Clockwise past the closed limit, at the step that closes the tank.
    SetStep(10);
    std::vector<float> Closing = TwistNoting(Hand, 80.0f + 40.0f);
    EXPECT_LE(LargestStep(-50.0f, Closing), 2.01f);
    EXPECT_LT(Off(KnobYaw(), 30.0f), 1e-2f);
    EXPECT_FALSE(Tank->m_isFirstKnobOn);
    EXPECT_EQ(Step(), 11);
}

INSTANTIATE_TEST_SUITE_P(EthaneTank, FEthaneKnobTest, ::testing::ValuesIn(KnobCases),
                         [](const ::testing::TestParamInfo<FKnobCase>& I) { return std::string(I.param.Name); });

TEST_F(FEthaneTankTest, TheKnobHalfWayKeepsItsStateAndTheStepWaits)
{
    StartTank(4);
    ATP_MotionController* Hand = GripKnob();
    Twist(Hand, -40.0f);
    EXPECT_LT(Off(KnobYaw(), -10.0f), 1e-2f);
    EXPECT_FALSE(Tank->m_isFirstKnobOn);
    EXPECT_EQ(Step(), 4) << "open only at the limit";
    // Let go half way: it stays where it was left.
    Hand->ReleaseActor();
    Frames(1);
    Twist(Hand, 40.0f);
    EXPECT_LT(Off(KnobYaw(), -10.0f), 1e-2f);
}

TEST_F(FEthaneTankTest, AGripWithoutTheGrabSphereInTheZoneTurnsNothing)
{
    StartTank(4);
    // Gripped at the small knob: the hand takes hold of the tank, but not of the large knob.
    ATP_MotionController* Hand = HandAt();
    CarryTo(Hand, Hand->GrabShpere, SmallKnob()->GetComponentLocation());
    ASSERT_FALSE(Zone()->IsOverlappingComponent(Hand->GrabShpere));
    Hand->GrabActor();
    Frames(1);
    ASSERT_EQ(Hand->GetAttachedActor(), Tank);
    Twist(Hand, -90.0f);
    EXPECT_LT(Off(KnobYaw(), LabTankYaw), 1e-3f);
    EXPECT_EQ(Step(), 4);
}

TEST_F(FEthaneTankTest, AHandLeavingTheZoneLetsGoOfTheKnobUntilItGripsThereAgain)
{
    StartTank(4);
    ATP_MotionController* Hand = GripKnob();
    Twist(Hand, -20.0f);
    ASSERT_LT(Off(KnobYaw(), 10.0f), 1e-2f);

    // Out of the zone and back with the grip still held: the knob does not follow.
    const FVector In = Hand->GrabShpere->GetComponentLocation();
    CarryTo(Hand, Hand->GrabShpere, In + FVector(-30, 0, 0));
    CarryTo(Hand, Hand->GrabShpere, In);
    Twist(Hand, -20.0f);
    EXPECT_LT(Off(KnobYaw(), 10.0f), 1e-2f);

    // A new grip there does.
    Hand->ReleaseActor();
    Frames(1);
    Hand->GrabActor();
    Twist(Hand, -60.0f);
    EXPECT_LT(Off(KnobYaw(), -50.0f), 1e-2f);
    EXPECT_EQ(Step(), 5);
}

// Content or a script may send the grab with no component at all: it is ignored, and a real
// grip afterwards works as ever.
TEST_F(FEthaneTankTest, APickupWithoutAComponentIsIgnored)
{
    StartTank(4);
    ATP_MotionController* Hand = HandAt();
    CarryTo(Hand, Hand->GrabShpere, Zone()->GetComponentLocation());
    ITP_InteractionInterface::Execute_Pickup(Tank, nullptr);
    Frames(10);
    EXPECT_LT(Off(KnobYaw(), LabTankYaw), 1e-3f);

    Hand->GrabActor();
    Twist(Hand, -90.0f);
    EXPECT_LT(Off(KnobYaw(), -50.0f), 1e-2f);
    EXPECT_EQ(Step(), 5);
}

// The component that gripped goes while the hand is still in the zone: the knob stays and
// nothing reads what is gone.
TEST_F(FEthaneTankTest, AGrippingComponentThatIsGoneTurnsNothing)
{
    StartTank(4);
    ATP_MotionController* Hand = HandAt();
    CarryTo(Hand, Hand->GrabShpere, Zone()->GetComponentLocation());
    APropTestProbe* Grip = SpawnProbe("Grip", TankPlace + FVector(0, -300, 0));
    Frames(1);
    ITP_InteractionInterface::Execute_Pickup(Tank, Grip->Box);
    Grip->SetActorRotation(FRotator(0, -20, 0));
    Frames(1);
    ASSERT_LT(Off(KnobYaw(), 10.0f), 1e-2f) << "it follows that component";
    Grip->Destroy();
    Frames(10);
    EXPECT_LT(Off(KnobYaw(), 10.0f), 1e-2f);
}

struct FSmallKnobCase
{
    const char* Name;
    int32 Step;
    bool bSmallKnob; // else the large knob's zone
    bool bOpens;
    int32 StepAfter;
};

void PrintTo(const FSmallKnobCase& C, std::ostream* Out) { *Out << C.Name; }

const FSmallKnobCase SmallKnobCases[] = {
    {"SmallKnobBeforeItsStep", 6, true, false, 6},
    {"SmallKnobAtItsStep", 7, true, true, 7},
    {"SmallKnobAfterItsStep", 8, true, false, 8},
    {"LargeKnobAtTheSmallKnobsStep", 7, false, false, 7},
    {"SmallKnobStopsTheFlow", 9, true, false, 10},
    {"LargeKnobStopsTheFlow", 9, false, false, 10},
};

class FEthaneSmallKnobTest : public FEthaneTankTest, public ::testing::WithParamInterface<FSmallKnobCase>
{
};

TEST_P(FEthaneSmallKnobTest, TouchedByAHand)
{
    const FSmallKnobCase& C = GetParam();
    StartTank(C.Step);
    ATP_MotionController* Hand = HandAt(EControllerHand::Left);
    CarryTo(Hand, Hand->GrabShpere, (C.bSmallKnob ? SmallKnob() : Zone())->GetComponentLocation());
    Frames(1);
    EXPECT_EQ(Tank->m_isSecondKnobOn, C.bOpens);
    EXPECT_EQ(Tank->Is_Second_Open, C.bOpens);
    EXPECT_EQ(Count(Tank, "AudioTest", EPlaybackEvent::SoundPlay), C.bOpens ? 1 : 0);
    EXPECT_EQ(Step(), C.StepAfter);
}

INSTANTIATE_TEST_SUITE_P(EthaneTank, FEthaneSmallKnobTest, ::testing::ValuesIn(SmallKnobCases),
                         [](const ::testing::TestParamInfo<FSmallKnobCase>& I) { return std::string(I.param.Name); });

TEST_F(FEthaneTankTest, APropAtTheSmallKnobOpensNothing)
{
    StartTank(7);
    APropTestProbe* Probe = SpawnProbe("Probe", TankPlace + FVector(-80, 0, 40), FVector(3.0f));
    Frames(1);
    CarryTo(Probe, Probe->Box, SmallKnob()->GetComponentLocation());
    ASSERT_TRUE(Probe->Box->IsOverlappingComponent(SmallKnob()));
    EXPECT_FALSE(Tank->m_isSecondKnobOn);
    EXPECT_EQ(Count(Tank, "AudioTest", EPlaybackEvent::SoundPlay), 0);
}

class FEthaneFlowTest : public FEthaneTankTest
{
protected:
    // Both knobs opened by hand: the large one twisted open, the small one touched at its step.
    void OpenBothKnobs()
    {
        SetStep(4);
        Right = GripKnob();
        Twist(Right, -90.0f);
        ASSERT_TRUE(Tank->m_isFirstKnobOn);
        SetStep(7);
        Left = HandAt(EControllerHand::Left);
        CarryTo(Left, Left->GrabShpere, SmallKnob()->GetComponentLocation());
        ASSERT_TRUE(Tank->m_isSecondKnobOn);
    }
    int32 Flows(const AGX_EthaneTipActor* Tip) const { return Count(Tip, "EthaneParticle", EPlaybackEvent::ParticleActivate); }

    ATP_MotionController* Right = nullptr;
    ATP_MotionController* Left = nullptr;
};

TEST_F(FEthaneFlowTest, WithNoTipAtItsPlaceTheTankTouchesNoFlow)
{
    SpawnTank(4);
    AGX_EthaneTipActor* Tip = SpawnTip(TankPlace + FVector(0, -200, 0));
    StartPlay();
    Frames(1);
    // The tip flows on its own from the start of play; the tank leaves it be.
    EXPECT_EQ(Flows(Tip), 1);
    OpenBothKnobs();
    Frames(10);
    EXPECT_EQ(Flows(Tip), 1);
    EXPECT_EQ(Count(Tip, "EthaneParticle", EPlaybackEvent::ParticleDeactivate), 0);
}

TEST_F(FEthaneFlowTest, TheRegisteredTipFlowsWhileBothKnobsAreOpenAndStopsWhenTheLargeOneCloses)
{
    SpawnTank(4);
    AGX_EthaneTipActor* Tip = SpawnTip(TankPlace + FVector(0, -200, 0));
    StartPlay();
    Frames(1);
    CarryTo(Tip, Tip->ethaneTipCollisionComp, TipPlace()->GetComponentLocation());
    Frames(1);
    EXPECT_FALSE(Tip->ethaneParticle->IsActive()) << "the tank took the flow over: both knobs are shut";

    OpenBothKnobs();
    Frames(1);
    EXPECT_TRUE(Tip->ethaneParticle->IsActive());

    // Closing the large knob stops it on that very frame.
    SetStep(10);
    for (int32 I = 0; I < 60 && Tank->m_isFirstKnobOn; ++I)
    {
        Twist(Right, 2.0f);
    }
    ASSERT_FALSE(Tank->m_isFirstKnobOn);
    EXPECT_FALSE(Tip->ethaneParticle->IsActive());
    EXPECT_EQ(Step(), 11);
}

// A tip that is gone is skipped, and the next one to reach the place is the tank's.
TEST_F(FEthaneFlowTest, ATipThatIsGoneIsSkippedAndTheNextOneTakesItsPlace)
{
    SpawnTank(4);
    AGX_EthaneTipActor* First = SpawnTip(TankPlace + FVector(0, -200, 0));
    AGX_EthaneTipActor* Second = SpawnTip(TankPlace + FVector(0, -300, 0));
    StartPlay();
    Frames(1);
    CarryTo(First, First->ethaneTipCollisionComp, TipPlace()->GetComponentLocation());
    OpenBothKnobs();
    Frames(1);
    ASSERT_TRUE(First->ethaneParticle->IsActive());
    First->Destroy();
    Frames(10);

    const int32 Before = Flows(Second);
    CarryTo(Second, Second->ethaneTipCollisionComp, TipPlace()->GetComponentLocation());
    Frames(1);
    EXPECT_TRUE(Second->ethaneParticle->IsActive());
    EXPECT_EQ(Flows(Second), Before) << "it was flowing on its own, and goes on under the tank";
}

TEST_F(FEthaneFlowTest, ThePointersRestAtTheLabsYawClimbWithTheOpenKnobAndSinkBack)
{
    StartTank(4);
    Frames(59);
    const float FirstRest = Tank->firstPointer->GetComponentRotation().Yaw;
    const float SecondRest = Tank->secondPointer->GetComponentRotation().Yaw;
    EXPECT_LE(FirstRest, -115.8f);
    EXPECT_GT(FirstRest, -115.8f - 1.5f * 2.0f);
    EXPECT_LE(SecondRest, -158.5f);
    EXPECT_GT(SecondRest, -158.5f - 1.5f * 2.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(Tank->firstPointer->GetComponentRotation().Yaw, FirstRest) << "settled";

    OpenBothKnobs();
    Frames(120);
    // Open at -50: the first pointer's goal is -93.54 + 0.742 * 50.
    const float Goal = -93.54f + 0.742f * 50.0f;
    const float FirstOpen = Tank->firstPointer->GetComponentRotation().Yaw;
    EXPECT_GE(FirstOpen, Goal);
    EXPECT_LT(FirstOpen, Goal + 3.0f);
    EXPECT_GT(Tank->secondPointer->GetComponentRotation().Yaw, SecondRest + 10.0f) << "the second one follows";

    SetStep(10);
    Twist(Right, 90.0f);
    ASSERT_FALSE(Tank->m_isFirstKnobOn);
    const float Sinking = Tank->firstPointer->GetComponentRotation().Yaw;
    Frames(1);
    EXPECT_LT(Tank->firstPointer->GetComponentRotation().Yaw, Sinking);
    Frames(120);
    EXPECT_NEAR(Tank->firstPointer->GetComponentRotation().Yaw, FirstRest, 1.5f);
    EXPECT_NEAR(Tank->secondPointer->GetComponentRotation().Yaw, SecondRest, 1.5f);
}
}
