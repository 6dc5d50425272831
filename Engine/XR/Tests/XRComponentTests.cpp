// The simulated devices driving a pawn the way a player would: poses move the tracked
// components, buttons and sticks reach the possessed pawn's bindings through its controller.
#include "Animation/AnimInstance.h"
#include "Assets/HapticFeedbackEffect.h"
#include "Assets/MaterialInstanceDynamic.h"
#include "Assets/SkeletalMesh.h"
#include "Scene/SkeletalMeshComponent.h"
#include "Scene/SplineComponent.h"
#include "World/GameplayStatics.h"
#include "World/Pawn.h"
#include "World/PlayerController.h"
#include "World/World.h"
#include "XR/CameraComponent.h"
#include "XR/InputComponent.h"
#include "XR/MotionControllerComponent.h"
#include "XR/PlayerCameraManager.h"
#include "XR/PlayerInput.h"
#include "XR/SteamVRChaperoneComponent.h"
#include "XR/XRSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A pawn with the usual VR rig; it logs what its bindings see and what it sees when it ticks.
class ATestXRPawn : public APawn
{
    GENERATED_BODY(ATestXRPawn, APawn)
public:
    // Root carries the pawn's place in the world and VROrigin stands for the tracking origin.
    // Camera and controllers hang under VROrigin, so their relative transforms are tracking-space
    // poses.
    ATestXRPawn()
    {
        PrimaryActorTick.bCanEverTick = true;
        Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
        SetRootComponent(Root);
        Origin = CreateDefaultSubobject<USceneComponent>(TEXT("VROrigin"));
        Origin->SetupAttachment(Root);
        Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
        Camera->SetupAttachment(Origin);
        Left = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("Left"));
        Left->SetupAttachment(Origin);
        Right = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("Right"));
        Right->SetupAttachment(Origin);
        // The left component needs no such call, as Left is the default hand.
        Right->SetTrackingSource(EControllerHand::Right);
    }

    void SetupPlayerInputComponent(UInputComponent* Input) override
    {
        // Counts how often bindings are made, which shows whether possessing the pawn again sets
        // up a new component.
        ++Setups;
        Input->BindAction("GrabLeft", IE_Pressed, this, &ATestXRPawn::OnGrabPressed);
        Input->BindAction("GrabLeft", IE_Released, this, &ATestXRPawn::OnGrabReleased);
        // Bound without a handler, so its value can only be read with GetAxisValue.
        Input->BindAxis("ThumbX");
        Input->BindAxis("ThumbY", this, &ATestXRPawn::OnThumbY);
    }
    // Ticks is the number of finished ticks, so pressed@0 means the handler ran before the pawn's
    // first tick. The position shows whether the controller had already moved.
    void OnGrabPressed() { Log.push_back("pressed@" + std::to_string(Ticks) + " left x=" + std::to_string(int(Left->GetComponentLocation().X))); }
    void OnGrabReleased() { Log.push_back("released@" + std::to_string(Ticks)); }
    void OnThumbY(float Value) { LastThumbY = Value; }
    void Tick(float DeltaSeconds) override
    {
        Super::Tick(DeltaSeconds);
        ++Ticks;
        // Captures what actor code sees during its tick, which a check made after the frame could
        // not tell apart from a later move.
        LeftAtTick = Left->GetComponentLocation();
    }

    USceneComponent* Root;
    USceneComponent* Origin;
    UCameraComponent* Camera;
    UMotionControllerComponent* Left;
    UMotionControllerComponent* Right;
    int32 Setups = 0;
    int32 Ticks = 0;
    // A value no mapping here produces, so a handler that was not called stands out.
    float LastThumbY = -99.0f;
    FVector LeftAtTick;
    std::vector<std::string> Log;
};
IMPLEMENT_CLASS(ATestXRPawn, "/Script/XRTests")
void ATestXRPawn::RegisterReflection(TClassBuilder<ATestXRPawn>&) {}

// Counts the updates its skeletal mesh component gives it.
class UTestAnimInstance : public UAnimInstance
{
    GENERATED_BODY(UTestAnimInstance, UAnimInstance)
public:
    // Counts calls, so a test can tell one initialisation from repeated ones.
    void NativeInitializeAnimation() override { ++Initialised; }
    void NativeUpdateAnimation(float) override { ++Updates; }
    int32 Initialised = 0;
    int32 Updates = 0;
};
IMPLEMENT_CLASS(UTestAnimInstance, "/Script/XRTests")
void UTestAnimInstance::RegisterReflection(TClassBuilder<UTestAnimInstance>&) {}

namespace
{
// Two keys share GrabLeft and two share ThumbX, to test several keys on one name. ThumbY has a
// negative scale to test inversion.
FInputSettings TestSettings()
{
    FInputSettings Settings;
    std::string Error;
    const bool bOk = FInputSettings::Parse(
        "[/Script/Engine.InputSettings]\n"
        "+ActionMappings=(ActionName=\"GrabLeft\",Key=MotionController_Left_Grip1)\n"
        "+ActionMappings=(ActionName=\"GrabLeft\",Key=Vive_Left_Grip_Click)\n"
        "+AxisMappings=(AxisName=\"ThumbX\",Key=MotionController_Left_Thumbstick_X,Scale=1.0)\n"
        "+AxisMappings=(AxisName=\"ThumbX\",Key=Gamepad_DPad_Right,Scale=0.5)\n"
        "+AxisMappings=(AxisName=\"ThumbY\",Key=MotionController_Left_Thumbstick_Y,Scale=-1.0)\n",
        "Test.ini", Settings, Error);
    // EXPECT is used because ASSERT can't appear in a function that returns a value.
    EXPECT_TRUE(bOk) << Error;
    return Settings;
}

class XRComponentTest : public ::testing::Test
{
protected:
    // The XR system and the input settings are shared by the whole process, so both are set before
    // a world can use them. The pawn is possessed before BeginPlay.
    void SetUp() override
    {
        XR.Reset();
        FPlayerInput::SetSettings(TestSettings());
        World = UWorld::CreateWorld();
        Controller = World->SpawnActor<APlayerController>();
        // With a yaw of 90 the pawn's local +X points along world +Y. A local (x, y, z) therefore
        // lands at world (100 - y, x, z), the rule behind the expected positions below.
        Pawn = World->SpawnActor<ATestXRPawn>(FVector(100, 0, 0), FRotator(0, 90, 0));
        Controller->Possess(Pawn);
        World->BeginPlay();
    }
    void TearDown() override
    {
        World->DestroyWorld();
        XR.Reset();
        // Leaves empty settings in place, so these test mappings do not leak into later tests.
        FPlayerInput::SetSettings(FInputSettings());
    }
    // Steps by the world's fixed delta, so elapsed time is the frame count times that value.
    void Frame(int32 Count = 1)
    {
        for (int32 i = 0; i < Count; ++i)
            World->Tick(World->FixedDeltaSeconds);
    }

    // A reference to the one shared system, which is why SetUp and TearDown both reset it.
    FXRSystem& XR = FXRSystem::Get();
    UWorld* World = nullptr;
    APlayerController* Controller = nullptr;
    ATestXRPawn* Pawn = nullptr;
};

// Compares by component within a tolerance, because rotating by 90 degrees leaves small rounding
// errors.
void ExpectVector(const FVector& A, const FVector& B, float Tolerance = 1e-3f)
{
    EXPECT_NEAR(A.X, B.X, Tolerance);
    EXPECT_NEAR(A.Y, B.Y, Tolerance);
    EXPECT_NEAR(A.Z, B.Z, Tolerance);
}
} // namespace

TEST_F(XRComponentTest, ButtonsReachThePossessedPawnBeforeItTicks)
{
    ASSERT_NE(Pawn->InputComponent, nullptr);
    // Possessing the pawn in SetUp has already made the component and its bindings.
    EXPECT_EQ(Pawn->Setups, 1);
    XR.SetDevice("SteamVR");
    XR.SetControllerPose(EControllerHand::Left, FRotator(), FVector(30, 0, 0));
    ASSERT_TRUE(XR.PressKey("MotionController_Left_Grip1"));
    Frame();
    // Handled in the same frame's input phase, after the controller moved, before the tick:
    // the pawn faces +Y, so the controller 30 ahead stands at x = 100.
    ASSERT_EQ(Pawn->Log.size(), 1u);
    // Local (30, 0, 0) turns into world (100, 30, 0), so x stays 100. An unrotated pawn would give
    // 130.
    EXPECT_EQ(Pawn->Log[0], "pressed@0 left x=100");
    Frame(2);   // held: no repeat
    // Release and press are queued between frames and must arrive in this order within one frame.
    // Three ticks have finished by then, hence the 3 in both entries.
    XR.ReleaseKey("MotionController_Left_Grip1");
    XR.PressKey("Vive_Left_Grip_Click");   // a second key mapped to the same action
    XR.PressKey("Gamepad_FaceButton_Bottom");   // mapped to nothing here
    Frame();
    EXPECT_EQ(Pawn->Log, (std::vector<std::string>{"pressed@0 left x=100", "released@3", "pressed@3 left x=100"}));
}

TEST_F(XRComponentTest, AxesSumTheirMappedKeysEveryFrame)
{
    XR.SetAxis("MotionController_Left_Thumbstick_X", 0.25f);
    XR.PressKey("Gamepad_DPad_Right");
    XR.SetAxis("MotionController_Left_Thumbstick_Y", 0.5f);
    Frame();
    UInputComponent* Input = Pawn->InputComponent;
    // The stick gives 0.25 * 1.0 and the held button 1 * 0.5, together 0.75.
    EXPECT_FLOAT_EQ(Input->GetAxisValue("ThumbX"), 0.75f);
    // Bound as ThumbY and asked for in lower case, since names compare without regard to case. The
    // value is 0.5 * -1.0.
    EXPECT_FLOAT_EQ(Input->GetAxisValue("thumby"), -0.5f);
    EXPECT_FLOAT_EQ(Pawn->LastThumbY, -0.5f);
    // An axis without a binding reads as zero.
    EXPECT_FLOAT_EQ(Input->GetAxisValue("NotBound"), 0.0f);
    XR.SetAxis("MotionController_Left_Thumbstick_X", 0.0f);
    XR.ReleaseKey("Gamepad_DPad_Right");
    Frame();
    // The sum starts from zero each frame, so nothing remains of the earlier 0.75.
    EXPECT_FLOAT_EQ(Input->GetAxisValue("ThumbX"), 0.0f);
}

// Possession decides whether input arrives. The pawn keeps ticking without a controller, which the
// tick number at the end relies on.
TEST_F(XRComponentTest, AnUnpossessedPawnHearsNothingAndARepossessedOneBindsAgain)
{
    Controller->UnPossess();
    Frame();   // lets the collector take the old input component
    // This press is consumed while no pawn is possessed, so it must not turn up after the pawn is
    // possessed again.
    XR.PressKey("MotionController_Left_Grip1");
    Frame();
    EXPECT_TRUE(Pawn->Log.empty());
    EXPECT_EQ(Pawn->InputComponent, nullptr);

    Controller->Possess(Pawn);
    EXPECT_EQ(Pawn->Setups, 2);
    XR.ReleaseKey("MotionController_Left_Grip1");
    Frame();
    // Two frames have passed, hence 2. The release is delivered even though the matching press was
    // not.
    EXPECT_EQ(Pawn->Log, (std::vector<std::string>{"released@2"}));
}

// A binding may outlive the object it calls, so dispatch has to skip a dead target and still serve
// the others.
TEST_F(XRComponentTest, HandlerOfADestroyedObjectIsNotCalled)
{
    // Another actor binds to the pawn's component, then goes away.
    ATestXRPawn* Other = World->SpawnActor<ATestXRPawn>();
    // The handler belongs to Other while the component belongs to Pawn, so destroying Other does
    // not remove the component.
    Pawn->InputComponent->BindAction("GrabLeft", IE_Pressed, Other, &ATestXRPawn::OnGrabPressed);
    Other->Destroy();
    Frame();
    XR.PressKey("MotionController_Left_Grip1");
    Frame();
    // Other writes to its own log, so the single entry is from the pawn's own GrabLeft binding.
    EXPECT_EQ(Pawn->Log.size(), 1u);
}

// Walks through the cases in sequence, and each step relies on the poses left by the one before.
TEST_F(XRComponentTest, ControllersAndCameraFollowTheirDevicesInTrackingSpace)
{
    // No XR system: nothing moves.
    XR.SetControllerPose(EControllerHand::Left, FRotator(), FVector(50, 0, 0));
    Frame();
    // The controller still sits at the pawn's origin, because a pose counts only once an XR device
    // is chosen.
    ExpectVector(Pawn->LeftAtTick, FVector(100, 0, 0));
    EXPECT_FALSE(Pawn->Left->IsTracked());

    XR.SetDevice("OculusHMD");
    XR.SetHMDPose(FRotator(0, 45, 0), FVector(10, 20, 160));
    XR.SetControllerPose(EControllerHand::Right, FRotator(0, 0, 30), FVector(40, -10, 100));
    Frame();
    // The left pose set before the device was chosen now applies: local (50, 0, 0) becomes world
    // (100, 50, 0).
    ExpectVector(Pawn->LeftAtTick, FVector(100, 50, 0));   // already there when the pawn ticks
    ExpectVector(Pawn->Right->GetRelativeTransform().GetLocation(), FVector(40, -10, 100));
    // The pawn's yaw of 90 and the controller's roll of 30 combine without mixing, giving (0, 90,
    // 30).
    EXPECT_TRUE(Pawn->Right->GetComponentRotation().Equals(FRotator(0, 90, 30), 1e-3f));
    // Local (10, 20, 160) becomes (100 - 20, 10, 160).
    ExpectVector(Pawn->Camera->GetComponentLocation(), FVector(80, 10, 160));
    // The pawn's yaw of 90 plus the headset's 45.
    EXPECT_NEAR(Pawn->Camera->GetComponentRotation().Yaw, 135.0f, 1e-3f);

    // A lost controller stays where it was last seen.
    XR.SetControllerTracked(EControllerHand::Right, false);
    XR.SetControllerPose(EControllerHand::Right, FRotator(), FVector(0, 0, 0));
    // Tracking is cleared again after the new pose, so the zero position must be ignored and not
    // adopted.
    XR.SetControllerTracked(EControllerHand::Right, false);
    Frame();
    ExpectVector(Pawn->Right->GetRelativeTransform().GetLocation(), FVector(40, -10, 100));
    EXPECT_FALSE(Pawn->Right->IsTracked());

    // A disabled headset leaves the camera alone, as does a camera not locked to it.
    XR.SetHMDEnabled(false);
    XR.SetHMDPose(FRotator(), FVector(0, 0, 100));
    Frame();
    // The headset's new pose is (0, 0, 100), so the old location proves that no update took place.
    ExpectVector(Pawn->Camera->GetRelativeTransform().GetLocation(), FVector(10, 20, 160));
    XR.SetHMDEnabled(true);
    Pawn->Camera->bLockToHmd = false;
    Frame();
    // The headset is on again and its pose still differs, so the cleared lock flag is what holds
    // the camera here.
    ExpectVector(Pawn->Camera->GetRelativeTransform().GetLocation(), FVector(10, 20, 160));
}

TEST_F(XRComponentTest, CameraFadeRunsOnWorldTimeAndIsRecorded)
{
    APlayerCameraManager* Camera = Controller->PlayerCameraManager;
    ASSERT_NE(Camera, nullptr);
    // The spawn hook passes the controller as the owner.
    EXPECT_EQ(Camera->GetOwner(), Controller);
    EXPECT_FLOAT_EQ(Camera->GetFadeAmount(), 0.0f);

    // At 0.025 s a frame, the 0.1 s fade takes four frames and the 0.2 s fade eight.
    World->FixedDeltaSeconds = 0.025f;
    Camera->StartCameraFade(0.0f, 1.0f, 0.1f, FLinearColor::Black, false, true);
    Frame(2);
    // Two of four frames done: 1 - 0.05 / 0.1 = 0.5.
    EXPECT_NEAR(Camera->GetFadeAmount(), 0.5f, 1e-4f);
    // The fourth frame reaches full cover and the fifth takes the finished branch, where the hold
    // flag keeps the fade on.
    Frame(3);
    EXPECT_FLOAT_EQ(Camera->GetFadeAmount(), 1.0f);   // held
    Frame(10);
    EXPECT_FLOAT_EQ(Camera->GetFadeAmount(), 1.0f);

    Camera->StartCameraFade(1.0f, 0.0f, 0.2f, FLinearColor::Black, false, false);
    Frame(4);
    // Four of eight frames done, running from 1 down to 0, so half is left.
    EXPECT_NEAR(Camera->GetFadeAmount(), 0.5f, 1e-4f);
    // Makes nine frames in all. Eight use up the duration, and the fade switches off on the tick
    // after that.
    Frame(5);
    EXPECT_FALSE(Camera->IsFading());   // not held: over

    const TArray<FCameraFadeRecord>& Fades = Camera->GetFadeRecords();
    ASSERT_EQ(Fades.Num(), 2);
    EXPECT_FLOAT_EQ(Fades[0].ToAlpha, 1.0f);
    EXPECT_TRUE(Fades[0].bHoldWhenFinished);
    EXPECT_FLOAT_EQ(Fades[1].FromAlpha, 1.0f);
    EXPECT_FLOAT_EQ(Fades[1].Duration, 0.2f);
    // The second fade began 2 + 3 + 10 = 15 frames after the first.
    EXPECT_NEAR(Fades[1].WorldTime - Fades[0].WorldTime, 15 * 0.025f, 1e-4f);
}

// Checks that the controller's pointer is cleared and does not dangle once the frame has dealt
// with the destroyed actor.
TEST_F(XRComponentTest, ADestroyedCameraManagerReadsNullAfterTheFrame)
{
    APlayerCameraManager* Camera = Controller->PlayerCameraManager;
    ASSERT_NE(Camera, nullptr);
    Camera->Destroy();
    Frame();
    EXPECT_EQ(Controller->PlayerCameraManager, nullptr);
    // The gameplay lookup must agree with the controller's own pointer.
    EXPECT_EQ(UGameplayStatics::GetPlayerCameraManager(World, 0), nullptr);
}

TEST_F(XRComponentTest, SplinePointsInLocalAndWorldSpace)
{
    // Attached to the root before registering, so the spline shares the pawn's position and yaw.
    USplineComponent* Spline = NewObject<USplineComponent>(Pawn);
    Spline->SetupAttachment(Pawn->Root);
    Spline->RegisterComponent();
    // The pawn stands at (100, 0, 0) facing +Y.
    Spline->AddSplinePoint(FVector(100, 10, 0), ESplineCoordinateSpace::World);
    Spline->AddSplinePoint(FVector(0, 20, 0), ESplineCoordinateSpace::Local);
    // The world point is 10 ahead of the pawn along +Y, which is local +X.
    ExpectVector(Spline->GetLocationAtSplinePoint(0, ESplineCoordinateSpace::Local), FVector(10, 0, 0));
    // Local (0, 20, 0) becomes world (100 - 20, 0, 0).
    ExpectVector(Spline->GetLocationAtSplinePoint(1, ESplineCoordinateSpace::World), FVector(80, 0, 0));
    // The end point's tangent is the step from the point before it: (0, 20, 0) - (10, 0, 0).
    ExpectVector(Spline->GetTangentAtSplinePoint(1, ESplineCoordinateSpace::Local), FVector(-10, 20, 0));
    // A tangent is a direction, so it is rotated but not moved: (-10, 20, 0) turns into (-20, -10,
    // 0).
    ExpectVector(Spline->GetTangentAtSplinePoint(1, ESplineCoordinateSpace::World), FVector(-20, -10, 0));
    ExpectVector(Spline->GetLocationAtSplinePoint(7, ESplineCoordinateSpace::Local), FVector(0, 20, 0));   // clamped to the end
    Spline->ClearSplinePoints();
    EXPECT_EQ(Spline->GetNumberOfSplinePoints(), 0);
    // With no points left there is nothing to clamp to, and the tangent is zero.
    ExpectVector(Spline->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::Local), FVector::ZeroVector);
}

TEST_F(XRComponentTest, ChaperoneComponentReportsTheSteamVRPlayArea)
{
    USteamVRChaperoneComponent* Chaperone = NewObject<USteamVRChaperoneComponent>(Pawn);
    // Stored before any device is chosen, so the first check shows that the area alone is not
    // enough for bounds to be reported.
    XR.SetPlayArea({FVector(-150, -125, 0), FVector(150, -125, 0), FVector(150, 125, 0), FVector(-150, 125, 0)});
    EXPECT_EQ(Chaperone->GetBounds().Num(), 0);
    XR.SetDevice("SteamVR");
    ASSERT_EQ(Chaperone->GetBounds().Num(), 4);
    // The third corner is checked by index, so the order of the points matters too.
    ExpectVector(Chaperone->GetBounds()[2], FVector(150, 125, 0));
}

TEST_F(XRComponentTest, RumbleIsRecordedWithHandIntensityDurationAndMotors)
{
    UHapticFeedbackEffect_Curve* Effect = NewObject<UHapticFeedbackEffect_Curve>(nullptr, UHapticFeedbackEffect_Curve::StaticClass(), "Buzz");
    Effect->Duration = 0.25f;
    // Moves world time on so the stamp differs from zero. The 0.1 s expected below implies a
    // default step of 1/90 s.
    Frame(9);
    Controller->PlayHapticEffect(Effect, EControllerHand::Right, 0.7f);
    Controller->PlayHapticEffect(nullptr, EControllerHand::Left, 1.0f);   // nothing to play
    Controller->PlayDynamicForceFeedback(0.3f, 0.1f, true, false, true, false);
    // All motors are named, yet a Stop adds no record, which keeps the count at two.
    Controller->PlayDynamicForceFeedback(0.3f, 0.1f, true, true, true, true, EDynamicForceFeedbackAction::Stop);

    const std::vector<FHapticRecord>& Haptics = XR.GetHaptics();
    ASSERT_EQ(Haptics.size(), 2u);
    EXPECT_EQ(Haptics[0].Kind, FHapticRecord::Effect);
    EXPECT_EQ(Haptics[0].Hand, EControllerHand::Right);
    EXPECT_FLOAT_EQ(Haptics[0].Intensity, 0.7f);
    EXPECT_FLOAT_EQ(Haptics[0].Duration, 0.25f);
    // The record holds a path name, so the test searches it for the object's name.
    EXPECT_NE(Haptics[0].EffectName.find("Buzz"), std::string::npos);
    EXPECT_NEAR(Haptics[0].WorldTime, 0.1f, 1e-4f);
    EXPECT_EQ(Haptics[1].Kind, FHapticRecord::ForceFeedback);
    EXPECT_FLOAT_EQ(Haptics[1].Intensity, 0.3f);
    EXPECT_FLOAT_EQ(Haptics[1].Duration, 0.1f);
    // The large motors were requested on both sides and the small ones on neither, which would
    // reveal swapped flags.
    EXPECT_TRUE(Haptics[1].bLeftLarge && Haptics[1].bRightLarge);
    EXPECT_FALSE(Haptics[1].bLeftSmall || Haptics[1].bRightSmall);
}

// Covers the mesh component in stages: first the animation instance, then sockets, then materials.
TEST_F(XRComponentTest, SkeletalMeshSocketsAnimInstanceAndMaterials)
{
    USkeletalMesh* Mesh = NewObject<USkeletalMesh>();
    FMeshSocket Socket;
    Socket.SocketName = "Grip";
    // The offset and the yaw are both non-zero, so an error in scaling or in rotation shows up in
    // the expected transform.
    Socket.RelativeLocation = FVector(10, 0, 0);
    Socket.RelativeRotation = FRotator(0, 90, 0);
    Mesh->Sockets.Add(Socket);
    UMaterial* AssetMaterial = NewObject<UMaterial>();
    Mesh->Materials.Add({FName("Skin"), AssetMaterial});

    USkeletalMeshComponent* Comp = NewObject<USkeletalMeshComponent>(Pawn);
    Comp->SetupAttachment(Pawn->Root);
    Comp->SetRelativeScale3D(FVector(2, 2, 2));
    Comp->RegisterComponent();

    // Without a mesh the class is remembered but no instance made.
    Comp->SetAnimInstanceClass(UTestAnimInstance::StaticClass());
    EXPECT_EQ(Comp->GetAnimInstance(), nullptr);
    // Setting the mesh creates the instance from the class remembered above.
    Comp->SetSkeletalMesh(Mesh);
    UTestAnimInstance* Anim = Cast<UTestAnimInstance>(Comp->GetAnimInstance());
    ASSERT_NE(Anim, nullptr);
    EXPECT_EQ(Anim->GetOuter(), Comp);
    EXPECT_EQ(Anim->Initialised, 1);
    Frame(3);
    // One update for each of the three frames.
    EXPECT_EQ(Anim->Updates, 3);
    Comp->SetAnimInstanceClass(UObject::StaticClass());   // not an animation class
    // An unsuitable class also drops the running instance, so the old animation does not go on.
    EXPECT_EQ(Comp->GetAnimInstance(), nullptr);

    // The pawn stands at (100, 0, 0) facing +Y; the mesh is scaled by 2.
    EXPECT_TRUE(Comp->DoesSocketExist("grip"));
    EXPECT_FALSE(Comp->DoesSocketExist("Nope"));
    // This local hides the fixture's World until the end of the test.
    const FTransform World = Comp->GetSocketTransform("Grip");
    // The offset of 10 is scaled to 20 and turned onto +Y, then added to the pawn's (100, 0, 0).
    ExpectVector(World.GetLocation(), FVector(100, 20, 0));
    // The pawn's yaw of 90 plus the socket's 90.
    EXPECT_NEAR(World.Rotator().Yaw, 180.0f, 1e-3f);
    // An unknown socket falls back to the component's own location.
    ExpectVector(Comp->GetSocketTransform("Nope").GetLocation(), FVector(100, 0, 0));

    EXPECT_EQ(Comp->GetMaterial(0), AssetMaterial);
    UMaterialInstanceDynamic* Dynamic = Comp->CreateDynamicMaterialInstance(0);
    ASSERT_NE(Dynamic, nullptr);
    EXPECT_EQ(Dynamic->Parent, AssetMaterial);
    // Creating the instance also puts it in the slot, so later parameter changes reach this
    // component's material.
    EXPECT_EQ(Comp->GetMaterial(0), Dynamic);
    EXPECT_EQ(Comp->CreateDynamicMaterialInstance(0), Dynamic);   // the slot already has one
    EXPECT_EQ(Comp->CreateDynamicMaterialInstance(1), nullptr);   // no material to instance
    Dynamic->SetScalarParameterValue("HeightScale", 0.35f);
    // The name differs only in case, so this replaces 0.35 and adds no second parameter.
    Dynamic->SetScalarParameterValue("heightscale", 1.0f);
    EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue("HeightScale"), 1.0f);
    // A parameter that was not set reads as zero here.
    EXPECT_FLOAT_EQ(Dynamic->K2_GetScalarParameterValue("Other"), 0.0f);
}
