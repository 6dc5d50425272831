// The grid-box transfer and storage props in play: hands carry the tweezers, the tubes and the
// cover into the dewars, the tubes and the workstation, and the step moves through the
// training state.
#include "Core/PropertyAccess.h"
#include "Lab/GX_DewarActor.h"
#include "Lab/GX_FreezingDewarActor.h"
#include "Lab/GX_GridBoxTweezerActor.h"
#include "Lab/GX_GridDewarActor.h"
#include "Lab/GX_GridDewarCoverActor.h"
#include "Lab/GX_GridMetalTubeActor.h"
#include "Lab/GX_GridTubeActor.h"
#include "Lab/GX_WorkstationActor.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/TP_MotionController.h"
#include "VirtualReality/Tests/HandTestTypes.h"
#include "VirtualReality/Tests/PropTestTypes.h"
#include "XR/MotionControllerComponent.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace
{
const FVector PropPlace(0.0f, 0.0f, 100.0f);
const FVector PartnerPlace(300.0f, 0.0f, 0.0f);
const FVector HandPark(0.0f, -300.0f, 100.0f);

// A reflected part of a prop, found by its member name as content finds it.
template <typename T>
T* Part(const UObject* Object, const char* Member)
{
    UObject* Found = nullptr;
    EXPECT_TRUE(GetPropertyValue(Object, Member, Found)) << Member;
    return Cast<T>(Found);
}

class FGridStorageTest : public FHandTest
{
protected:
    void SetUp() override
    {
        FHandTest::SetUp();
        Level = Cast<AGX_LevelScriptActor>(World->SpawnLevelScriptActor(AGX_LevelScriptActor::StaticClass()));
        ASSERT_NE(Level, nullptr);
    }

    AActor* SpawnAt(UClass* Class, const FVector& Location)
    {
        // By place, so a root keeps the scale its class gives it (the tweezers are twice the size).
        const FRotator Upright = FRotator::ZeroRotator;
        AActor* Actor = World->SpawnActor(Class, &Location, &Upright);
        EXPECT_NE(Actor, nullptr) << *Class->GetName();
        return Actor;
    }

    USceneComponent* HandMesh(const ATP_MotionController* Hand) const { return Hand->GetMotionController()->GetChildComponent(0); }
    bool Holds(const ATP_MotionController* Hand, const AActor* Prop) const
    {
        return Prop->GetRootComponent()->GetAttachParent() == HandMesh(Hand);
    }

    // The hand's grab sphere to Where, then a grab; the prop must come into the hand.
    void GrabAt(ATP_MotionController* Hand, AActor* Prop, const FVector& Where)
    {
        CarryTo(Hand, Hand->GrabShpere, Where);
        Hand->GrabActor();
        Frames(1);
        ASSERT_TRUE(Holds(Hand, Prop)) << *Prop->GetName() << " did not come into the hand";
    }

    // Dips the tweezers' tips into a temporary dewar of their own, far from everything, and
    // takes them out again with the same hand: the real way to cool them.
    void CoolInAHand(ATP_MotionController* Hand, AGX_GridBoxTweezerActor* Tweezers)
    {
        AActor* Dewar = SpawnAt(AGX_FreezingDewarActor::StaticClass(), FVector(-300.0f, 300.0f, 0.0f));
        CarryTo(Hand, Part<USceneComponent>(Tweezers, "capsuleComp"), Part<USceneComponent>(Dewar, "capsuleComp")->GetComponentLocation());
        ASSERT_EQ(Tweezers->GetRootComponent()->GetAttachParent(), Dewar->GetRootComponent());
        ASSERT_TRUE(Tweezers->bIsCooled);
        Hand->ReleaseActor();
        Frames(1);
        // Taken by their upper end, so the tips come out clear of the dewar.
        USceneComponent* Long = Part<USceneComponent>(Tweezers, "tweezerMainCapsuleComp");
        const FVector Top = Long->GetComponentLocation() + Long->GetUpVector() * 10.0f + FVector(0.0f, 0.0f, 6.0f);
        CarryTo(Hand, Hand->GrabShpere, Top);
        Hand->GrabActor();
        Frames(1);
        ASSERT_TRUE(Holds(Hand, Tweezers));
        CarryTo(Hand, Hand->GrabShpere, Top + FVector(0.0f, 0.0f, 60.0f));
        ASSERT_TRUE(Holds(Hand, Tweezers)) << "the tips went back into the dewar";
    }

    std::optional<int32> Step() const { return AGX_LevelScriptActor::ReadStatus(World); }

    AGX_LevelScriptActor* Level = nullptr;
};

// ---------------------------------------------------------------------------------------------
// A prop carried in a hand into its partner snaps into the partner's socket, out of the hand,
// at any step; only at its own step does it move the training on.

struct FSnapCase
{
    const char* Name;
    UClass* (*Mover)();
    const char* HeldBy;    // the part the hand takes it by
    const char* Touching;  // the part that goes into the partner
    UClass* (*Partner)();
    const char* Into;      // the partner's part it goes to
    int32 Step;
    const char* Socket;    // nullptr: it does not go in
    int32 StepAfter;
};

void PrintTo(const FSnapCase& C, std::ostream* Out) { *Out << C.Name; }

// The plastic tube is held by its lower end: a hand at its top would move step 28 on.
const FSnapCase SnapCases[] = {
    {"TweezerTipsIntoTheTemporaryDewarAt27", &AGX_GridBoxTweezerActor::StaticClass, "tweezerMainCapsuleComp", "capsuleComp",
     &AGX_FreezingDewarActor::StaticClass, "capsuleComp", 27, "Tweezer_Socket", 28},
    {"TweezerTipsIntoTheTemporaryDewarAtAnotherStep", &AGX_GridBoxTweezerActor::StaticClass, "tweezerMainCapsuleComp", "capsuleComp",
     &AGX_FreezingDewarActor::StaticClass, "capsuleComp", 25, "Tweezer_Socket", 25},
    {"TubeIntoTheTemporaryDewarAt29", &AGX_GridTubeActor::StaticClass, "CapsuleBodyComp", "CapsuleComp",
     &AGX_FreezingDewarActor::StaticClass, "capsuleComp", 29, "Tube_Socket", 30},
    {"TubeIntoTheTemporaryDewarAt28", &AGX_GridTubeActor::StaticClass, "CapsuleBodyComp", "CapsuleComp",
     &AGX_FreezingDewarActor::StaticClass, "capsuleComp", 28, "Tube_Socket", 28},
    {"TubeIntoTheMetalTube", &AGX_GridTubeActor::StaticClass, "CapsuleBodyComp", "CapsuleComp", &AGX_GridMetalTubeActor::StaticClass,
     "CapsuleComp", 32, "GridTube_Socket", 32},
    {"TubeIsNotTakenByTheStorageDewarItself", &AGX_GridTubeActor::StaticClass, "CapsuleBodyComp", "CapsuleComp",
     &AGX_GridDewarActor::StaticClass, "GridDewar_Collider", 29, nullptr, 29},
    {"MetalTubeIntoTheStorageDewar", &AGX_GridMetalTubeActor::StaticClass, "CapsuleBodyComp", "CapsuleComp",
     &AGX_GridDewarActor::StaticClass, "GridDewar_Collider", 32, "MetalTube_Socket", 32},
    {"CoverOntoTheStorageDewarAt32", &AGX_GridDewarCoverActor::StaticClass, "BoxComp", "BoxComp", &AGX_GridDewarActor::StaticClass,
     "GridDewar_Collider", 32, "Cover_Socket", 37},
    {"CoverOntoTheStorageDewarBefore32", &AGX_GridDewarCoverActor::StaticClass, "BoxComp", "BoxComp",
     &AGX_GridDewarActor::StaticClass, "GridDewar_Collider", 31, "Cover_Socket", 31},
    {"CoverDoesNotGoOntoTheTemporaryDewar", &AGX_GridDewarCoverActor::StaticClass, "BoxComp", "BoxComp",
     &AGX_FreezingDewarActor::StaticClass, "capsuleComp", 32, nullptr, 32},
};

class FGridSnapTest : public FGridStorageTest, public ::testing::WithParamInterface<FSnapCase>
{
};

TEST_P(FGridSnapTest, CarriedIntoThePartner)
{
    const FSnapCase& C = GetParam();
    Level->Status = C.Step;
    AActor* Mover = SpawnAt(C.Mover(), PropPlace);
    AActor* Partner = SpawnAt(C.Partner(), PartnerPlace);
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, HandPark);
    StartPlay();
    Frames(1);
    GrabAt(Hand, Mover, Part<USceneComponent>(Mover, C.HeldBy)->GetComponentLocation());
    ASSERT_EQ(Step(), C.Step);

    CarryTo(Hand, Part<USceneComponent>(Mover, C.Touching), Part<USceneComponent>(Partner, C.Into)->GetComponentLocation());
    USceneComponent* Root = Mover->GetRootComponent();
    if (C.Socket)
    {
        ASSERT_EQ(Root->GetAttachParent(), Partner->GetRootComponent());
        EXPECT_EQ(Root->GetAttachSocketName(), FName(C.Socket));
        const FTransform Seat = Partner->GetRootComponent()->GetSocketTransform(FName(C.Socket));
        EXPECT_VEC_NEAR(Mover->GetActorLocation(), Seat.GetLocation(), 1e-2f);
        EXPECT_TRUE(Mover->GetActorRotation().Equals(Seat.Rotator(), 0.1f)) << Mover->GetActorRotation();
    }
    else
    {
        EXPECT_TRUE(Holds(Hand, Mover));
    }
    EXPECT_EQ(Step(), C.StepAfter);

    // Let go: what went in stays in, with no drop to take it out.
    Hand->ReleaseActor();
    CarryTo(Hand, Hand->GrabShpere, HandPark);
    Frames(5);
    if (C.Socket)
    {
        EXPECT_EQ(Root->GetAttachParent(), Partner->GetRootComponent());
        EXPECT_FALSE(Cast<UPrimitiveComponent>(Root)->IsSimulatingPhysics());
    }
    EXPECT_EQ(Step(), C.StepAfter);
}

INSTANTIATE_TEST_SUITE_P(GridStorage, FGridSnapTest, ::testing::ValuesIn(SnapCases),
                         [](const ::testing::TestParamInfo<FSnapCase>& I) { return std::string(I.param.Name); });

// ---------------------------------------------------------------------------------------------
// A hand at the plastic tube's top takes it out of the storage dewar at step 28, whatever it
// holds; only an empty hand gets the tube's grip.

enum class EToucher
{
    EmptyHand,
    HoldingHand,
    Crate,
};

struct FTubeTopCase
{
    const char* Name;
    EToucher Toucher;
    int32 Step;
    int32 StepAfter;
    bool bGripPrepared;
};

void PrintTo(const FTubeTopCase& C, std::ostream* Out) { *Out << C.Name; }

const FTubeTopCase TubeTopCases[] = {
    {"EmptyHandAt28", EToucher::EmptyHand, 28, 29, true},
    {"HoldingHandAt28MovesTheStepWithoutAGrip", EToucher::HoldingHand, 28, 29, false},
    {"EmptyHandAtAnotherStepOnlyPreparesTheGrip", EToucher::EmptyHand, 32, 32, true},
    {"CrateAt28DoesNothing", EToucher::Crate, 28, 28, false},
};

class FTubeTopTest : public FGridStorageTest, public ::testing::WithParamInterface<FTubeTopCase>
{
};

TEST_P(FTubeTopTest, TouchOfTheTop)
{
    const FTubeTopCase& C = GetParam();
    Level->Status = C.Step;
    AGX_GridTubeActor* Tube = Cast<AGX_GridTubeActor>(SpawnAt(AGX_GridTubeActor::StaticClass(), PropPlace));
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, HandPark);
    APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", FTransform(HandPark + FVector(0.0f, -200.0f, 0.0f)));
    StartPlay();
    Frames(1);
    if (C.Toucher == EToucher::HoldingHand)
    {
        GrabAt(Hand, Crate, Crate->Touch->GetComponentLocation());
        ASSERT_TRUE(Hand->bIsHolding);
    }
    const TArray<float> PoseBefore = Hand->GripHandGesture;

    UCapsuleComponent* Top = Part<UCapsuleComponent>(Tube, "CapsuleComp");
    if (C.Toucher == EToucher::Crate)
    {
        CarryTo(Crate, Crate->Touch, Top->GetComponentLocation());
        ASSERT_TRUE(Crate->Touch->IsOverlappingComponent(Top));
    }
    else
    {
        CarryTo(Hand, Hand->GrabShpere, Top->GetComponentLocation());
        ASSERT_TRUE(Hand->GrabShpere->IsOverlappingComponent(Top));
    }

    EXPECT_EQ(Step(), C.StepAfter);
    EXPECT_EQ(Tube->bAttachToSocket, C.bGripPrepared);
    EXPECT_EQ(Tube->AttachSocketName, C.bGripPrepared ? FName("Gridtube_Socket") : FName());
    EXPECT_EQ(Hand->GripHandGesture, C.bGripPrepared ? (TArray<float>{0.0f, 0.5f}) : PoseBefore);
    if (C.bGripPrepared)
    {
        Hand->GrabActor();
        ASSERT_TRUE(Holds(Hand, Tube));
        EXPECT_EQ(Tube->GetRootComponent()->GetAttachSocketName(), FName("Gridtube_Socket"));
    }
}

INSTANTIATE_TEST_SUITE_P(GridStorage, FTubeTopTest, ::testing::ValuesIn(TubeTopCases),
                         [](const ::testing::TestParamInfo<FTubeTopCase>& I) { return std::string(I.param.Name); });

// ---------------------------------------------------------------------------------------------
// The grid-box tweezers' long capsule: cooled, they take the grid box out of the workstation and
// put it into a tube; never cooled, they take nothing. The tube's own lower end moves step 31
// on for any grid-box tweezers, with or without the box.

enum class ETweezers
{
    NeverCooled,
    Cooled,
    CooledWithTheBox, // took the box from a workstation at step 28
};

enum class ETarget
{
    Workstation,
    Tube,
};

struct FLongCapsuleCase
{
    const char* Name;
    ETweezers Tweezers;
    ETarget Target;
    int32 Step;
    int32 StepAfter;
    bool bTweezerBoxShown;
    bool bHasGridBox;
    bool bTubeBoxShown;
    bool bWorkstationBoxShown;
};

void PrintTo(const FLongCapsuleCase& C, std::ostream* Out) { *Out << C.Name; }

const FLongCapsuleCase LongCapsuleCases[] = {
    {"NeverCooledAtTheWorkstationTakeNothing", ETweezers::NeverCooled, ETarget::Workstation, 30, 30, false, false, false, true},
    {"CooledAtTheWorkstationAt28TakeTheBoxButKeepTheStep", ETweezers::Cooled, ETarget::Workstation, 28, 28, true, true, false, false},
    {"CooledAtTheWorkstationAt30TakeTheBox", ETweezers::Cooled, ETarget::Workstation, 30, 31, true, true, false, false},
    {"WithTheBoxAtTheTubeAt31PutItIn", ETweezers::CooledWithTheBox, ETarget::Tube, 31, 32, false, true, true, false},
    {"WithTheBoxAtTheTubeAt30PutItInAndKeepTheStep", ETweezers::CooledWithTheBox, ETarget::Tube, 30, 30, false, true, true, false},
    {"CooledWithoutTheBoxAtTheTubeAt31", ETweezers::Cooled, ETarget::Tube, 31, 32, false, false, false, true},
    {"NeverCooledAtTheTubeAt31MoveTheStepThroughTheTube", ETweezers::NeverCooled, ETarget::Tube, 31, 32, false, false, false, true},
};

class FLongCapsuleTest : public FGridStorageTest, public ::testing::WithParamInterface<FLongCapsuleCase>
{
};

TEST_P(FLongCapsuleTest, TouchOfTheLongCapsule)
{
    const FLongCapsuleCase& C = GetParam();
    Level->Status = 28;
    AGX_GridBoxTweezerActor* Tweezers = Cast<AGX_GridBoxTweezerActor>(SpawnAt(AGX_GridBoxTweezerActor::StaticClass(), PropPlace));
    AGX_WorkstationActor* Workstation = Cast<AGX_WorkstationActor>(SpawnAt(AGX_WorkstationActor::StaticClass(), PartnerPlace));
    AGX_GridTubeActor* Tube = Cast<AGX_GridTubeActor>(SpawnAt(AGX_GridTubeActor::StaticClass(), PartnerPlace + FVector(0.0f, 300.0f, 100.0f)));
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, HandPark);
    StartPlay();
    Frames(1);
    USceneComponent* Long = Part<USceneComponent>(Tweezers, "tweezerMainCapsuleComp");
    GrabAt(Hand, Tweezers, Long->GetComponentLocation());
    if (C.Tweezers != ETweezers::NeverCooled)
    {
        CoolInAHand(Hand, Tweezers);
    }
    const FVector Cup = Workstation->BoxComp->GetComponentLocation();
    if (C.Tweezers == ETweezers::CooledWithTheBox)
    {
        CarryTo(Hand, Long, Cup);
        CarryTo(Hand, Long, Cup + FVector(0.0f, 0.0f, 80.0f));
        ASSERT_TRUE(Tweezers->bHasGridBox);
    }
    ASSERT_EQ(Tweezers->bIsCooled, C.Tweezers != ETweezers::NeverCooled);
    Level->Status = C.Step;

    CarryTo(Hand, Long, C.Target == ETarget::Workstation ? Cup : Part<USceneComponent>(Tube, "CapsuleBodyComp")->GetComponentLocation());
    ASSERT_TRUE(Holds(Hand, Tweezers));
    EXPECT_EQ(Step(), C.StepAfter);
    EXPECT_EQ(Tweezers->tweezer_grid->IsVisible(), C.bTweezerBoxShown);
    EXPECT_EQ(Tweezers->bHasGridBox, C.bHasGridBox);
    EXPECT_EQ(Part<UStaticMeshComponent>(Tube, "GridBox")->IsVisible(), C.bTubeBoxShown);
    EXPECT_EQ(Workstation->Workstation_P3->IsVisible(), C.bWorkstationBoxShown);
}

INSTANTIATE_TEST_SUITE_P(GridStorage, FLongCapsuleTest, ::testing::ValuesIn(LongCapsuleCases),
                         [](const ::testing::TestParamInfo<FLongCapsuleCase>& I) { return std::string(I.param.Name); });

// Clamped into the temporary dewar they are cooled, whether or not it was ever filled; the
// step only follows at its own number.
TEST_F(FGridStorageTest, TweezersClampedIntoTheUnfilledDewarAreCooled)
{
    Level->Status = 26;
    AGX_GridBoxTweezerActor* Tweezers = Cast<AGX_GridBoxTweezerActor>(SpawnAt(AGX_GridBoxTweezerActor::StaticClass(), PropPlace));
    AActor* Dewar = SpawnAt(AGX_FreezingDewarActor::StaticClass(), PartnerPlace);
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, HandPark);
    StartPlay();
    Frames(1);
    GrabAt(Hand, Tweezers, Part<USceneComponent>(Tweezers, "tweezerMainCapsuleComp")->GetComponentLocation());
    // The tips touch the upper volume first and clamp them in, down into the lower one.
    CarryTo(Hand, Part<USceneComponent>(Tweezers, "capsuleComp"), Part<USceneComponent>(Dewar, "capsuleComp")->GetComponentLocation());
    EXPECT_EQ(Tweezers->GetRootComponent()->GetAttachParent(), Dewar->GetRootComponent());
    EXPECT_TRUE(Part<UPrimitiveComponent>(Dewar, "shapeComp")->IsOverlappingActor(Tweezers));
    EXPECT_TRUE(Tweezers->bIsCooled);
    const USceneComponent* Frost = Part<USceneComponent>(Dewar, "P_Frozen");
    EXPECT_FALSE(Frost && Frost->IsVisible()) << "never filled";
    EXPECT_EQ(Step(), 26);
}

// ---------------------------------------------------------------------------------------------
// The storage dewar's cap, bound by content to its touch volume: each touch of a hand turns it
// the other way. Its own world pitch cannot tell: open, it reads back below 50 degrees.

TEST_F(FGridStorageTest, StorageDewarCapTurnsOpenAndClosedOnEveryOtherTouchOfAHand)
{
    AGX_GridDewarActor* Dewar = Cast<AGX_GridDewarActor>(SpawnAt(AGX_GridDewarActor::StaticClass(), PartnerPlace));
    // As the level's content binds it: the handler on the cap's volume, which then hears hands.
    UBoxComponent* Volume = Part<UBoxComponent>(Dewar, "GridDewarCap_Collider");
    Volume->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap);
    Volume->OnComponentBeginOverlap.AddDynamic(Dewar, &AGX_GridDewarActor::OnCapOverlapBegin);
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, HandPark);
    APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", FTransform(HandPark + FVector(0.0f, -200.0f, 0.0f)));
    StartPlay();
    Frames(1);
    UStaticMeshComponent* Cap = Part<UStaticMeshComponent>(Dewar, "GridDewarCap");
    const FRotator Closed(0.0f, 0.0f, 0.0f);
    const FRotator Open(140.0f, 0.0f, 0.0f);
    ASSERT_TRUE(Cap->RelativeRotation.Equals(Closed, 1e-3f));

    struct FTouch
    {
        bool bHand;
        FRotator After;
    };
    const FTouch Touches[] = {{true, Open}, {false, Open}, {true, Closed}, {true, Open}, {true, Closed}};
    for (const FTouch& T : Touches)
    {
        AActor* Toucher = T.bHand ? static_cast<AActor*>(Hand) : Crate;
        USceneComponent* By = T.bHand ? static_cast<USceneComponent*>(Hand->GrabShpere) : Crate->Touch;
        const FVector Park = Toucher->GetActorLocation();
        CarryTo(Toucher, By, Volume->GetComponentLocation());
        EXPECT_TRUE(Cap->RelativeRotation.Equals(T.After, 1e-3f)) << Cap->RelativeRotation;
        if (T.After.Equals(Open, 1e-3f))
        {
            EXPECT_LT(Cap->GetComponentRotation().Pitch, 50.0f);
        }
        CarryTo(Toucher, By, Park);
        ASSERT_FALSE(Volume->IsOverlappingActor(Toucher));
    }
}

// ---------------------------------------------------------------------------------------------
// The nitrogen dewar poured into the temporary dewar's upper volume frosts it over for good, at
// any step; only at step 26 does the filling count.

struct FFillCase
{
    const char* Name;
    bool bNitrogenDewar; // else a crate
    int32 Step;
    int32 StepAfter;
    bool bFrost;
};

void PrintTo(const FFillCase& C, std::ostream* Out) { *Out << C.Name; }

const FFillCase FillCases[] = {
    {"NitrogenAt26Fills", true, 26, 27, true},
    {"NitrogenAt25FrostsButKeepsTheStep", true, 25, 25, true},
    {"CrateAt26DoesNothing", false, 26, 26, false},
};

class FFillTest : public FGridStorageTest, public ::testing::WithParamInterface<FFillCase>
{
};

TEST_P(FFillTest, PouredIntoTheUpperVolume)
{
    const FFillCase& C = GetParam();
    Level->Status = C.Step;
    AActor* Dewar = SpawnAt(AGX_FreezingDewarActor::StaticClass(), PartnerPlace);
    AGX_DewarActor* Nitrogen = Cast<AGX_DewarActor>(SpawnAt(AGX_DewarActor::StaticClass(), PropPlace));
    APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", FTransform(PropPlace + FVector(0.0f, 200.0f, 0.0f)));
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, HandPark);
    StartPlay();
    Frames(1);
    USceneComponent* Frost = Part<USceneComponent>(Dewar, "P_Frozen");
    ASSERT_NE(Frost, nullptr);
    ASSERT_FALSE(Frost->IsVisible());
    const FVector Upper = Part<USceneComponent>(Dewar, "capsuleComp")->GetComponentLocation();
    if (C.bNitrogenDewar)
    {
        GrabAt(Hand, Nitrogen, Nitrogen->HandcapsuleComp->GetComponentLocation());
        CarryTo(Hand, Nitrogen->BoxCompCap, Upper);
    }
    else
    {
        CarryTo(Crate, Crate->Touch, Upper);
    }
    EXPECT_EQ(Frost->IsVisible(), C.bFrost);
    EXPECT_EQ(Step(), C.StepAfter);

    // Taken away again, the frost stays.
    if (C.bNitrogenDewar)
    {
        CarryTo(Hand, Nitrogen->BoxCompCap, Upper + FVector(0.0f, 0.0f, 80.0f));
        EXPECT_TRUE(Frost->IsVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(GridStorage, FFillTest, ::testing::ValuesIn(FillCases),
                         [](const ::testing::TestParamInfo<FFillCase>& I) { return std::string(I.param.Name); });
}
