// The cleanup copies in play: carried into the cart's load area, onto their partners and into
// the pipette holder, and dropped on the floor, with what the lab's content does to them first.
#include "Lab/GX_CleanDewarActor.h"
#include "Lab/GX_CleanDewarCapActor.h"
#include "Lab/GX_CleanFreezingDewarActor.h"
#include "Lab/GX_CleanGridBoxTweezerActor.h"
#include "Lab/GX_CleanLabGoggleActor.h"
#include "Lab/GX_CleanLiquidSampleRack.h"
#include "Lab/GX_CleanPetridishActor.h"
#include "Lab/GX_CleanPetridishCoverActor.h"
#include "Lab/GX_CleanPipetteActor.h"
#include "Lab/GX_CleanTableCompActor.h"
#include "Lab/GX_CleanTweezerActor.h"
#include "Lab/GX_PippetHolderActor.h"
#include "Lab/Tests/LabBenchTestTypes.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/GX_FloorActor.h"
#include "VirtualReality/TP_MotionController.h"
#include "XR/MotionControllerComponent.h"

#include <ostream>
#include <string>

namespace
{
const FVector CartPlace(0.0f, 0.0f, 0.0f);
const FVector Aside(0.0f, -250.0f, 0.0f);

class FCleanupTest : public FLabBenchTest
{
protected:
    // The cart and, under its load area, the top shelf its body gives it in the lab.
    AGX_CleanTableCompActor* SpawnCart()
    {
        AGX_CleanTableCompActor* Cart = SpawnProp<AGX_CleanTableCompActor>(CartPlace);
        const FVector Load = LoadArea(Cart)->GetComponentLocation();
        SpawnBlock(FVector(Load.X, Load.Y, 87.5f), FVector(40.0f, 130.0f, 2.5f));
        return Cart;
    }
    static UBoxComponent* LoadArea(AGX_StaticActor* Cart) { return Cast<UBoxComponent>(Cart->GetComponentByIndex(1)); }

    // What the lab's content does to a copy before play: a body that carries the cart's (or the
    // holder's) reaction reports overlaps, and the goggles carry their box.
    static void AsTheLabDoes(AGX_DynamicActor* Prop, bool bBodyReports)
    {
        Prop->PickupMesh->SetGenerateOverlapEvents(bBodyReports || Prop->PickupMesh->GetGenerateOverlapEvents());
        if (Cast<AGX_CleanLabGoggleActor>(Prop))
        {
            UBoxComponent* Box = Member<UBoxComponent>(Prop, "BoxComp");
            Box->SetBoxExtent(FVector(6.0f, 10.0f, 4.0f));
            Box->AttachToComponent(Prop->PickupMesh, FAttachmentTransformRules::KeepRelativeTransform);
        }
    }

    // The flag as content reads it.
    static bool OnTable(const AActor* Prop)
    {
        bool bValue = false;
        FString Error;
        EXPECT_TRUE(GetPropertyValue(Prop, "bIsOnTable", bValue, &Error)) << *Error;
        return bValue;
    }
};

// Where the prop ends up once carried into the cart's load area.
enum class EOnCart
{
    Counted,    // its reflected flag is set
    NotCounted, // its reflected flag stays false
    Hidden,     // the goggles: their own flag, which content cannot read, is set
    Untouched,  // the cap and the cover have no flag: they stay as they were, loose
};

struct FCartCase
{
    const char* Name;
    UClass* (*Class)();
    const char* Part; // the member holding the part carried into the load area; nullptr: the body
    bool bBodyReports;
    bool bLookAlike; // a fixed prop with the cart's box in the cart's place, but no cart
    EOnCart Expected;
};

void PrintTo(const FCartCase& C, std::ostream* Out) { *Out << C.Name; }

const FCartCase CartCases[] = {
    {"Dewar", [] { return AGX_CleanDewarActor::StaticClass(); }, nullptr, true, false, EOnCart::Counted},
    {"DewarWhoseBodyIsSilent", [] { return AGX_CleanDewarActor::StaticClass(); }, nullptr, false, false, EOnCart::NotCounted},
    {"FreezingDewar", [] { return AGX_CleanFreezingDewarActor::StaticClass(); }, nullptr, true, false, EOnCart::Counted},
    {"GridBoxTweezers", [] { return AGX_CleanGridBoxTweezerActor::StaticClass(); }, nullptr, true, false, EOnCart::Counted},
    {"Tweezers", [] { return AGX_CleanTweezerActor::StaticClass(); }, nullptr, true, false, EOnCart::Counted},
    {"Goggles", [] { return AGX_CleanLabGoggleActor::StaticClass(); }, nullptr, true, false, EOnCart::Hidden},
    // The rack and the dish hear the cart through their boxes as well.
    {"SampleRackByItsBox", [] { return AGX_CleanLiquidSampleRack::StaticClass(); }, "boxComp", false, false, EOnCart::Counted},
    {"PetridishByItsBox", [] { return AGX_CleanPetridishActor::StaticClass(); }, "boxComp", false, false, EOnCart::Counted},
    {"PetridishAtALookAlike", [] { return AGX_CleanPetridishActor::StaticClass(); }, "boxComp", false, true, EOnCart::NotCounted},
    // Only the holder puts the pipette away; the cap and the cover ride on their partners.
    {"PipetteIsNotPutAwayByTheCart", [] { return AGX_CleanPipetteActor::StaticClass(); }, nullptr, true, false, EOnCart::NotCounted},
    {"CapMeansNothingToTheCart", [] { return AGX_CleanDewarCapActor::StaticClass(); }, "CapsuleComp", false, false, EOnCart::Untouched},
    {"CoverMeansNothingToTheCart", [] { return AGX_CleanPetridishCoverActor::StaticClass(); }, "covercollisionComp", false, false,
     EOnCart::Untouched},
};

class FCleanupCartTest : public FCleanupTest, public ::testing::WithParamInterface<FCartCase>
{
};

TEST_P(FCleanupCartTest, CarriedIntoTheLoadArea)
{
    const FCartCase& C = GetParam();
    AGX_StaticActor* Cart = nullptr;
    if (C.bLookAlike)
    {
        APropTestFixed* LookAlike = SpawnProp<APropTestFixed>(CartPlace);
        Cast<UBoxComponent>(LookAlike->GetShape())->SetBoxExtent(FVector(32.0f));
        LookAlike->GetShape()->SetRelativeLocation(FVector(72.71f, 6.01f, 105.63f));
        LookAlike->GetShape()->SetRelativeScale3D(FVector(1.2f, 4.0f, 0.5f));
        Cart = LookAlike;
    }
    else
    {
        Cart = SpawnProp<AGX_CleanTableCompActor>(CartPlace);
    }
    const FVector Load = LoadArea(Cart)->GetComponentLocation();
    const FTransform Start(Load + Aside);
    AGX_DynamicActor* Prop = Cast<AGX_DynamicActor>(World->SpawnActor(C.Class(), &Start));
    ASSERT_NE(Prop, nullptr);
    // Carried as a hand carries it: the cap and the cover do not fall on the way.
    Prop->PickupMesh->SetSimulatePhysics(false);
    AsTheLabDoes(Prop, C.bBodyReports);
    USceneComponent* Part = C.Part ? Member<USceneComponent>(Prop, C.Part) : Prop->PickupMesh;
    ASSERT_NE(Part, nullptr);
    StartPlay();
    Frames(1);

    CarryTo(Prop, Part, Load);
    ASSERT_TRUE(LoadArea(Cart)->IsOverlappingActor(Prop));
    switch (C.Expected)
    {
    case EOnCart::Counted:
    case EOnCart::NotCounted:
        EXPECT_EQ(OnTable(Prop), C.Expected == EOnCart::Counted);
        break;
    case EOnCart::Hidden:
        EXPECT_TRUE(Cast<AGX_CleanLabGoggleActor>(Prop)->bIsOnTable);
        break;
    case EOnCart::Untouched:
        break;
    }
    // Nothing is ever attached to the cart: the cap and the cover stay loose.
    EXPECT_EQ(Prop->GetRootComponent()->GetAttachParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cleanup, FCleanupCartTest, ::testing::ValuesIn(CartCases),
                         [](const ::testing::TestParamInfo<FCartCase>& I) { return std::string(I.param.Name); });

TEST_F(FCleanupTest, APetridishOnTheCartStaysCountedWhenLiftedOffAndPutBack)
{
    AGX_CleanTableCompActor* Cart = SpawnCart();
    const FVector Load = LoadArea(Cart)->GetComponentLocation();
    SpawnBlock(Load + Aside + FVector(0, 0, -2.5f), FVector(20.0f, 20.0f, 2.5f));
    AGX_CleanPetridishActor* Dish = SpawnProp<AGX_CleanPetridishActor>(Load + Aside);
    StartPlay();
    Frames(1);

    // Taken by its box, carried over the cart and let go: it lands on the shelf, loose.
    ATP_MotionController* Hand = GrabWith(EControllerHand::Right, Load + Aside + FVector(0, -40, 10), Member<USceneComponent>(Dish, "boxComp"), Dish);
    CarryTo(Hand, Dish->PickupMesh, Load + FVector(0, 0, 5));
    EXPECT_TRUE(OnTable(Dish));
    Hand->ReleaseActor();
    Frames(60);
    EXPECT_EQ(Dish->GetRootComponent()->GetAttachParent(), nullptr);
    EXPECT_NEAR(Dish->GetActorLocation().Z, 90.0f, 0.5f) << "it rests on the shelf";
    EXPECT_TRUE(OnTable(Dish));

    // Lifted clear of the cart: still counted. Set down again: still counted.
    CarryTo(Hand, Hand->GrabShpere, Member<USceneComponent>(Dish, "boxComp")->GetComponentLocation());
    Hand->GrabActor();
    Frames(1);
    ASSERT_EQ(Hand->GetAttachedActor(), Dish);
    CarryTo(Hand, Dish->PickupMesh, Load + Aside + FVector(0, 0, 40));
    ASSERT_FALSE(Member<UPrimitiveComponent>(Dish, "boxComp")->IsOverlappingComponent(LoadArea(Cart)));
    EXPECT_TRUE(OnTable(Dish));
    CarryTo(Hand, Dish->PickupMesh, Load + FVector(0, 0, 5));
    Hand->ReleaseActor();
    Frames(60);
    EXPECT_TRUE(OnTable(Dish));
}

// A small stand for the partners, at a bench's height.
const FVector BenchTop(0.0f, 0.0f, 80.0f);

TEST_F(FCleanupTest, TheCapTakenOntoTheDewarWhileHeldSitsOnItsMouthAndGoesWithIt)
{
    SpawnBlock(BenchTop - FVector(0, 0, 2.5f), FVector(60.0f, 60.0f, 2.5f));
    AGX_CleanDewarActor* Dewar = SpawnProp<AGX_CleanDewarActor>(BenchTop);
    AsTheLabDoes(Dewar, true);
    AGX_CleanDewarCapActor* Cap = SpawnProp<AGX_CleanDewarCapActor>(BenchTop + FVector(0, -40, 5));
    StartPlay();
    Frames(60);
    ASSERT_TRUE(Cap->PickupMesh->IsSimulatingPhysics());
    ASSERT_NEAR(Cap->GetActorLocation().Z, BenchTop.Z, 0.5f) << "the loose cap lies on the bench";

    ATP_MotionController* Hand = GrabWith(EControllerHand::Left, BenchTop + FVector(0, -90, 20), Member<USceneComponent>(Cap, "CapsuleComp"), Cap);
    ASSERT_FALSE(Cap->PickupMesh->IsSimulatingPhysics());
    // Up, over the dewar and down onto its mouth.
    const FVector Mouth = Dewar->PickupMesh->GetSocketLocation(TEXT("CapSocket"));
    CarryTo(Hand, Cap->PickupMesh, Cap->GetActorLocation() + FVector(0, 0, 60));
    ASSERT_EQ(Cap->GetRootComponent()->GetAttachParent(), Hand->GetMotionController()->GetChildComponent(0));
    CarryTo(Hand, Cap->PickupMesh, Mouth + FVector(0, 0, 15));
    CarryTo(Hand, Cap->PickupMesh, Mouth + FVector(0, 0, 2));
    ASSERT_EQ(Cap->GetRootComponent()->GetAttachParent(), Dewar->GetRootComponent());
    EXPECT_EQ(Cap->GetRootComponent()->GetAttachSocketName(), FName("CapSocket"));
    EXPECT_VEC_NEAR(Cap->GetActorLocation(), Mouth, 1e-3f);
    EXPECT_FALSE(Cap->PickupMesh->IsSimulatingPhysics());

    // Let go, it stays; the dewar carries it away and, dropped, falls with it.
    Hand->ReleaseActor();
    Frames(5);
    EXPECT_EQ(Hand->GetAttachedActor(), nullptr);
    EXPECT_EQ(Cap->GetRootComponent()->GetAttachParent(), Dewar->GetRootComponent());
    ATP_MotionController* Other = GrabWith(EControllerHand::Right, BenchTop + FVector(-80, 0, 20), Member<USceneComponent>(Dewar, "HandcapsuleComp"), Dewar);
    CarryTo(Other, Dewar->PickupMesh, BenchTop + FVector(0, 30, 60));
    EXPECT_VEC_NEAR(Cap->GetActorLocation(), Dewar->PickupMesh->GetSocketLocation(TEXT("CapSocket")), 1e-3f);
    Other->ReleaseActor();
    Frames(120);
    EXPECT_LT(Dewar->GetActorLocation().Z, BenchTop.Z + 55.0f) << "the dewar fell";
    EXPECT_VEC_NEAR(Cap->GetActorLocation(), Dewar->PickupMesh->GetSocketLocation(TEXT("CapSocket")), 1e-2f);
}

TEST_F(FCleanupTest, TheCoverFallingOntoTheDishSitsOnItAtItsOwnScale)
{
    SpawnBlock(BenchTop - FVector(0, 0, 2.5f), FVector(60.0f, 60.0f, 2.5f));
    AGX_CleanPetridishActor* Dish = SpawnProp<AGX_CleanPetridishActor>(BenchTop);
    AGX_CleanPetridishCoverActor* Cover =
        SpawnAt<AGX_CleanPetridishCoverActor>(FTransform(FRotator(0, 30, 0), BenchTop + FVector(0, 0, 15), FVector(1.1f)));
    StartPlay();
    Frames(60);

    ASSERT_EQ(Cover->GetRootComponent()->GetAttachParent(), Dish->GetRootComponent());
    EXPECT_EQ(Cover->GetRootComponent()->GetAttachSocketName(), FName("UpperCoverSocket"));
    EXPECT_VEC_NEAR(Cover->GetActorLocation(), Dish->PickupMesh->GetSocketLocation(TEXT("UpperCoverSocket")), 1e-3f);
    EXPECT_TRUE(Cover->GetActorRotation().Equals(Dish->GetActorRotation(), 1e-2f));
    EXPECT_VEC_NEAR(Cover->GetActorScale3D(), FVector(1.1f), 1e-4f);
    EXPECT_FALSE(Cover->PickupMesh->IsSimulatingPhysics());

    // The dish taken by its side (it is nearer the hand than its cover), carried off and let
    // fall: the cover goes with it all the way.
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, BenchTop + FVector(-60, 0, -1));
    Frames(1);
    CarryTo(Hand, Hand->GrabShpere, BenchTop + FVector(-12, 0, -1));
    Hand->GrabActor();
    Frames(1);
    ASSERT_EQ(Hand->GetAttachedActor(), Dish);
    CarryTo(Hand, Dish->PickupMesh, BenchTop + FVector(0, 30, 20));
    EXPECT_VEC_NEAR(Cover->GetActorLocation(), Dish->PickupMesh->GetSocketLocation(TEXT("UpperCoverSocket")), 1e-3f);
    Hand->ReleaseActor();
    Frames(90);
    EXPECT_NEAR(Dish->GetActorLocation().Z, BenchTop.Z, 0.5f) << "the dish fell onto the bench";
    EXPECT_EQ(Cover->GetRootComponent()->GetAttachParent(), Dish->GetRootComponent());
    EXPECT_VEC_NEAR(Cover->GetActorLocation(), Dish->PickupMesh->GetSocketLocation(TEXT("UpperCoverSocket")), 1e-3f);
}

TEST_F(FCleanupTest, ThePipetteCarriedIntoItsHolderStaysThereAndIsPutAway)
{
    AGX_PippetHolderActor* Holder = SpawnProp<AGX_PippetHolderActor>(BenchTop);
    AGX_CleanPipetteActor* Pipette = SpawnProp<AGX_CleanPipetteActor>(BenchTop + FVector(0, -80, 20));
    AsTheLabDoes(Pipette, true);
    StartPlay();
    Frames(1);

    ATP_MotionController* Hand =
        GrabWith(EControllerHand::Right, BenchTop + FVector(-60, -80, 20), Member<USceneComponent>(Pipette, "HandcapsuleComp"), Pipette);
    ASSERT_EQ(Pipette->GetRootComponent()->GetAttachSocketName(), FName("Pipet_Socket"));
    EXPECT_FALSE(OnTable(Pipette));
    // Down into the holder: it snaps up into the holder's socket.
    CarryTo(Hand, Pipette->PickupMesh, Holder->GetComponentByIndex(1)->GetComponentLocation());
    ASSERT_EQ(Pipette->GetRootComponent()->GetAttachParent(), Holder->GetRootComponent());
    EXPECT_EQ(Pipette->GetRootComponent()->GetAttachSocketName(), FName("Holder_Socket_Pippet"));
    EXPECT_TRUE(OnTable(Pipette));

    // Let go: no drop, it hangs in the holder.
    Hand->ReleaseActor();
    CarryTo(Hand, Hand->GrabShpere, BenchTop + FVector(-60, -80, 20));
    Frames(30);
    EXPECT_EQ(Pipette->GetRootComponent()->GetAttachParent(), Holder->GetRootComponent());
    EXPECT_VEC_NEAR(Pipette->GetActorLocation(), Holder->meshComp->GetSocketLocation(TEXT("Holder_Socket_Pippet")), 1e-3f);
    EXPECT_TRUE(OnTable(Pipette));
}

// Every copy dropped on the floor comes back where play began: the cap falls from there again,
// every other one rests there (the cover too, loose as it is built).
struct FFloorCase
{
    const char* Name;
    UClass* (*Class)();
    const char* Grip; // the member holding the part a hand takes it by; nullptr: the body
    bool bBodyReports;
    bool bFallsAgain;
};

void PrintTo(const FFloorCase& C, std::ostream* Out) { *Out << C.Name; }

const FFloorCase FloorCases[] = {
    {"Dewar", [] { return AGX_CleanDewarActor::StaticClass(); }, "HandcapsuleComp", true, false},
    {"Cap", [] { return AGX_CleanDewarCapActor::StaticClass(); }, "CapsuleComp", false, true},
    {"FreezingDewar", [] { return AGX_CleanFreezingDewarActor::StaticClass(); }, nullptr, true, false},
    {"GridBoxTweezers", [] { return AGX_CleanGridBoxTweezerActor::StaticClass(); }, "tweezerMainCapsuleComp", true, false},
    {"Goggles", [] { return AGX_CleanLabGoggleActor::StaticClass(); }, nullptr, true, false},
    {"SampleRack", [] { return AGX_CleanLiquidSampleRack::StaticClass(); }, "boxComp", false, false},
    {"Petridish", [] { return AGX_CleanPetridishActor::StaticClass(); }, "boxComp", false, false},
    {"Cover", [] { return AGX_CleanPetridishCoverActor::StaticClass(); }, "covercollisionComp", false, false},
    {"Pipette", [] { return AGX_CleanPipetteActor::StaticClass(); }, "HandcapsuleComp", true, false},
    {"Tweezers", [] { return AGX_CleanTweezerActor::StaticClass(); }, "tweezerMainCapsuleComp", true, false},
};

class FCleanupFloorTest : public FCleanupTest, public ::testing::WithParamInterface<FFloorCase>
{
};

TEST_P(FCleanupFloorTest, DroppedOnTheFloorComesBack)
{
    const FFloorCase& C = GetParam();
    BuildFloorLevel();
    SpawnProp<AGX_FloorActor>(FVector::ZeroVector);
    // On a stand at a bench's height, turned, as a level places it.
    SpawnBlock(BenchTop - FVector(0, 0, 2.5f), FVector(40.0f, 40.0f, 2.5f));
    const FTransform Start(FRotator(0, 25, 0), BenchTop);
    AGX_DynamicActor* Prop = Cast<AGX_DynamicActor>(World->SpawnActor(C.Class(), &Start));
    ASSERT_NE(Prop, nullptr);
    AsTheLabDoes(Prop, C.bBodyReports);
    StartPlay();
    Frames(30);
    const FTransform Rest = Prop->GetActorTransform();

    const USceneComponent* Grip = C.Grip ? Member<USceneComponent>(Prop, C.Grip) : Prop->PickupMesh;
    ATP_MotionController* Hand = GrabWith(EControllerHand::Right, BenchTop + FVector(-80, 0, 10), Grip, Prop);
    // Let go high over the floor, so it is falling when it first touches the floor.
    CarryTo(Hand, Hand->GrabShpere, FVector(-150.0f, 150.0f, 110.0f));
    Hand->ReleaseActor();
    const float LetGo = Now();
    CarryTo(Hand, Hand->GrabShpere, FVector(-150.0f, 300.0f, 120.0f));
    float BackAt = -1.0f;
    for (int32 I = 0; I < 90 * 5 && BackAt < 0.0f; ++I)
    {
        Frames(1);
        if (FVector::Dist(Prop->GetActorLocation(), BenchTop) < 1.0f)
        {
            BackAt = Now();
        }
    }
    ASSERT_GT(BackAt, 0.0f) << "it never came back";
    EXPECT_GT(BackAt - LetGo, 3.0f);
    EXPECT_LT(BackAt - LetGo, 3.6f);
    EXPECT_TRUE(Prop->GetActorRotation().Equals(Start.Rotator(), 1e-2f));
    EXPECT_EQ(Prop->PickupMesh->IsSimulatingPhysics(), C.bFallsAgain);
    Frames(60);
    EXPECT_VEC_NEAR(Prop->GetActorLocation(), Rest.GetLocation(), 0.5f) << "it rests where it began";
}

INSTANTIATE_TEST_SUITE_P(Cleanup, FCleanupFloorTest, ::testing::ValuesIn(FloorCases),
                         [](const ::testing::TestParamInfo<FFloorCase>& I) { return std::string(I.param.Name); });
}
