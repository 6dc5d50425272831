// The stylus's own touch: hands moved into its sphere prepare its grip, and a motion pawn
// given to it has its camera pushed.
#include "Lab/Tests/InstrumentTestTypes.h"

#include "Assets/AssetRegistry.h"
#include "Assets/StaticMesh.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "Scene/SceneComponent.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"
#include "XR/MotionControllerComponent.h"

#include <ostream>
#include <string>

namespace
{
enum class EToucher
{
    EmptyHand,
    HoldingHand,
    FreeHandWhileTheOtherHoldsIt,
    Prop,
};

// The prepared grip and the pushed camera are separate results: the first depends on the hand
// being empty, the second on a pawn having been given.
struct FStylusCase
{
    const char* Name;
    EToucher Toucher;
    bool bPawnGiven;
    bool bGripPrepared;
    bool bCameraPushed;
};

void PrintTo(const FStylusCase& C, std::ostream* Out) { *Out << C.Name; }

// The rows vary the two conditions apart from each other. A full hand still pushes the camera, an
// empty one without a pawn only gets the pose, and a prop does neither even with a pawn there.
const FStylusCase StylusCases[] = {
    {"EmptyHandPreparesThePenGrip", EToucher::EmptyHand, false, true, false},
    {"HoldingHandKeepsItsGripButPushesTheCamera", EToucher::HoldingHand, true, false, true},
    {"FreeHandWhileTheOtherHoldsItTakesThePose", EToucher::FreeHandWhileTheOtherHoldsIt, false, true, false},
    {"EmptyHandWithAPawnPushesItsCamera", EToucher::EmptyHand, true, true, true},
    {"APropIsNoHand", EToucher::Prop, true, false, false},
};

const FVector StylusPlace(0.0f, 0.0f, 100.0f);

class FStylusTest : public FInstrumentTest, public ::testing::WithParamInterface<FStylusCase>
{
};

TEST_P(FStylusTest, TouchOfTheStylus)
{
    const FStylusCase& Case = GetParam();
    Stylus = SpawnProp<AGX_PenActor>(StylusPlace);
    ATP_VirtualRealityPawn_Motion* Pawn = nullptr;
    if (Case.bPawnGiven)
    {
        Pawn = SpawnProp<ATP_VirtualRealityPawn_Motion>(FVector(0, 2000, 0));
        // The pointer is cast to APawn because the value is written through the reflected member
        // by name, and that member is read as an APawn.
        ASSERT_TRUE(SetPropertyValue(Stylus, "MyPawn", static_cast<APawn*>(Pawn)));
    }
    StartPlay();
    Frames(1);
    USceneComponent* Camera = Pawn ? Member<USceneComponent>(Pawn, "VRCamera") : nullptr;
    const FVector CameraBefore = Camera ? Camera->RelativeLocation : FVector::ZeroVector;
    // If the camera already stood at (10, 0, 0), a push could not be told from no push.
    ASSERT_TRUE(!Camera || CameraBefore != FVector(10, 0, 0));

    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, StylusPlace + FVector(-60, 0, 0));
    if (Case.Toucher == EToucher::HoldingHand)
    {
        // The prop appears inside the grab sphere, 60 cm short of the stylus, so the hand is full
        // before it touches the stylus.
        SpawnProp<AHandTestProp>(SphereCentre(Hand));
        Frames(1);
        Hand->GrabActor();
        Frames(1);
        ASSERT_TRUE(Hand->bIsHolding);
    }
    if (Case.Toucher == EToucher::FreeHandWhileTheOtherHoldsIt)
    {
        ATP_MotionController* Holder = SpawnHand(EControllerHand::Left, StylusPlace + FVector(60, 0, 0));
        CarryTo(Holder, Holder->GrabShpere, StylusSphere()->GetComponentLocation());
        Holder->GrabActor();
        ASSERT_EQ(Stylus->GetRootComponent()->GetAttachParent(), Holder->GetMotionController()->GetChildComponent(0));
        // The holder carries the stylus 30 cm along X. The free hand's target is read from the
        // sphere afterwards, so it follows the stylus to its new place.
        CarryTo(Holder, Holder->GrabShpere, StylusPlace + FVector(30, 0, 0));
    }
    // Taken after any grabbing, so a pose changed by taking hold of the prop is not mistaken for
    // an answer to the stylus.
    const TArray<float> PoseBefore = Hand->GripHandGesture;

    if (Case.Toucher == EToucher::Prop)
    {
        APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", FTransform(StylusPlace + FVector(0, -100, 0)));
        Frames(1);
        CarryTo(Crate, Crate->Touch, StylusSphere()->GetComponentLocation());
        // The row expects nothing to change, so the touch has to be proved first.
        ASSERT_TRUE(Crate->Touch->IsOverlappingComponent(StylusSphere()));
    }
    else
    {
        CarryTo(Hand, Hand->GrabShpere, StylusSphere()->GetComponentLocation());
        ASSERT_TRUE(Hand->GrabShpere->IsOverlappingComponent(StylusSphere()));
    }

    EXPECT_EQ(Stylus->bAttachToSocket, Case.bGripPrepared);
    EXPECT_EQ(Stylus->AttachSocketName, Case.bGripPrepared ? FName("Pen_Socket") : FName());
    // In the row with two hands, the holder's touch came first and could have set the stylus's
    // fields already. This hand's own pose is what shows that it was answered too.
    EXPECT_EQ(Hand->GripHandGesture, Case.bGripPrepared ? (TArray<float>{0.8f, 0.5f}) : PoseBefore);
    if (Camera)
    {
        EXPECT_EQ(Camera->RelativeLocation, Case.bCameraPushed ? FVector(10, 0, 0) : CameraBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Stylus, FStylusTest, ::testing::ValuesIn(StylusCases),
                         [](const ::testing::TestParamInfo<FStylusCase>& Info) { return std::string(Info.param.Name); });

// The plain fixture serves here, since this test takes no row from the table.
TEST_F(FInstrumentTest, TheStylusIsASixCentimetreSphereAroundItsTip)
{
    Stylus = SpawnProp<AGX_PenActor>(StylusPlace);
    EXPECT_EQ(Stylus->PickupMesh->GetStaticMesh(), LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Test_Geometry/Test_Textures/Stylus.Stylus")));
    UCapsuleComponent* Sphere = StylusSphere();
    EXPECT_EQ(Sphere->GetName(), FString("Stylus_Collider"));
    EXPECT_EQ(Sphere->GetAttachParent(), Stylus->PickupMesh);
    // A capsule's half height includes its round caps, so equal radius and half height leave no
    // straight part: the shape is a sphere of radius 6, 12 cm across.
    EXPECT_FLOAT_EQ(Sphere->GetScaledCapsuleRadius(), 6.0f);
    EXPECT_FLOAT_EQ(Sphere->GetScaledCapsuleHalfHeight(), 6.0f);
    // Turning a sphere does not change what it touches, but it does turn the component's own axes.
    EXPECT_TRUE(Sphere->RelativeRotation.Equals(FRotator(90, 0, 0), 1e-4f));
    EXPECT_EQ(Sphere->RelativeLocation, FVector::ZeroVector);
    EXPECT_EQ(Member<APawn>(Stylus, "MyPawn"), nullptr);
}
}
