/*
 * Runs the body of a trainee with two tracked hands. BeginPlay picks the tracking origin and
 * spawns the hands, input actions forward grabs to them, and Tick turns the sticks or the wrist
 * into a teleport facing. A teleport runs from press (aim) through release (check the destination,
 * fade out) to a timer that calls TeleportActor, which moves the pawn and fades back in. The flag
 * bIsTeleporting spans the time between release and arrival, so just one teleport runs at a time.
 */
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"

#include "VirtualReality/TP_MotionController.h"
#include "VirtualReality/VRPawnRig.h"
#include "Scene/SceneComponent.h"
#include "World/World.h"
#include "World/GameplayStatics.h"
#include "XR/CameraComponent.h"
#include "XR/InputComponent.h"
#include "XR/MotionControllerComponent.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(ATP_VirtualRealityPawn_Motion, LUMETRIX_VR_PACKAGE)

void ATP_VirtualRealityPawn_Motion::RegisterReflection(TClassBuilder<ATP_VirtualRealityPawn_Motion>& C)
{
    // The two flag sets mirror the UPROPERTY specifiers in the header: components and tuning
    // values are read-only, the training results are editable defaults that Blueprint may write. A
    // specifier changed there must be changed here too.
    constexpr auto Component = CPF_VisibleAnywhere | CPF_BlueprintReadOnly;
    constexpr auto Result = CPF_EditDefaultsOnly | CPF_BlueprintReadWrite;
    REFLECT_PROPERTY(C, RootScene, Component, EAccess::Private);
    REFLECT_PROPERTY(C, CameraBase, Component, EAccess::Private);
    REFLECT_PROPERTY(C, VRCamera, Component, EAccess::Private);
    REFLECT_PROPERTY(C, Score, Result, EAccess::Public);
    REFLECT_PROPERTY(C, Errors, Result, EAccess::Public);
    REFLECT_PROPERTY(C, isFinished, Result, EAccess::Public);
    REFLECT_PROPERTY(C, LeftController, Component, EAccess::Private);
    REFLECT_PROPERTY(C, RightController, Component, EAccess::Private);
    REFLECT_PROPERTY(C, FadeOutDuration, Component, EAccess::Private);
    REFLECT_PROPERTY(C, FadeInDuration, Component, EAccess::Private);
    REFLECT_PROPERTY(C, bIsTeleporting, Component, EAccess::Private);
    REFLECT_PROPERTY(C, TeleportFadeColor, Component, EAccess::Private);
    REFLECT_PROPERTY(C, ThumbDeadzone, Component, EAccess::Private);
    REFLECT_PROPERTY(C, bRightStickDown, Component, EAccess::Private);
    REFLECT_PROPERTY(C, bLeftStickDown, Component, EAccess::Private);
    REFLECT_PROPERTY(C, DefaultPlayerHeight, Component, EAccess::Private);
    REFLECT_PROPERTY(C, bUseControllerRollToRotate, Component, EAccess::Private);

    constexpr auto Plain = FUNC_Native | FUNC_Public | FUNC_Final;
    // The strings name the parameters in the order of the declaration, so a reordered signature
    // needs the same change here.
    REFLECT_FUNCTION(C, ExecuteTeleportation, {"MotionController"}, Plain);
    // ExecuteTeleportation binds its timer to this function by name, so the entry must stay
    // registered under exactly this name.
    REFLECT_FUNCTION(C, TeleportActor, {"MotionController"}, Plain);
    REFLECT_FUNCTION(C, GetRotationFromInput, {"UpAxis", "RightAxis", "MotionController"}, Plain);
    REFLECT_FUNCTION(C, GetScore, {}, Plain);
    REFLECT_FUNCTION(C, SetScore, {"i"}, Plain);
    REFLECT_FUNCTION(C, GetErrors, {}, Plain);
    REFLECT_FUNCTION(C, SetErrors, {"i"}, Plain);
    REFLECT_FUNCTION(C, SetisFinished, {"i"}, Plain);
}

ATP_VirtualRealityPawn_Motion::ATP_VirtualRealityPawn_Motion()
{
    PrimaryActorTick.bCanEverTick = true;
    // The three pointers are still null here. BeginPlay and SetCameraOffset dereference CameraBase
    // and VRCamera without a check, so the rig has to be built before either runs.
    FVRPawnRig::Build(*this, RootScene, CameraBase, VRCamera);
}

ATP_VirtualRealityPawn_Motion::~ATP_VirtualRealityPawn_Motion() = default;

void ATP_VirtualRealityPawn_Motion::BeginPlay()
{
    Super::BeginPlay();

    // A false result leaves the flag at its default, which means stick mode.
    if (FVRPawnRig::ChooseTrackingOrigin(*CameraBase, DefaultPlayerHeight))
    {
        // Controllers of such headsets have no sticks to speak of: the wrist turns the facing.
        bUseControllerRollToRotate = true;
    }

    // Either field may end up null when spawning fails, which is why each later use of a hand
    // tests it first.
    LeftController = SpawnHand(EControllerHand::Left);
    RightController = SpawnHand(EControllerHand::Right);
}

// Spawns in two stages, so that Side is set between creating the hand and finishing it, then hangs
// the hand on the VR origin. Returns null without a world or when the spawn fails.
ATP_MotionController* ATP_VirtualRealityPawn_Motion::SpawnHand(EControllerHand Side)
{
    UWorld* World = GetWorld();
    if (!World)
    {
        return nullptr;
    }
    // Both hands start at the same identity transform, so AlwaysSpawn keeps a collision at that
    // spot from refusing or shifting one. The pawn is passed as owner.
    ATP_MotionController* NewHand = World->SpawnActorDeferred<ATP_MotionController>(
        ATP_MotionController::StaticClass(), FTransform::Identity, this, nullptr,
        ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
    if (!NewHand)
    {
        return nullptr;
    }
    // The side must be known before construction finishes: the hand picks its tracking source there.
    NewHand->Hand = Side;
    UGameplayStatics::FinishSpawningActor(NewHand, FTransform::Identity);
    // The parent is the VR origin and not the camera, so turning the head does not drag the hands
    // along. Location and rotation snap to the origin, while the world scale is kept.
    NewHand->AttachToComponent(CameraBase, FAttachmentTransformRules(EAttachmentRule::SnapToTarget,
        EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false));
    return NewHand;
}

void ATP_VirtualRealityPawn_Motion::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);

    // Named once: the sticks are read every frame.
    static const FName LeftXAxis(TEXT("MotionControllerThumbLeft_X"));
    static const FName LeftYAxis(TEXT("MotionControllerThumbLeft_Y"));
    static const FName RightXAxis(TEXT("MotionControllerThumbRight_X"));
    static const FName RightYAxis(TEXT("MotionControllerThumbRight_Y"));
    const float LeftX = FVRPawnRig::Axis(*this, LeftXAxis);
    const float LeftY = FVRPawnRig::Axis(*this, LeftYAxis);
    const float RightX = FVRPawnRig::Axis(*this, RightXAxis);
    const float RightY = FVRPawnRig::Axis(*this, RightYAxis);

    // The teleporter normally stays on until TeleportActor switches it off, so the facing can
    // still be turned during the fade-out.
    if (LeftController && LeftController->IsTeleporterActive())
    {
        // Y goes first because it is the forward part: a stick pushed up means straight ahead of
        // the pawn.
        LeftController->TeleportRotation = GetRotationFromInput(LeftY, LeftX, LeftController);
    }
    if (RightController && RightController->IsTeleporterActive())
    {
        RightController->TeleportRotation = GetRotationFromInput(RightY, RightX, RightController);
    }
}

void ATP_VirtualRealityPawn_Motion::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    check(PlayerInputComponent);
    Super::SetupPlayerInputComponent(PlayerInputComponent);

    // Handlers are bound by action name, and the names must match the project's input mappings.
    // Grab and teleport need both press and release, since each starts on one and ends on the
    // other.
    PlayerInputComponent->BindAction(TEXT("ResetVR"), IE_Pressed, this, &ThisClass::OnResetVR);
    PlayerInputComponent->BindAction(TEXT("GrabLeft"), IE_Pressed, this, &ThisClass::OnGrabLeftPressed);
    PlayerInputComponent->BindAction(TEXT("GrabLeft"), IE_Released, this, &ThisClass::OnGrabLeftReleased);
    PlayerInputComponent->BindAction(TEXT("GrabRight"), IE_Pressed, this, &ThisClass::OnGrabRightPressed);
    PlayerInputComponent->BindAction(TEXT("GrabRight"), IE_Released, this, &ThisClass::OnGrabRightReleased);
    PlayerInputComponent->BindAction(TEXT("TeleportLeft"), IE_Pressed, this, &ThisClass::OnTeleportLeftPressed);
    PlayerInputComponent->BindAction(TEXT("TeleportLeft"), IE_Released, this, &ThisClass::OnTeleportLeftReleased);
    PlayerInputComponent->BindAction(TEXT("TeleportRight"), IE_Pressed, this, &ThisClass::OnTeleportRightPressed);
    PlayerInputComponent->BindAction(TEXT("TeleportRight"), IE_Released, this, &ThisClass::OnTeleportRightReleased);

    // Sticks are polled in Tick, so they need no handler.
    PlayerInputComponent->BindAxis(TEXT("MotionControllerThumbLeft_Y"));
    // The names must be the four that Tick reads. In Unreal an axis that was never bound reads as
    // zero, which would look like a stick at rest.
    PlayerInputComponent->BindAxis(TEXT("MotionControllerThumbLeft_X"));
    PlayerInputComponent->BindAxis(TEXT("MotionControllerThumbRight_Y"));
    PlayerInputComponent->BindAxis(TEXT("MotionControllerThumbRight_X"));
}

// Gives the facing for the teleport as a world rotation, relative to the pawn's present yaw. Wrist
// mode ignores both axes, and stick mode ignores the controller.
FRotator ATP_VirtualRealityPawn_Motion::GetRotationFromInput(float UpAxis, float RightAxis, ATP_MotionController* MotionController)
{
    const FRotator PawnRotation = GetActorRotation();

    if (bUseControllerRollToRotate)
    {
        // Without thumbsticks the facing follows how far the wrist has rolled since the
        // teleporter came on, amplified so a comfortable twist covers a full turn.
        float Roll = 0.0f;
        if (MotionController && MotionController->GetMotionController())
        {
            // The reference carries rotation alone. Its zero location does no harm, because just
            // the roll of the relative transform is read.
            const FTransform Reference(MotionController->GetInitialControllerRotation(), FVector::ZeroVector, FVector::OneVector);
            const FTransform Relative = MotionController->GetMotionController()->GetComponentTransform().GetRelativeTransform(Reference);
            Roll = Relative.Rotator().Roll;
        }
        // With a pawn yaw of 90, a roll of 30 gives 180 and a roll of -30 gives 0, so 60 degrees
        // each way cover the circle. The yaw is not wrapped: 170 with a roll of 40 gives 290.
        // Without a controller the roll stays 0 and the pawn's yaw is kept.
        return FRotator(0.0f, PawnRotation.Yaw + 3.0f * Roll, 0.0f);
    }

    // The dead zone compares the sum of both deflections, not the stick's length. With 0.7, (0.4,
    // 0.2) sums to 0.6 and keeps the pawn's rotation, while (0.5, 0.3) sums to 0.8 and steers.
    if (FMath::Abs(UpAxis) + FMath::Abs(RightAxis) < ThumbDeadzone)
    {
        return PawnRotation;
    }
    const FVector StickDirection = FVector(UpAxis, RightAxis, 0.0f).GetSafeNormal(0.0001f);
    // Using the yaw alone keeps the direction level. For a pawn at yaw 90, a stick pushed right
    // (0, 1) becomes (-1, 0, 0), which is a facing of 180.
    const FVector WorldDirection = FRotator(0.0f, PawnRotation.Yaw, 0.0f).RotateVector(StickDirection);
    return WorldDirection.Rotation();
}

void ATP_VirtualRealityPawn_Motion::ExecuteTeleportation(ATP_MotionController* MotionController)
{
    // A request that comes during a running teleport is dropped, so it can neither restart the
    // fade nor replace the destination.
    if (bIsTeleporting || !MotionController)
    {
        return;
    }
    if (!MotionController->IsValidTeleportDestination())
    {
        // An unusable destination ends the aiming without a fade, and bIsTeleporting stays false,
        // so the next press can aim again.
        MotionController->DisableTeleporter();
        return;
    }

    bIsTeleporting = true;
    FVRPawnRig::Fade(this, 0.0f, 1.0f, FadeOutDuration, TeleportFadeColor, true);

    // The move happens once the screen is dark, so the trainee never sees the jump.
    FTimerDelegate MoveDelegate;
    // The hand travels as the delegate's payload, and TeleportActor receives it when the timer
    // fires.
    MoveDelegate.BindUFunction(this, FName(TEXT("TeleportActor")), MotionController);
    // Fires once, after the same duration as the fade. FadeOutDuration must stay above zero: in
    // Unreal a rate of zero sets no timer, so TeleportActor would not run and bIsTeleporting would
    // stay true.
    GetWorldTimerManager().SetTimer(TeleportTimerHandle, MoveDelegate, FadeOutDuration, false);
}

void ATP_VirtualRealityPawn_Motion::TeleportActor(ATP_MotionController* MotionController)
{
    // The hand arrives null when it was destroyed during the fade-out: there is no destination
    // then, but the screen must still come back and the next teleport must be possible.
    if (MotionController)
    {
        // Facing and cylinder location are read after this call, so switching the teleporter off
        // must leave both values intact.
        MotionController->DisableTeleporter();

        // Put the head, not the pawn origin, over the destination.
        const FRotator Facing = MotionController->GetTeleportRotation();
        // The offset is turned into the new facing before it is subtracted. With an offset of (30,
        // 0, 0), a facing of 90 and a target of (500, 200, 0), it becomes (0, 30, 0), the pawn
        // goes to (500, 170, 0) and the head ends over the target.
        const FVector HeadOffset = Facing.RotateVector(FVRPawnRig::HeadOffset());
        if (const UStaticMeshComponent* Cylinder = MotionController->GetTeleportCylinder())
        {
            // The two false values ask for a real move with the collision check on. The engine may
            // refuse such a move; the fade-in below runs either way.
            TeleportTo(Cylinder->GetComponentLocation() - HeadOffset, Facing, false, false);
        }
    }

    FVRPawnRig::Fade(this, 1.0f, 0.0f, FadeInDuration, TeleportFadeColor, false);
    bIsTeleporting = false;
    // This function is public, so it can also be called directly. Clearing the timer then cancels
    // a move that is still pending.
    GetWorldTimerManager().ClearTimer(TeleportTimerHandle);
}

// Sets the offset and does not add to it: two calls with 10 leave the camera at 10, with Y and Z
// at zero.
void ATP_VirtualRealityPawn_Motion::SetCameraOffset(float X)
{
    VRCamera->SetRelativeLocation(FVector(X, 0.0f, 0.0f));
}

void ATP_VirtualRealityPawn_Motion::OnResetVR()
{
    FVRPawnRig::ResetHeadset();
}

void ATP_VirtualRealityPawn_Motion::OnGrabLeftPressed()
{
    if (LeftController)
    {
        LeftController->GrabActor();
    }
}

void ATP_VirtualRealityPawn_Motion::OnGrabLeftReleased()
{
    if (LeftController)
    {
        LeftController->ReleaseActor();
    }
}

void ATP_VirtualRealityPawn_Motion::OnGrabRightPressed()
{
    if (RightController)
    {
        RightController->GrabActor();
    }
}

void ATP_VirtualRealityPawn_Motion::OnGrabRightReleased()
{
    if (RightController)
    {
        RightController->ReleaseActor();
    }
}

void ATP_VirtualRealityPawn_Motion::OnTeleportLeftPressed()
{
    AimWith(LeftController, RightController);
}

void ATP_VirtualRealityPawn_Motion::OnTeleportLeftReleased()
{
    TeleportWith(LeftController);
}

void ATP_VirtualRealityPawn_Motion::OnTeleportRightPressed()
{
    AimWith(RightController, LeftController);
}

void ATP_VirtualRealityPawn_Motion::OnTeleportRightReleased()
{
    TeleportWith(RightController);
}

// If left is aiming and right is pressed, left goes dark; releasing left then does nothing, and
// releasing right teleports. A null Hand still switches the other one off.
void ATP_VirtualRealityPawn_Motion::AimWith(ATP_MotionController* Hand, ATP_MotionController* Other)
{
    // One teleporter at a time: the hand that asks last takes over.
    if (Hand)
    {
        Hand->ActivateTeleporter();
    }
    if (Other)
    {
        Other->DisableTeleporter();
    }
}

// Checks just that the hand is still aiming. Whether the destination is usable and whether a
// teleport is already running is decided in ExecuteTeleportation.
void ATP_VirtualRealityPawn_Motion::TeleportWith(ATP_MotionController* Hand)
{
    // A release whose teleporter another hand has taken over belongs to no teleport.
    if (Hand && Hand->IsTeleporterActive())
    {
        ExecuteTeleportation(Hand);
    }
}
