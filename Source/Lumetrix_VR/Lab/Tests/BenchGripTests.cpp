// Each carryable bench prop prepares its own grip for an empty hand that touches it, and leaves
// a hand that holds something alone; the grip it prepared is the one the next grab takes.
#include "Lab/GX_CleanDewarActor.h"
#include "Lab/GX_CleanGridBoxTweezerActor.h"
#include "Lab/GX_CleanLiquidSampleRack.h"
#include "Lab/GX_CleanPetridishCoverActor.h"
#include "Lab/GX_CleanPipetteActor.h"
#include "Lab/GX_CleanTweezerActor.h"
#include "Lab/GX_DewarActor.h"
#include "Lab/GX_EthaneTipActor.h"
#include "Lab/GX_NitrogenTankCapActor.h"
#include "Lab/GX_WorkstationActor.h"
#include "Lab/Tests/LabBenchTestTypes.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/TP_MotionController.h"
#include "XR/MotionControllerComponent.h"

#include <ostream>
#include <string>

namespace
{
// One touch of one prop: which class, which part is touched, whether the hand is already full, and
// the grip expected afterwards.
struct FGripCase
{
    const char* Name;
    // A function rather than a UClass pointer, so StaticClass() is called when the test runs and
    // not while this table is being initialised.
    UClass* (*Class)();
    const char* TouchPart; // the member holding the part a hand touches
    bool bHandHolds;
    const char* Socket;    // nullptr: no grip prepared
    // The expected GripHandGesture, entry by entry; not read when Socket is null.
    float Pose0, Pose1;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's
// bytes.
void PrintTo(const FGripCase& C, std::ostream* Out) { *Out << C.Name; }

// Rows come in pairs, the empty hand first and then the full one on the same part. A new prop
// needs both: the second row shows that the touch alone does not prepare a grip. Names must be
// unique and made of letters, digits or underscores, since they become test names.
const FGripCase GripCases[] = {
    {"Dewar", [] { return AGX_DewarActor::StaticClass(); }, "HandcapsuleComp", false, "Dewar_Socket", 3.0f, 0.0f},
    {"DewarHoldingHand", [] { return AGX_DewarActor::StaticClass(); }, "HandcapsuleComp", true, nullptr, 0, 0},
    {"Cap", [] { return AGX_NitrogenTankCapActor::StaticClass(); }, "CapsuleComp", false, "TankCap_Socket", 0.33f, 0.8f},
    {"CapHoldingHand", [] { return AGX_NitrogenTankCapActor::StaticClass(); }, "CapsuleComp", true, nullptr, 0, 0},
    {"Workstation", [] { return AGX_WorkstationActor::StaticClass(); }, "BoxComp", false, "WorkStation_Socket", 0.25f, 1.0f},
    {"WorkstationHoldingHand", [] { return AGX_WorkstationActor::StaticClass(); }, "BoxComp", true, nullptr, 0, 0},
    {"Tip", [] { return AGX_EthaneTipActor::StaticClass(); }, "ethaneTipCollisionComp", false, "Tip_Socket", 0.0f, 0.5f},
    {"TipHoldingHand", [] { return AGX_EthaneTipActor::StaticClass(); }, "ethaneTipCollisionComp", true, nullptr, 0, 0},
    // The cleanup copies grip as the devices they stand for.
    {"CleanDewar", [] { return AGX_CleanDewarActor::StaticClass(); }, "HandcapsuleComp", false, "Dewar_Socket", 3.0f, 0.0f},
    {"CleanDewarHoldingHand", [] { return AGX_CleanDewarActor::StaticClass(); }, "HandcapsuleComp", true, nullptr, 0, 0},
    {"CleanSampleRack", [] { return AGX_CleanLiquidSampleRack::StaticClass(); }, "boxComp", false, "LiquidSampleRack_Socket", 0.162f, 1.12f},
    {"CleanSampleRackHoldingHand", [] { return AGX_CleanLiquidSampleRack::StaticClass(); }, "boxComp", true, nullptr, 0, 0},
    {"CleanPetridishCover", [] { return AGX_CleanPetridishCoverActor::StaticClass(); }, "covercollisionComp", false, "Petridish_Socket", 0.3f, 1.0f},
    {"CleanPetridishCoverHoldingHand", [] { return AGX_CleanPetridishCoverActor::StaticClass(); }, "covercollisionComp", true, nullptr, 0, 0},
    {"CleanPipette", [] { return AGX_CleanPipetteActor::StaticClass(); }, "HandcapsuleComp", false, "Pipet_Socket", -3.0f, 1.0f},
    {"CleanPipetteHoldingHand", [] { return AGX_CleanPipetteActor::StaticClass(); }, "HandcapsuleComp", true, nullptr, 0, 0},
    {"CleanGridBoxTweezers", [] { return AGX_CleanGridBoxTweezerActor::StaticClass(); }, "tweezerMainCapsuleComp", false, "GridBoxTweezer_Socket", 0.0f, 0.5f},
    {"CleanGridBoxTweezersHoldingHand", [] { return AGX_CleanGridBoxTweezerActor::StaticClass(); }, "tweezerMainCapsuleComp", true, nullptr, 0, 0},
    {"CleanTweezers", [] { return AGX_CleanTweezerActor::StaticClass(); }, "tweezerMainCapsuleComp", false, "Tweezer_Socket", 0.0f, 0.5f},
    {"CleanTweezersHoldingHand", [] { return AGX_CleanTweezerActor::StaticClass(); }, "tweezerMainCapsuleComp", true, nullptr, 0, 0},
};

const FVector PropPlace(0.0f, 0.0f, 100.0f);

class FBenchGripTest : public FLabBenchTest, public ::testing::WithParamInterface<FGripCase>
{
};

TEST_P(FBenchGripTest, HandTouchesTheProp)
{
    const FGripCase& C = GetParam();
    SpawnTrainingState(40);
    // Hung in the air with physics off, the cap as well.
    const FTransform Place(PropPlace);
    AGX_DynamicActor* Prop = Cast<AGX_DynamicActor>(World->SpawnActor(C.Class(), &Place));
    ASSERT_NE(Prop, nullptr);
    Prop->PickupMesh->SetSimulatePhysics(false);
    // Looked up by the member's name as text, so renaming the member in the actor shows up only
    // here, as a failed assertion at run time.
    const USceneComponent* Part = Member<USceneComponent>(Prop, C.TouchPart);
    ASSERT_NE(Part, nullptr);
    StartPlay();
    Frames(1);

    // The hand starts 150 units to the side, because a begin-overlap is reported on entering
    // contact: the touch has to come from the move below.
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, PropPlace + FVector(0, -150, 0));
    if (C.bHandHolds)
    {
        // Spawned right in the grab sphere and given a frame, so that the grab finds it; the
        // assertion then makes sure the hand really is full.
        AHandTestProp* Carried = SpawnProp<AHandTestProp>(SphereCentre(Hand));
        Frames(1);
        Hand->GrabActor();
        ASSERT_EQ(Hand->GetAttachedActor(), Carried);
    }
    Frames(1);
    // Taken after the hand has picked up its load, so any pose that grab set is part of the
    // baseline and a later difference can only come from the touch.
    const TArray<float> PoseBefore = Hand->GripHandGesture;
    CarryTo(Hand, Hand->GrabShpere, Part->GetComponentLocation());

    // For a full hand the prop must still have no socket name and no socket attachment, and the
    // hand must keep its pose. The case ends here, as there is no prepared grip to grab with.
    if (!C.Socket)
    {
        EXPECT_FALSE(Prop->bAttachToSocket);
        EXPECT_EQ(Prop->AttachSocketName, FName());
        EXPECT_EQ(Hand->GripHandGesture, PoseBefore);
        return;
    }
    EXPECT_TRUE(Prop->bAttachToSocket);
    EXPECT_EQ(Prop->AttachSocketName, FName(C.Socket));
    EXPECT_EQ(Prop->AttachRule, EAttachmentRule::SnapToTarget);
    // Compares the whole array, so the length must be two as well. The workstation's row, for
    // example, expects exactly 0.25 and 1.0.
    EXPECT_EQ(Hand->GripHandGesture, (TArray<float>{C.Pose0, C.Pose1}));
    // The second half checks that the prepared grip is really used: the prop has to hang on the
    // hand's mesh, with its origin at the named socket.
    Hand->GrabActor();
    Frames(1);
    ASSERT_EQ(Hand->GetAttachedActor(), Prop);
    // Relies on the hand's mesh being the motion controller's first child.
    USceneComponent* HandMesh = Hand->GetMotionController()->GetChildComponent(0);
    EXPECT_EQ(Prop->GetRootComponent()->GetAttachParent(), HandMesh);
    EXPECT_VEC_NEAR(Prop->GetActorLocation(), HandMesh->GetSocketLocation(FName(C.Socket)), 1e-2f);
}

// The generator turns each row's Name into the last part of the test name, as in
// BenchGrip/FBenchGripTest.HandTouchesTheProp/Workstation, so a single prop can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(BenchGrip, FBenchGripTest, ::testing::ValuesIn(GripCases),
                         [](const ::testing::TestParamInfo<FGripCase>& I) { return std::string(I.param.Name); });
}
