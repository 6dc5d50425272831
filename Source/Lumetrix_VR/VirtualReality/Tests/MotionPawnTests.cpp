// The motion-controller pawn driven through the controllers' buttons and sticks: the game mode
// brings it in, it spawns its hands, turns sticks (or wrist roll) into the teleport facing and
// teleports behind a camera fade.
#include "PawnTestLevel.h"

#include "Physics/SphereComponent.h"
#include "Scene/SceneComponent.h"
#include "VirtualReality/TP_InteractionInterface.h"
#include "VirtualReality/TP_MotionController.h"
#include "VirtualReality/TP_VRGameModeBaseCPP.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"
#include "World/GameModeBase.h"
#include "World/PlayerController.h"
#include "World/World.h"
#include "XR/CameraComponent.h"
#include "XR/HeadMountedDisplayFunctionLibrary.h"
#include "XR/MotionControllerComponent.h"
#include "XR/PlayerCameraManager.h"

// A small thing to take hold of: it hangs itself on the hand's mesh as the props do.
class ATestPawnGrabbable : public AActor, public ITP_InteractionInterface
{
    GENERATED_BODY(ATestPawnGrabbable, AActor)
public:
    ATestPawnGrabbable()
    {
        Body = CreateDefaultSubobject<USphereComponent>(TEXT("Body"));
        SetRootComponent(Body);
        Body->InitSphereRadius(4.0f);
        Body->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
        Body->SetGenerateOverlapEvents(true);
    }
    void Pickup_Implementation(USceneComponent* AttachTo) override
    {
        Pickups.Add(AttachTo);
        if (AttachTo && AttachTo->GetChildComponent(0))
        {
            Body->AttachToComponent(AttachTo->GetChildComponent(0), FAttachmentTransformRules::KeepWorldTransform);
        }
    }
    void Drop_Implementation() override
    {
        ++Drops;
        Body->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    }
    USphereComponent* Body = nullptr;
    TArray<USceneComponent*> Pickups;
    int32 Drops = 0;
};
IMPLEMENT_CLASS(ATestPawnGrabbable, "/Script/PawnTests")
void ATestPawnGrabbable::RegisterReflection(TClassBuilder<ATestPawnGrabbable>& C)
{
    C.Interface<ITP_InteractionInterface>();
}

namespace
{
struct FHandKeys
{
    EControllerHand Side;
    const char* Member;     // the pawn's pointer to this hand
    const char* Teleport;   // thumbstick click: "TeleportLeft" / "TeleportRight"
    const char* StickX;
    const char* StickY;
    const char* Grip;
};

const FHandKeys GLeft{EControllerHand::Left, "LeftController", "MotionController_Left_Thumbstick",
                      "MotionController_Left_Thumbstick_X", "MotionController_Left_Thumbstick_Y",
                      "MotionController_Left_Grip1"};
const FHandKeys GRight{EControllerHand::Right, "RightController", "MotionController_Right_Thumbstick",
                       "MotionController_Right_Thumbstick_X", "MotionController_Right_Thumbstick_Y",
                       "MotionController_Right_Grip1"};

class FMotionPawnTest : public FPawnLevelTest
{
protected:
    void Start(const std::string& Device, FVector Location = FVector::ZeroVector, float Yaw = 0.0f, bool bFloor = true)
    {
        FPawnLevelSetup Setup;
        Setup.Device = Device;
        Setup.Start = Location;
        Setup.StartYaw = Yaw;
        Setup.bFloor = bFloor;
        StartPlay(Setup);
        Motion = Cast<ATP_VirtualRealityPawn_Motion>(Pawn);
        ASSERT_NE(Motion, nullptr);
    }

    ATP_MotionController* Hand(const FHandKeys& Keys) const { return Prop<ATP_MotionController*>(Motion, Keys.Member); }
    bool TeleporterActive(const FHandKeys& Keys) const { return Prop<bool>(Hand(Keys), "bIsTeleporterActive"); }
    FRotator Facing(const FHandKeys& Keys) const { return Prop<FRotator>(Hand(Keys), "TeleportRotation"); }
    bool Teleporting() const { return Prop<bool>(Motion, "bIsTeleporting"); }

    ATP_VirtualRealityPawn_Motion* Motion = nullptr;
};

void ExpectYaw(const FRotator& Rotation, float Yaw)
{
    EXPECT_NEAR(FRotator::NormalizeAxis(Rotation.Yaw - Yaw), 0.0f, 0.01f) << "actual " << Rotation;
    EXPECT_NEAR(Rotation.Pitch, 0.0f, 0.01f) << "actual " << Rotation;
    EXPECT_NEAR(Rotation.Roll, 0.0f, 0.01f) << "actual " << Rotation;
}
} // namespace

TEST_F(FMotionPawnTest, GameModeBringsThePawnInAtThePlayerStartWithBothHandsOnItsOrigin)
{
    const AGameModeBase* Defaults = Cast<AGameModeBase>(ATP_VRGameModeBaseCPP::StaticClass()->GetDefaultObject());
    ASSERT_NE(Defaults, nullptr);
    EXPECT_EQ(Defaults->DefaultPawnClass.Get(), ATP_VirtualRealityPawn_Motion::StaticClass());

    Start("SteamVR", FVector(200.0f, -100.0f, 0.0f), 90.0f);
    EXPECT_EQ(World->GetAuthGameMode()->GetClass(), ATP_VRGameModeBaseCPP::StaticClass());
    EXPECT_EQ(Motion->GetController(), Player);
    ExpectNearVector(Motion->GetActorLocation(), FVector(200.0f, -100.0f, 0.0f));
    EXPECT_NEAR(Motion->GetActorRotation().Yaw, 90.0f, 1e-3f);

    // The training result before any step, as content reads it.
    FString Error;
    float Score = 0.0f;
    int32 Errors = 0;
    ASSERT_TRUE(CallFunctionByNameWithResult(Motion, "GetScore", Score, &Error)) << *Error;
    ASSERT_TRUE(CallFunctionByNameWithResult(Motion, "GetErrors", Errors, &Error)) << *Error;
    EXPECT_FLOAT_EQ(Score, -5.0f);
    EXPECT_EQ(Errors, 35);
    EXPECT_FALSE(Prop<bool>(Motion, "isFinished"));

    USceneComponent* Origin = Prop<USceneComponent*>(Motion, "CameraBase");
    ASSERT_NE(Origin, nullptr);
    for (const FHandKeys* Keys : {&GLeft, &GRight})
    {
        SCOPED_TRACE(Keys->Member);
        ATP_MotionController* Side = Hand(*Keys);
        ASSERT_NE(Side, nullptr);
        EXPECT_EQ(Side->Hand, Keys->Side);
        EXPECT_EQ(Side->GetOwner(), Motion);
        EXPECT_TRUE(Side->HasActorBegunPlay());
        ASSERT_NE(Side->GetRootComponent(), nullptr);
        EXPECT_EQ(Side->GetRootComponent()->GetAttachParent(), Origin);
        ExpectNearVector(Side->GetActorLocation(), Origin->GetComponentLocation());
        EXPECT_FALSE(TeleporterActive(*Keys));
    }
    EXPECT_NE(Hand(GLeft), Hand(GRight));

    // The hands stay with the pawn while a few frames go by.
    Frame(3);
    EXPECT_EQ(Hand(GLeft)->GetRootComponent()->GetAttachParent(), Origin);

    // The stylus pushes the camera forward; its turn is left alone.
    UCameraComponent* Camera = Prop<UCameraComponent*>(Motion, "VRCamera");
    Camera->SetRelativeRotation(FRotator(0.0f, 15.0f, 0.0f));
    Motion->SetCameraOffset(10.0f);
    ExpectNearVector(Camera->RelativeLocation, FVector(10.0f, 0.0f, 0.0f));
    EXPECT_NEAR(Camera->RelativeRotation.Yaw, 15.0f, 1e-3f);
}

TEST_F(FMotionPawnTest, ThumbstickFacingIsRelativeToThePawnAndNeedsTheDeadzone)
{
    struct FCase
    {
        float Up, Right, Yaw;
    };
    // The pawn faces yaw 90 (+Y).
    const FCase Cases[] = {
        {1.0f, 0.0f, 90.0f},      // straight up: ahead
        {0.0f, 1.0f, 180.0f},     // straight right
        {-1.0f, 0.0f, -90.0f},    // back
        {0.0f, -1.0f, 0.0f},      // left
        {0.0f, 0.7f, 180.0f},     // exactly at the deadzone counts
        {0.0f, 0.69f, 90.0f},     // just below keeps the pawn's facing
        {0.35f, 0.35f, 135.0f},   // |up| + |right| adds up to the deadzone
        {0.3f, -0.3f, 90.0f},     // 0.6 in all: the pawn's facing
        {0.6f, -0.6f, 45.0f},
        {0.0f, 0.0f, 90.0f},      // centred
    };
    for (const FHandKeys* Keys : {&GLeft, &GRight})
    {
        SCOPED_TRACE(Keys->Member);
        Start("SteamVR", FVector(0.0f, 0.0f, 0.0f), 90.0f);
        const FHandKeys& Other = Keys == &GLeft ? GRight : GLeft;
        Press(Keys->Teleport);
        Frame();
        ASSERT_TRUE(TeleporterActive(*Keys));
        for (const FCase& Case : Cases)
        {
            SCOPED_TRACE(testing::Message() << "up " << Case.Up << " right " << Case.Right);
            Stick(Keys->StickY, Case.Up);
            Stick(Keys->StickX, Case.Right);
            // The other stick is pushed too: it must not steer this hand, and the idle hand is left alone.
            Stick(Other.StickY, -Case.Right);
            Stick(Other.StickX, Case.Up);
            Frame();
            ExpectYaw(Facing(*Keys), Case.Yaw);
            ExpectYaw(Facing(Other), 0.0f);
        }
        StopPlay();
    }
}

TEST_F(FMotionPawnTest, WithoutAHeadsetTheWristRollTurnsTheFacingThreeTimesAsFar)
{
    struct FCase
    {
        float RollBefore, RollAfter, Yaw;
    };
    // The pawn faces yaw 90; only the roll since the teleporter came on counts, and the sum is
    // not wrapped.
    const FCase Cases[] = {
        {0.0f, 30.0f, 180.0f},
        {0.0f, -15.0f, 45.0f},
        {20.0f, 30.0f, 180.0f},
        {0.0f, 60.0f, 270.0f},
        {0.0f, 0.0f, 90.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "roll " << Case.RollBefore << " then " << Case.RollAfter);
        Start("", FVector(0.0f, 0.0f, 0.0f), 90.0f);
        EXPECT_TRUE(Prop<bool>(Motion, "bUseControllerRollToRotate"));
        ATP_MotionController* Left = Hand(GLeft);
        Left->AddActorLocalRotation(FRotator(0.0f, 0.0f, Case.RollBefore));
        Press(GLeft.Teleport);
        Frame();
        // Sticks do nothing in this mode.
        Stick(GLeft.StickY, 1.0f);
        Left->AddActorLocalRotation(FRotator(0.0f, 0.0f, Case.RollAfter));
        Frame();
        const FRotator Rotation = Facing(GLeft);
        EXPECT_NEAR(Rotation.Yaw, Case.Yaw, 0.01f);
        EXPECT_NEAR(Rotation.Pitch, 0.0f, 0.01f);
        EXPECT_NEAR(Rotation.Roll, 0.0f, 0.01f);
        StopPlay();
    }
}

TEST_F(FMotionPawnTest, AHandsTeleportButtonTakesOverFromTheOther)
{
    Start("SteamVR", FVector(0.0f, 0.0f, 0.0f), 0.0f, false);
    Press(GRight.Teleport);
    Frame();
    EXPECT_TRUE(TeleporterActive(GRight));
    EXPECT_FALSE(TeleporterActive(GLeft));

    Press(GLeft.Teleport);
    Frame();
    EXPECT_TRUE(TeleporterActive(GLeft));
    EXPECT_FALSE(TeleporterActive(GRight));

    // The right button's release belongs to a teleporter that is no longer on.
    Release(GRight.Teleport);
    Frame();
    EXPECT_TRUE(TeleporterActive(GLeft));
    EXPECT_FALSE(Teleporting());
    EXPECT_EQ(FadeCount(), 0);

    // Nothing to stand on here: letting go only switches the teleporter off.
    Release(GLeft.Teleport);
    Frame(20);
    EXPECT_FALSE(TeleporterActive(GLeft));
    EXPECT_FALSE(Teleporting());
    EXPECT_EQ(FadeCount(), 0);
    ExpectNearVector(Motion->GetActorLocation(), FVector::ZeroVector);
}

TEST_F(FMotionPawnTest, EachGripButtonGrabsAndReleasesWithItsOwnHand)
{
    for (const FHandKeys* Keys : {&GLeft, &GRight})
    {
        SCOPED_TRACE(Keys->Member);
        Start("SteamVR", FVector::ZeroVector, 0.0f, false);
        const FHandKeys& Other = Keys == &GLeft ? GRight : GLeft;
        // The hands held a shoulder's width apart.
        XR.SetControllerPose(EControllerHand::Left, FRotator::ZeroRotator, FVector(30.0f, -30.0f, 100.0f));
        XR.SetControllerPose(EControllerHand::Right, FRotator::ZeroRotator, FVector(30.0f, 30.0f, 100.0f));
        Frame();
        ATP_MotionController* Taker = Hand(*Keys);
        ATestPawnGrabbable* Thing = World->SpawnActor<ATestPawnGrabbable>(Taker->GrabShpere->GetComponentLocation(), FRotator::ZeroRotator);
        ASSERT_NE(Thing, nullptr);
        Frame();

        // The other hand's grip reaches nothing.
        Press(Other.Grip);
        Frame();
        Release(Other.Grip);
        Frame();
        EXPECT_EQ(Thing->Pickups.Num(), 0);

        Press(Keys->Grip);
        Frame();
        ASSERT_EQ(Thing->Pickups.Num(), 1);
        EXPECT_EQ(Thing->Pickups[0], static_cast<USceneComponent*>(Taker->GetMotionController()));
        EXPECT_EQ(Taker->GetAttachedActor(), Thing);

        Release(Keys->Grip);
        Frame();
        EXPECT_EQ(Thing->Drops, 1);
        EXPECT_EQ(Taker->GetAttachedActor(), nullptr);
        StopPlay();
    }
}
