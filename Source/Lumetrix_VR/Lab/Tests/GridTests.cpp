// The grid's way from the petri dish to the plunger: the cover taken off and put back by real
// hands, the tweezers' tips carried into the grid, the tweezers carried to the instrument.
#include "Lab/Tests/InstrumentTestTypes.h"

#include "Lab/GX_PetridishActor.h"
#include "Lab/GX_PetridishCoverActor.h"
#include "Lab/GX_TweezerActor.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "XR/MotionControllerComponent.h"

#include <ostream>
#include <string>

// The tweezers as a content class makes them when it wants their step checks: ticking.
class ALabTestTickingTweezers : public AGX_TweezerActor
{
    GENERATED_BODY(ALabTestTickingTweezers, AGX_TweezerActor)
public:
    // Turned on in the constructor, so that the flag is already there when the actor enters the
    // world.
    ALabTestTickingTweezers() { PrimaryActorTick.bCanEverTick = true; }
};
IMPLEMENT_CLASS(ALabTestTickingTweezers, "/Script/PelmoraTests")
void ALabTestTickingTweezers::RegisterReflection(TClassBuilder<ALabTestTickingTweezers>&) {}

namespace
{
// The three places lie well apart, so that nothing touches before a test moves it: the tweezers
// wait 40 cm beside the dish and 15 cm higher, the hand 160 cm away along X.
const FVector DishPlace(60.0f, 80.0f, 100.0f);
const FVector TweezerRest(60.0f, 40.0f, 115.0f);
const FVector HandPark(-100.0f, 80.0f, 130.0f);

class FGridTest : public FInstrumentTest
{
protected:
    // The dish with its cover on (the level sets the cover on the dish; play start snaps it).
    void Build(std::optional<int32> StepAtStart, bool bCoverOn = true, bool bInstrument = false)
    {
        // Comes before the props are spawned, since they are to find the training state in the
        // world. With an empty step no state exists, and SetStep must not be called then.
        StartTraining(StepAtStart);
        Dish = SpawnProp<AGX_PetridishActor>(DishPlace);
        if (bCoverOn)
        {
            // Set 1 cm above the dish and not yet attached. Without bCoverOn, Cover stays null, so
            // CoverBox() is for tests with the cover on.
            Cover = SpawnProp<AGX_PetridishCoverActor>(DishPlace + FVector(0, 0, 1.0f));
        }
        Tweezers = SpawnProp<AGX_TweezerActor>(TweezerRest);
        if (bInstrument)
        {
            SpawnInstrument();
        }
        // Play starts only when the dish, the cover and the instrument all stand in the world,
        // because the cover looks for its place at this moment.
        StartPlay();
        Frames(1);
    }
    UCapsuleComponent* Tips() const { return Member<UCapsuleComponent>(Tweezers, "capsuleComp"); }
    UCapsuleComponent* Shaft() const { return Member<UCapsuleComponent>(Tweezers, "tweezerMainCapsuleComp"); }
    UPrimitiveComponent* GridTouch() const { return Member<UPrimitiveComponent>(Dish, "shapeComp"); }
    UBoxComponent* CoverBox() const { return Member<UBoxComponent>(Cover, "covercollisionComp"); }
    // Dish and tweezers each own a grid mesh, and no mesh travels between them. Where the grid is
    // shows only in which of the two is visible.
    bool GridInDish() const { return Dish->GetGrid()->IsVisible(); }
    bool GridOnTweezers() const { return Tweezers->tweezer_grid->IsVisible(); }

    // The tips carried from above into the grid's place, and back up.
    void TipsIntoTheGrid()
    {
        // Read once, so that the way down, the stop and the way up share one vertical line.
        const FVector Grid = GridTouch()->GetComponentLocation();
        CarryTo(Tweezers, Tips(), Grid + FVector(0, 0, 20));
        CarryTo(Tweezers, Tips(), Grid);
        // A failed assert leaves this helper but not the test that called it, and the tips then
        // stay down at the grid.
        ASSERT_TRUE(Tips()->IsOverlappingComponent(GridTouch()));
        CarryTo(Tweezers, Tips(), Grid + FVector(0, 0, 20));
    }
    // The base class is named because this one-argument form hides the base's two-argument one; an
    // unqualified call would not find it.
    ATP_MotionController* HandOnto(USceneComponent* Part) { return FInstrumentTest::HandOnto(Part, HandPark); }
    // A hand carrying another prop, so that it holds something.
    ATP_MotionController* HoldingHand()
    {
        ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, HandPark);
        // The prop appears right at the centre of the grab sphere, so the hand needs no travel.
        // The frame before the grab lets the touch register.
        SpawnProp<AHandTestProp>(SphereCentre(Hand));
        Frames(1);
        Hand->GrabActor();
        Frames(1);
        EXPECT_TRUE(Hand->bIsHolding);
        return Hand;
    }

    // Each test runs on a fresh fixture, so these start out null and Build fills in those it
    // spawns.
    AGX_PetridishActor* Dish = nullptr;
    AGX_PetridishCoverActor* Cover = nullptr;
    AGX_TweezerActor* Tweezers = nullptr;
};

TEST_F(FGridTest, TheDishHoldsItsGridInASmallSphereAndTheTweezersCarryAHiddenOne)
{
    Build(40, false);
    EXPECT_TRUE(Dish->GetIsAccessible());
    UStaticMeshComponent* Grid = Dish->GetGrid();
    EXPECT_EQ(Grid->GetName(), FString("Petridish_grid"));
    EXPECT_EQ(Grid->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    EXPECT_TRUE(Grid->IsVisible());
    EXPECT_VEC_NEAR(Grid->RelativeLocation, FVector(0, 0, 0.3f), 1e-5f);
    EXPECT_TRUE(Grid->RelativeRotation.Equals(FRotator(0, 0, 90), 1e-4f));
    // The base's box gave way to the sphere around the grid.
    UCapsuleComponent* Touch = Cast<UCapsuleComponent>(GridTouch());
    // An assert, since the lines below read through the pointer.
    ASSERT_NE(Touch, nullptr);
    EXPECT_EQ(Touch->GetName(), FString("PetridishGridComp"));
    EXPECT_EQ(Touch->GetAttachParent(), Grid);
    // A capsule's half height includes its round ends, so equal radius and half height leave no
    // straight part: it is a sphere.
    EXPECT_FLOAT_EQ(Touch->GetUnscaledCapsuleRadius(), 1.0f);
    EXPECT_FLOAT_EQ(Touch->GetUnscaledCapsuleHalfHeight(), 1.0f);
    // Looks through all components, so the base's box has to be gone altogether and not just left
    // unused.
    for (UActorComponent* Component : Dish->GetOwnedComponents()) EXPECT_NE(Component->GetName(), FString("CollisionShape"));
    UBoxComponent* Body = Member<UBoxComponent>(Dish, "boxComp");
    EXPECT_EQ(Body->GetName(), FString("PetridishComp"));
    EXPECT_EQ(Body->GetAttachParent(), Dish->meshComp);
    EXPECT_VEC_NEAR(Body->GetUnscaledBoxExtent(), FVector(4.5f, 4.5f, 1.0f), 1e-6f);
    EXPECT_VEC_NEAR(Body->RelativeLocation, FVector(0, 0, 1.5f), 1e-6f);

    EXPECT_FALSE(Tweezers->bHasGrid);
    EXPECT_FALSE(GridOnTweezers());
    EXPECT_EQ(Tweezers->tweezer_grid->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    EXPECT_VEC_NEAR(Tips()->RelativeLocation, FVector(0, 0, -10), 1e-6f);
    EXPECT_FLOAT_EQ(Tips()->GetUnscaledCapsuleRadius(), 0.2f);
    EXPECT_VEC_NEAR(Shaft()->RelativeLocation, FVector(0, 0, -5.19f), 1e-6f);
    EXPECT_FLOAT_EQ(Shaft()->GetUnscaledCapsuleHalfHeight(), 5.7f);
    // The tweezers tick only in a content class that asks for it.
    EXPECT_FALSE(Tweezers->PrimaryActorTick.bCanEverTick);
}

TEST_F(FGridTest, TheCoverSnapsOnAtPlayStartAndComesOffIntoTheHand)
{
    Build(11);
    EXPECT_FALSE(Dish->GetIsAccessible());
    EXPECT_EQ(Cover->GetRootComponent()->GetAttachParent(), Dish->GetRootComponent());
    EXPECT_EQ(Cover->GetRootComponent()->GetAttachSocketName(), FName("UpperCoverSocket"));
    EXPECT_FALSE(Cover->PickupMesh->IsSimulatingPhysics());

    ATP_MotionController* Hand = HandOnto(CoverBox());
    // The touch alone prepares the grab: it tells the cover which socket of the hand to use and
    // gives the hand its pose. The parent changes only with GrabActor.
    EXPECT_TRUE(Cover->bAttachToSocket);
    EXPECT_EQ(Cover->AttachSocketName, FName("Petridish_Socket"));
    EXPECT_EQ(Hand->GripHandGesture, (TArray<float>{0.3f, 1.0f}));
    EXPECT_EQ(Step(), 11) << "a touch is no grab";
    Hand->GrabActor();
    EXPECT_EQ(Cover->GetRootComponent()->GetAttachParent(), HandMeshOf(Hand));
    // The cover hangs from the hand at once, but the step is read after a frame, when the cover
    // has had its turn to notice the grab.
    Frames(1);
    EXPECT_EQ(Step(), 12);

    // Carried off, the dish opens.
    CarryTo(Hand, Hand->GrabShpere, DishPlace + FVector(0, -40, 20));
    EXPECT_TRUE(Dish->GetIsAccessible());
    EXPECT_EQ(Cover->GetRootComponent()->GetAttachParent(), HandMeshOf(Hand));
}

TEST_F(FGridTest, PutBackWhileHeldTheCoverSnapsOutOfTheHandAndStaysGrabbed)
{
    // At step 5 a grab moves nothing, which leaves the step free for the end of the test, where 11
    // is set with the hand already gone.
    Build(5);
    ATP_MotionController* Hand = HandOnto(CoverBox());
    Hand->GrabActor();
    CarryTo(Hand, Hand->GrabShpere, DishPlace + FVector(0, -40, 20));
    ASSERT_TRUE(Dish->GetIsAccessible());
    EXPECT_EQ(Step(), 5);

    // The hand moves until the cover's box, not the hand itself, is 1 cm above the centre of the
    // dish's body box. The hand still holds the cover here, so the change of parent comes from the
    // cover's meeting the dish and not from a release.
    CarryTo(Hand, CoverBox(), Member<UBoxComponent>(Dish, "boxComp")->GetComponentLocation() + FVector(0, 0, 1.0f));
    EXPECT_FALSE(Dish->GetIsAccessible());
    EXPECT_EQ(Cover->GetRootComponent()->GetAttachParent(), Dish->GetRootComponent());
    // Releasing and leaving must not undo the snap: the cover is no longer attached to the hand,
    // so it neither follows nor falls.
    Hand->ReleaseActor();
    CarryTo(Hand, Hand->GrabShpere, HandPark);
    EXPECT_EQ(Cover->GetRootComponent()->GetAttachParent(), Dish->GetRootComponent()) << "no drop for a prop put elsewhere";
    EXPECT_FALSE(Cover->PickupMesh->IsSimulatingPhysics());
    EXPECT_FALSE(Dish->GetIsAccessible());
    // Still grabbed as far as the cover knows: its step comes without a new grab.
    SetStep(11);
    Frames(1);
    EXPECT_EQ(Step(), 12);
}

// Whether the grid is taken and whether the step moves are separate results: at step 12 the open
// dish gives its grid, yet the step stays 12.
struct FTipsCase
{
    const char* Name;
    bool bCoverOn;
    bool bIntoTheBodyBox; // the tips go into the dish's body box, away from the grid
    int32 StepBefore;
    bool bTaken;
    int32 StepAfter;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const FTipsCase& C, std::ostream* Out) { *Out << C.Name; }

const FTipsCase TipsCases[] = {
    {"OpenDishGivesTheGridAtItsStep", false, false, 13, true, 14},
    {"OpenDishGivesTheGridEarlyWithoutTheStep", false, false, 12, true, 12},
    {"CoveredDishKeepsItsGrid", true, false, 13, false, 13},
    {"TheDishBodyIsNoGrid", false, true, 13, false, 13},
};

class FGridTipsTest : public FGridTest, public ::testing::WithParamInterface<FTipsCase>
{
};

TEST_P(FGridTipsTest, TipsMeetTheDish)
{
    const FTipsCase& Case = GetParam();
    Build(Case.StepBefore, Case.bCoverOn);
    if (Case.bIntoTheBodyBox)
    {
        // A corner of the body box, 3 cm from the grid's sphere.
        const FVector Corner = Member<UBoxComponent>(Dish, "boxComp")->GetComponentLocation() + FVector(3.5f, 3.5f, 0.5f);
        CarryTo(Tweezers, Tips(), Corner + FVector(0, 0, 20));
        CarryTo(Tweezers, Tips(), Corner);
        // The point is 3.5 cm out along X and Y, inside the box's 4.5 cm half sides. Both asserts
        // are needed: if the tips missed the dish altogether, the row would pass without having
        // tested the body box.
        ASSERT_TRUE(Tips()->IsOverlappingComponent(Member<UBoxComponent>(Dish, "boxComp")));
        ASSERT_FALSE(Tips()->IsOverlappingComponent(GridTouch()));
    }
    else
    {
        TipsIntoTheGrid();
    }
    // The two meshes must change together; otherwise the grid would be seen twice or not at all.
    EXPECT_EQ(GridInDish(), !Case.bTaken);
    EXPECT_EQ(GridOnTweezers(), Case.bTaken);
    EXPECT_EQ(Tweezers->bHasGrid, Case.bTaken);
    EXPECT_EQ(Step(), Case.StepAfter);
}

// The row's name becomes the end of the test's name, as in
// Grid/FGridTipsTest.TipsMeetTheDish/CoveredDishKeepsItsGrid. Names must therefore be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Grid, FGridTipsTest, ::testing::ValuesIn(TipsCases),
                         [](const ::testing::TestParamInfo<FTipsCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FGridTest, TakenEarlyTheGridsPlaceStillGivesItsStepOnceTheHandHasTouched)
{
    // The steps run 12, 12, 13, 14: taking the grid early moves nothing, the hand's touch gives
    // 13, and the second visit of the tips gives 14 although the grid is already on the tweezers.
    Build(12, false);
    TipsIntoTheGrid();
    EXPECT_EQ(Step(), 12);
    ATP_MotionController* Hand = HandOnto(Shaft());
    EXPECT_EQ(Step(), 13);
    // The hand only touched and never grabbed, so it leaves alone and the tweezers stay 20 cm
    // above the grid.
    CarryTo(Hand, Hand->GrabShpere, HandPark);
    // The grid's sphere stayed, hidden with the grid.
    TipsIntoTheGrid();
    EXPECT_EQ(Step(), 14);
    EXPECT_FALSE(GridInDish());
}

struct FHandTouchCase
{
    const char* Name;
    int32 StepBefore;
    bool bHolding;
    int32 StepAfter;
};

void PrintTo(const FHandTouchCase& C, std::ostream* Out) { *Out << C.Name; }

// The first two rows differ only in what the hand holds and end at the same step. The last two
// show that a touch moves 24 to 25 but leaves 20 as it is.
const FHandTouchCase HandTouchCases[] = {
    {"EmptyHandAtTheTweezersStep", 12, false, 13},
    {"HoldingHandStillMovesTheStep", 12, true, 13},
    {"EmptyHandTakingThemOffThePlunger", 24, false, 25},
    {"EmptyHandElsewhere", 20, false, 20},
};

class FGridHandTest : public FGridTest, public ::testing::WithParamInterface<FHandTouchCase>
{
};

TEST_P(FGridHandTest, HandTouchesTheTweezers)
{
    const FHandTouchCase& Case = GetParam();
    Build(Case.StepBefore, false);
    ATP_MotionController* Hand = Case.bHolding ? HoldingHand() : SpawnHand(EControllerHand::Right, HandPark);
    // A copy taken before the touch, because a hand that already holds something must come out
    // with the same pose.
    const TArray<float> Pose = Hand->GripHandGesture;
    CarryTo(Hand, Hand->GrabShpere, Shaft()->GetComponentLocation());
    // Without this check the row that expects no change of step would also pass if the hand never
    // arrived.
    ASSERT_TRUE(Hand->GrabShpere->IsOverlappingComponent(Shaft()));
    EXPECT_EQ(Step(), Case.StepAfter);
    // Only an empty hand is prepared for a grab, with the socket flag and the tweezers' own pose.
    EXPECT_EQ(Tweezers->bAttachToSocket, !Case.bHolding);
    EXPECT_EQ(Hand->GripHandGesture, Case.bHolding ? Pose : (TArray<float>{0.0f, 0.5f}));
}

INSTANTIATE_TEST_SUITE_P(Grid, FGridHandTest, ::testing::ValuesIn(HandTouchCases),
                         [](const ::testing::TestParamInfo<FHandTouchCase>& Info) { return std::string(Info.param.Name); });

struct FClampCase
{
    const char* Name;
    bool bGrid;
    bool bHeld;
    int32 StepBefore;
    bool bClamped;
    int32 StepAfter;
};

void PrintTo(const FClampCase& C, std::ostream* Out) { *Out << C.Name; }

// The grid decides whether the tweezers clamp, the step only whether training moves on: with the
// grid at 16 they clamp and the step stays 16, without it at 14 nothing happens.
const FClampCase ClampCases[] = {
    {"CarryingTheGridAtItsStep", true, false, 14, true, 15},
    {"HeldWithTheGridOutOfTheHand", true, true, 14, true, 15},
    {"WithTheGridAtALaterStep", true, false, 16, true, 16},
    {"WithoutTheGrid", false, false, 14, false, 14},
};

class FGridClampTest : public FGridTest, public ::testing::WithParamInterface<FClampCase>
{
};

TEST_P(FGridClampTest, TweezersReachTheInstrument)
{
    const FClampCase& Case = GetParam();
    Build(13, false, true);
    if (Case.bGrid)
    {
        TipsIntoTheGrid();
    }
    // Set after the grid is taken, since taking it at step 13 moves the step to 14 by itself and
    // would overwrite the row's own.
    SetStep(Case.StepBefore);
    UBoxComponent* Target = Instrument->Plunger_Collider;
    if (Case.bHeld)
    {
        ATP_MotionController* Hand = HandOnto(Shaft());
        Hand->GrabActor();
        ASSERT_EQ(Tweezers->GetRootComponent()->GetAttachParent(), HandMeshOf(Hand));
        // The hand is moved so that the shaft reaches the place, with the tweezers hanging from
        // it. The stop 20 cm short makes the last stretch run along X only.
        CarryTo(Hand, Shaft(), Target->GetComponentLocation() + FVector(-20, 0, 0));
        CarryTo(Hand, Shaft(), Target->GetComponentLocation());
    }
    else
    {
        CarryTo(Tweezers, Shaft(), Target->GetComponentLocation() + FVector(-20, 0, 0));
        CarryTo(Tweezers, Shaft(), Target->GetComponentLocation());
    }
    // Comparing the outcome with bClamped covers both kinds of row: the unclamped one must not
    // hang from the plunger.
    EXPECT_EQ(Tweezers->GetRootComponent()->GetAttachParent() == Instrument->Plunger, Case.bClamped);
    if (Case.bClamped)
    {
        EXPECT_EQ(Tweezers->GetRootComponent()->GetAttachSocketName(), FName("Plunger_Socket_T"));
        EXPECT_VEC_NEAR(Tweezers->GetActorLocation(), Instrument->Plunger->GetSocketLocation(FName("Plunger_Socket_T")), 1e-2f);
    }
    EXPECT_EQ(Step(), Case.StepAfter);
}

INSTANTIATE_TEST_SUITE_P(Grid, FGridClampTest, ::testing::ValuesIn(ClampCases),
                         [](const ::testing::TestParamInfo<FClampCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FGridTest, TakenOffThePlungerTheTweezersClampAgainOnTheNextTouchOfTheInstrument)
{
    Build(13, false, true);
    TipsIntoTheGrid();
    SetStep(14);
    CarryTo(Tweezers, Shaft(), Instrument->Plunger_Collider->GetComponentLocation());
    ASSERT_EQ(Tweezers->GetRootComponent()->GetAttachParent(), Instrument->Plunger);
    SetStep(24);

    // The tweezers are now at the plunger, so the hand starts 40 cm in front of them instead of at
    // its usual park.
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, Shaft()->GetComponentLocation() + FVector(-40, 0, 0));
    CarryTo(Hand, Hand->GrabShpere, Shaft()->GetComponentLocation());
    EXPECT_EQ(Step(), 25);
    Hand->GrabActor();
    ASSERT_EQ(Tweezers->GetRootComponent()->GetAttachParent(), HandMeshOf(Hand));
    // The target is worked out before the hand moves. Still being in the hand afterwards shows
    // that leaving the instrument does not clamp them again.
    CarryTo(Hand, Hand->GrabShpere, Shaft()->GetComponentLocation() + FVector(-40, 0, 0));
    ASSERT_EQ(Tweezers->GetRootComponent()->GetAttachParent(), HandMeshOf(Hand));

    // Any part of the instrument that overlaps them takes them back, here the platform's box.
    UBoxComponent* Platform = Member<UBoxComponent>(Instrument, "WorkstationHolder_Collider");
    CarryTo(Hand, Shaft(), Platform->GetComponentLocation());
    EXPECT_EQ(Tweezers->GetRootComponent()->GetAttachParent(), Instrument->Plunger);
    // Clamping moves the step on from 14 only, so this second clamp leaves 25 alone.
    EXPECT_EQ(Step(), 25);
}

TEST_F(FGridTest, TickingTweezersMoveTheirStepWhenHeldAndLetTheGridGoAtTheGridBox)
{
    // No dish or cover is needed here, so Build is left out and Dish and Cover stay null.
    StartTraining(20);
    ALabTestTickingTweezers* Ticking = SpawnProp<ALabTestTickingTweezers>(TweezerRest);
    // Placed 200 cm aside, so that the hand on one pair does not touch the other.
    AGX_TweezerActor* Plain = SpawnProp<AGX_TweezerActor>(TweezerRest + FVector(0, -200, 0));
    StartPlay();
    // The cast gives both list entries one type, which the braced list needs.
    for (AGX_TweezerActor* Each : {static_cast<AGX_TweezerActor*>(Ticking), Plain})
    {
        // Shaft() reads Tweezers, so it has to point to the pair under test before HandOnto uses
        // it.
        Tweezers = Each;
        // A touch at 20 moves nothing. Setting it again matters for the second round, since the
        // first one ends at 26.
        SetStep(20);
        ATP_MotionController* Hand = HandOnto(Shaft());
        Hand->GrabActor();
        Frames(1);
        SetStep(24);
        Frames(1);
        // Without ticking only a new touch moves 24 on.
        EXPECT_EQ(Step(), Each == Ticking ? 25 : 24);
        // The grid is shown directly, as there is no dish to take it from. At 26 the ticking pair
        // hides it again, while the plain pair keeps it.
        Each->tweezer_grid->SetVisibility(true, true);
        SetStep(26);
        Frames(1);
        EXPECT_EQ(Each->tweezer_grid->IsVisible(), Each == Plain);
        Hand->ReleaseActor();
        // Released first and then removed, so that the next round starts with a single, empty
        // hand.
        Hand->Destroy();
        Frames(1);
    }
}
}
