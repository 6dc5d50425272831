// The liquid-nitrogen dewar and its cap in play: hands that take them, the cap brought back to
// the mouth, the mouth's effects, and the cap's own way back from the floor.
#include "Audio/ParticleSystemComponent.h"
#include "Lab/GX_DewarActor.h"
#include "Lab/GX_NitrogenTankCapActor.h"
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
const FVector DewarPlace(0.0f, 0.0f, 100.0f);
const FName CapSocket("CapSocket");

class FDewarCapTest : public FLabBenchTest
{
protected:
    // The dewar with its cap put on its mouth, as the lab places them.
    void SpawnCappedDewar(const FTransform& Where)
    {
        Dewar = Cast<AGX_DewarActor>(World->SpawnActor(AGX_DewarActor::StaticClass(), &Where));
        ASSERT_NE(Dewar, nullptr);
        Cap = SpawnProp<AGX_NitrogenTankCapActor>(Dewar->PickupMesh->GetSocketLocation(CapSocket));
        ASSERT_NE(Cap, nullptr);
    }
    bool CapIsOn() const
    {
        const USceneComponent* Root = Cap->GetRootComponent();
        return Root->GetAttachParent() == Dewar->GetRootComponent() && Root->GetAttachSocketName() == CapSocket;
    }
    UParticleSystemComponent* Effect(const char* Name) const { return Member<UParticleSystemComponent>(Dewar, Name); }
    bool MouthSteams() const { return Effect("FrozenFX")->IsActive() && Effect("Waterfall")->IsActive(); }
    bool MouthQuiet() const { return !Effect("FrozenFX")->IsActive() && !Effect("Waterfall")->IsActive(); }

    AGX_DewarActor* Dewar = nullptr;
    AGX_NitrogenTankCapActor* Cap = nullptr;
};

TEST_F(FDewarCapTest, TheCapPlacedOnTheMouthIsPutOnWhenPlayBegins)
{
    SpawnTrainingState(1);
    SpawnCappedDewar(FTransform(DewarPlace));
    ASSERT_FALSE(CapIsOn());
    StartPlay();
    Frames(30);
    EXPECT_TRUE(CapIsOn());
    // Steaming from the start of play until the cap went on, then quiet; the cap rides on the
    // dewar instead of falling off it.
    EXPECT_EQ(Count(Dewar, "FrozenEffect", EPlaybackEvent::ParticleActivate), 1);
    EXPECT_EQ(Count(Dewar, "WaterEffect", EPlaybackEvent::ParticleDeactivate), 1);
    EXPECT_TRUE(MouthQuiet());
    EXPECT_VEC_NEAR(Cap->GetActorLocation(), Dewar->PickupMesh->GetSocketLocation(CapSocket), 1e-3f);
}

enum class EHeld
{
    Dewar,
    Cap,
};

struct FHoldCase
{
    const char* Name;
    EHeld Held;
    int32 StepAtGrab;
    int32 StepAfter;
};

void PrintTo(const FHoldCase& C, std::ostream* Out) { *Out << C.Name; }

const FHoldCase HoldCases[] = {
    {"DewarHeldBeforeItsStep", EHeld::Dewar, 36, 36},
    {"DewarHeldAfterItsStep", EHeld::Dewar, 2, 2},
    {"DewarHeldAtItsStep", EHeld::Dewar, 1, 2},
    {"CapHeldBeforeTheDewar", EHeld::Cap, 1, 1},
    {"CapHeldAtItsStep", EHeld::Cap, 2, 3},
    {"CapHeldAfterItsStep", EHeld::Cap, 3, 3},
};

class FDewarCapHoldTest : public FDewarCapTest, public ::testing::WithParamInterface<FHoldCase>
{
};

// Each is held by a hand; the step moves only from the prop's own step, and a prop held on
// moves it on the frame its step comes.
TEST_P(FDewarCapHoldTest, HeldProp)
{
    const FHoldCase& C = GetParam();
    SpawnTrainingState(C.StepAtGrab);
    SpawnCappedDewar(FTransform(DewarPlace));
    StartPlay();
    Frames(1);
    const bool bDewar = C.Held == EHeld::Dewar;
    AGX_DynamicActor* Held = bDewar ? static_cast<AGX_DynamicActor*>(Dewar) : Cap;
    const USceneComponent* Grip = bDewar ? static_cast<USceneComponent*>(Dewar->HandcapsuleComp) : Cap->CapsuleComp;
    GrabWith(bDewar ? EControllerHand::Right : EControllerHand::Left, DewarPlace + FVector(-60, 0, 20), Grip, Held);
    ASSERT_TRUE(Held->bIsGrabbed);
    Frames(2);
    EXPECT_EQ(Step(), C.StepAfter);

    const int32 Own = bDewar ? 1 : 2;
    SetStep(Own);
    Frames(1);
    EXPECT_EQ(Step(), Own + 1) << "held on, it moves the step on the frame its step comes";
}

INSTANTIATE_TEST_SUITE_P(DewarCap, FDewarCapHoldTest, ::testing::ValuesIn(HoldCases),
                         [](const ::testing::TestParamInfo<FHoldCase>& I) { return std::string(I.param.Name); });

TEST_F(FDewarCapTest, TheCapTakenOffAndBroughtBackSnapsOnAndQuietsTheMouthUntilTakenAgain)
{
    SpawnTrainingState(2);
    // Turned and larger than the cap, so the snap shows that place and turn are the socket's
    // and the scale is the cap's own.
    SpawnCappedDewar(FTransform(FRotator(0, 40, 0), DewarPlace, FVector(1.2f)));
    StartPlay();
    Frames(1);
    ASSERT_TRUE(CapIsOn());

    ATP_MotionController* Hand = GrabWith(EControllerHand::Left, DewarPlace + FVector(-60, 0, 30), Cap->CapsuleComp, Cap);
    EXPECT_EQ(Step(), 3);
    CarryTo(Hand, Hand->GrabShpere, Hand->GrabShpere->GetComponentLocation() + FVector(0, 0, 30));
    EXPECT_FALSE(CapIsOn());
    EXPECT_TRUE(MouthSteams());

    // Back to the mouth while still held: it goes onto the dewar.
    CarryTo(Hand, Cap->CapsuleComp, Dewar->BoxCompCap->GetComponentLocation());
    ASSERT_TRUE(CapIsOn());
    EXPECT_VEC_NEAR(Cap->GetActorLocation(), Dewar->PickupMesh->GetSocketLocation(CapSocket), 1e-3f);
    EXPECT_TRUE(Cap->GetActorRotation().Equals(Dewar->PickupMesh->GetSocketRotation(CapSocket), 1e-2f));
    EXPECT_VEC_NEAR(Cap->GetActorScale3D(), FVector(1.0f), 1e-4f);
    EXPECT_TRUE(MouthQuiet());
    EXPECT_EQ(Step(), 3) << "recapping moves no step";

    // Letting go leaves it on the dewar.
    Hand->ReleaseActor();
    Frames(5);
    EXPECT_TRUE(CapIsOn());
    EXPECT_EQ(Hand->GetAttachedActor(), nullptr);

    // Taken again: the mouth steams again.
    Hand->GrabActor();
    Frames(1);
    ASSERT_EQ(Hand->GetAttachedActor(), Cap);
    CarryTo(Hand, Hand->GrabShpere, Hand->GrabShpere->GetComponentLocation() + FVector(0, 0, 30));
    EXPECT_FALSE(CapIsOn());
    EXPECT_TRUE(MouthSteams());
    EXPECT_EQ(Count(Dewar, "FrozenEffect", EPlaybackEvent::ParticleActivate), 3);
    EXPECT_EQ(Count(Dewar, "WaterEffect", EPlaybackEvent::ParticleDeactivate), 2);
}

TEST_F(FDewarCapTest, TheCapDroppedOnTheFloorComesBackAboveTheDewarAndFallsOntoIt)
{
    SpawnTrainingState(3);
    // The floor, and a desk top at 75 with the dewar where the lab puts it.
    World->SpawnActor<AGX_FloorActor>(FVector::ZeroVector, FRotator::ZeroRotator);
    SpawnBlock(FVector(46.0f, 103.0f, 72.5f), FVector(40.0f, 40.0f, 2.5f));
    SpawnCappedDewar(FTransform(FVector(46.0f, 103.0f, 75.0f)));
    StartPlay();
    Frames(1);
    ASSERT_TRUE(CapIsOn());

    // Taken off, carried out over the floor and let go.
    ATP_MotionController* Hand = GrabWith(EControllerHand::Left, FVector(-20.0f, 103.0f, 120.0f), Cap->CapsuleComp, Cap);
    CarryTo(Hand, Hand->GrabShpere, FVector(46.0f, -150.0f, 60.0f));
    Hand->ReleaseActor();
    const float LetGo = Now();
    float LandedAt = -1.0f;
    for (int32 I = 0; I < 90 * 5 && LandedAt < 0.0f; ++I)
    {
        Frames(1);
        if (Cap->GetActorLocation().Z > 150.0f)
        {
            LandedAt = Now();
        }
    }
    ASSERT_GT(LandedAt, 0.0f) << "the cap never came back";
    // Reset on the floor's delay after it reached the floor, at the fixed point, upright, falling.
    EXPECT_GT(LandedAt - LetGo, 3.0f);
    EXPECT_LT(LandedAt - LetGo, 3.6f);
    EXPECT_VEC_NEAR(Cap->PickupMesh->GetComponentLocation(), FVector(45.999916f, 103.05201f, 160.97485f), 1e-3f);
    EXPECT_TRUE(Cap->PickupMesh->GetComponentRotation().Equals(FRotator::ZeroRotator, 1e-3f));
    EXPECT_TRUE(Cap->PickupMesh->IsSimulatingPhysics());

    // It falls onto the dewar below and goes on.
    for (int32 I = 0; I < 90 && !CapIsOn(); ++I)
    {
        Frames(1);
    }
    EXPECT_TRUE(CapIsOn());
    EXPECT_TRUE(MouthQuiet());
}
}
