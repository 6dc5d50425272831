/*
 * Runs a pawn that teleports by head aim. Each frame Tick throws a path from just below the line
 * of sight, projects its hit onto the nav mesh and moves a pin there. Pressing the teleport action
 * freezes that spot, and while it is held the stick or the gaze turns the facing. Releasing it
 * fades the view out and starts a timer, whose callback makes the jump and fades back in. The
 * input handlers rely on what the last Tick found, and bLocationPinned decides whether Tick moves
 * the pin or turns the facing.
 */
#include "VirtualReality/TP_VirtualRealityPawn_GamePad.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/Material.h"
#include "Assets/MaterialInstanceDynamic.h"
#include "Assets/StaticMesh.h"
#include "Math/KismetMathLibrary.h"
#include "Navigation/NavigationSystem.h"
#include "Scene/SceneComponent.h"
#include "World/World.h"
#include "World/GameplayStatics.h"
#include "Physics/StaticMeshComponent.h"
#include "Physics/PredictProjectilePath.h"
#include "Scene/ArrowComponent.h"
#include "VirtualReality/VRPawnRig.h"
#include "XR/CameraComponent.h"
#include "XR/HeadMountedDisplayFunctionLibrary.h"
#include "XR/InputComponent.h"

IMPLEMENT_CLASS(ATP_VirtualRealityPawn_GamePad, LUMETRIX_VR_PACKAGE)

void ATP_VirtualRealityPawn_GamePad::RegisterReflection(TClassBuilder<ATP_VirtualRealityPawn_GamePad>& C)
{
    constexpr auto Visible = CPF_VisibleAnywhere | CPF_BlueprintReadOnly;
    REFLECT_PROPERTY(C, RootScene, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, CameraBase, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, VRCamera, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, TraceDirection, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, TeleportPin, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, Ring, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, Arrow, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, PinnedLocation, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, bLocationFound, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, bLocationPinned, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, PinnedRotation, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, RotationLengthThreshold, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, CurrentLookAtLocation, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, bCurrentLocationValid, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, FadeOutDuration, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, FadeInDuration, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, TeleportFadeColor, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, DefaultPlayerHeight, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, RingGlowMatInst, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, bUseGamepad, Visible, EAccess::Private);

    constexpr auto Callable = FUNC_Native | FUNC_Public | FUNC_Final | FUNC_BlueprintCallable;
    constexpr auto Pure = Callable | FUNC_BlueprintPure;
    REFLECT_FUNCTION(C, GetTeleportDestination, {"MyLocation", "HitNormal"}, Pure);
    REFLECT_FUNCTION(C, GetThumbstickFacingDirection, {}, Pure);
    REFLECT_FUNCTION(C, ShouldUpdateFacingDirection, {}, Pure);
    REFLECT_FUNCTION(C, UpdateTeleportDirection, {}, Callable);
    // TeleportActor leaves out the Blueprint flags because it is the timer's callback, the last
    // step of a release.
    REFLECT_FUNCTION(C, TeleportActor, {}, FUNC_Native | FUNC_Public | FUNC_Final);
}

namespace
{
// The pin's meshes are purely visual: no collision, no overlap traffic.
void MakeMarker(UStaticMeshComponent* Mesh, UStaticMesh* MeshAsset, UMaterialInterface* Material)
{
    Mesh->SetGenerateOverlapEvents(false);
    Mesh->SetCollisionProfileName(TEXT("NoCollision"));
    // Without a mesh the material is skipped too, and the component stays empty.
    if (MeshAsset)
    {
        Mesh->SetStaticMesh(MeshAsset);
        if (Material)
        {
            Mesh->SetMaterial(0, Material);
        }
    }
}
} // namespace

ATP_VirtualRealityPawn_GamePad::ATP_VirtualRealityPawn_GamePad()
{
    PrimaryActorTick.bCanEverTick = true;

    static ConstructorHelpers::FObjectFinder<UStaticMesh> CylinderMesh(TEXT("StaticMesh'/Engine/BasicShapes/Cylinder.Cylinder'"));
    static ConstructorHelpers::FObjectFinder<UMaterialInterface> PreviewMaterial(TEXT("MaterialInstanceConstant'/Game/VirtualReality/Materials/MI_TeleportCylinderPreview.MI_TeleportCylinderPreview'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> FatCylinderMesh(TEXT("StaticMesh'/Game/VirtualReality/Meshes/SM_FatCylinder.SM_FatCylinder'"));
    static ConstructorHelpers::FObjectFinder<UMaterialInterface> EndpointMaterial(TEXT("Material'/Game/VirtualReality/Materials/M_ArcEndpoint.M_ArcEndpoint'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> BeaconMesh(TEXT("StaticMesh'/Game/VirtualReality/Meshes/BeaconDirection.BeaconDirection'"));

    // Must run before the rest of the constructor: it supplies RootScene and VRCamera, which the
    // components below attach to.
    FVRPawnRig::Build(*this, RootScene, CameraBase, VRCamera);
    VRCamera->SetFieldOfView(10.0f);

    // Aims a little below the line of sight, where a standing trainee looks for the floor.
    TraceDirection = CreateDefaultSubobject<UArrowComponent>(TEXT("TraceDirection"));
    TraceDirection->SetupAttachment(VRCamera);
    TraceDirection->SetRelativeRotation(FRotator(-10.0f, 0.0f, 0.0f));

    // The pin lives in world space so it stays put while the pawn's origin moves.
    TeleportPin = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("TeleportPin"));
    TeleportPin->SetupAttachment(RootScene);
    // Location and rotation are absolute, while scale stays relative to the root.
    TeleportPin->SetAbsolute(true, true, false);
    TeleportPin->SetRelativeScale3D(FVector(0.75f, 0.75f, 1.0f));
    MakeMarker(TeleportPin, CylinderMesh.Object, PreviewMaterial.Object);

    Ring = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Ring"));
    Ring->SetupAttachment(TeleportPin);
    // This scale multiplies with the pin's: 0.75 * 0.5 gives 0.375 across, and 1.0 * 0.15 gives
    // 0.15 in height, for an unscaled root.
    Ring->SetRelativeScale3D(FVector(0.5f, 0.5f, 0.15f));
    MakeMarker(Ring, FatCylinderMesh.Object, EndpointMaterial.Object);

    Arrow = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Arrow"));
    Arrow->SetupAttachment(TeleportPin);
    MakeMarker(Arrow, BeaconMesh.Object, EndpointMaterial.Object);
}

ATP_VirtualRealityPawn_GamePad::~ATP_VirtualRealityPawn_GamePad() = default;

void ATP_VirtualRealityPawn_GamePad::BeginPlay()
{
    Super::BeginPlay();
    FVRPawnRig::ChooseTrackingOrigin(*CameraBase, DefaultPlayerHeight);

    // Null when the pin has no material: the glow step is then skipped.
    RingGlowMatInst = TeleportPin->CreateDynamicMaterialInstance(0);
}

void ATP_VirtualRealityPawn_GamePad::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    check(PlayerInputComponent);
    Super::SetupPlayerInputComponent(PlayerInputComponent);

    PlayerInputComponent->BindAction(TEXT("ResetVR"), IE_Pressed, this, &ThisClass::OnResetVR);
    PlayerInputComponent->BindAction(TEXT("HMDTeleport"), IE_Pressed, this, &ThisClass::OnHMDTeleportPressed);
    PlayerInputComponent->BindAction(TEXT("HMDTeleport"), IE_Released, this, &ThisClass::OnHMDTeleportReleased);
    // The axes are bound without a handler and are polled through FVRPawnRig::Axis, so these names
    // must match the ones passed there.
    PlayerInputComponent->BindAxis(TEXT("TeleportDirectionUp"));
    PlayerInputComponent->BindAxis(TEXT("TeleportDirectionRight"));
}

// Works in two steps, a collision trace and then a nav mesh projection, and fails if either does.
// The outputs are written only on success, so on a miss Tick's CurrentLookAtLocation keeps the
// last good spot.
bool ATP_VirtualRealityPawn_GamePad::GetTeleportDestination(FVector& MyLocation, FVector& HitNormal)
{
    FPredictProjectilePathParams Params;
    Params.StartLocation = TraceDirection->GetComponentLocation();
    // The high speed makes the path nearly straight. From 170 units up with a level head, the 10
    // degree tilt gives about 9848 forward and 1736 down, so it lands roughly 940 units ahead.
    Params.LaunchVelocity = TraceDirection->GetForwardVector() * 10000.0f;
    Params.bTraceWithCollision = true;
    Params.ProjectileRadius = 0.0f;
    // Two seconds at 20 steps per second is 40 steps of 0.05 s, each covering about 500 units at
    // launch speed.
    Params.MaxSimTime = 2.0f;
    Params.SimFrequency = 20.0f;
    // Only world-static objects stop the path, so movable things do not catch the aim.
    Params.ObjectTypes.Add(UEngineTypes::ConvertToObjectType(ECC_WorldStatic));
    Params.bTraceComplex = false;
    Params.DrawDebugType = EDrawDebugTrace::None;

    FPredictProjectilePathResult Path;
    if (!UGameplayStatics::PredictProjectilePath(this, Params, Path))
    {
        return false;
    }

    UNavigationSystemV1* NavSystem = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
    // Without a navigation system NavData is null too, so the test below ends before NavSystem is
    // used.
    const ANavigationData* NavData = NavSystem ? NavSystem->GetDefaultNavDataInstance(FNavigationSystem::DontCreate) : nullptr;
    FNavLocation Projected;
    // The extent reaches 100 units each way on each axis: a hit 80 units above the nav mesh can
    // still snap down to it, one 150 above cannot.
    if (!NavData || !NavSystem->ProjectPointToNavigation(Path.HitResult.Location, Projected, FVector(100.0f, 100.0f, 100.0f), NavData))
    {
        return false;
    }

    MyLocation = Projected.Location;
    // The normal belongs to the surface that was hit, while the location is the projected nav mesh
    // point.
    HitNormal = Path.HitResult.ImpactNormal;
    return true;
}

// Tells whether the player is choosing a new facing; it decides both whether the arrow shows and
// whether the jump turns the pawn. By gaze, the look point must be further from the pin than the
// threshold: with a threshold of 100, looking 50 units away keeps the current facing. By gamepad,
// a non-zero value on either axis is enough.
bool ATP_VirtualRealityPawn_GamePad::ShouldUpdateFacingDirection()
{
    if (!bUseGamepad)
    {
        return FVector::Dist(CurrentLookAtLocation, PinnedLocation) > RotationLengthThreshold;
    }
    return FVRPawnRig::Axis(*this, TEXT("TeleportDirectionUp")) != 0.0f || FVRPawnRig::Axis(*this, TEXT("TeleportDirectionRight")) != 0.0f;
}

// Turns the stick into a horizontal world direction. With the pin at yaw 90 from the head, a stick
// pushed fully right is (0, 400, 0) before the turn and (-400, 0, 0) after it, which is yaw 180. A
// centred stick gives a zero vector.
FVector ATP_VirtualRealityPawn_GamePad::GetThumbstickFacingDirection()
{
    const float Up = FVRPawnRig::Axis(*this, TEXT("TeleportDirectionUp"));
    const float Right = FVRPawnRig::Axis(*this, TEXT("TeleportDirectionRight"));
    // The stick is read relative to the line of sight from the head to the pin.
    const float SightYaw = (PinnedLocation - VRCamera->GetComponentLocation()).Rotation().Yaw;
    const FVector Stick = FVector(Up, Right, 0.0f).GetSafeNormal(0.0001f) * 400.0f;
    return FRotator(0.0f, SightYaw, 0.0f).RotateVector(Stick);
}

void ATP_VirtualRealityPawn_GamePad::UpdateTeleportDirection()
{
    if (bUseGamepad)
    {
        PinnedRotation = GetThumbstickFacingDirection().Rotation();
    }
    else
    {
        // The facing runs from the pin to the point now looked at, with height dropped: a pin at
        // (100, 0, 0) and a look point at (100, 200, 30) give yaw 90. If the two points coincide,
        // the normal is zero and so is the yaw.
        const FVector Gaze = (CurrentLookAtLocation - PinnedLocation).GetSafeNormal(0.0001f);
        PinnedRotation = FRotator(0.0f, Gaze.Rotation().Yaw, 0.0f);
    }
}

void ATP_VirtualRealityPawn_GamePad::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);

    FVector HitNormal;
    // Comes first because the gaze facing below is worked out from this frame's look point, which
    // keeps moving while the pin stands still.
    bCurrentLocationValid = GetTeleportDestination(CurrentLookAtLocation, HitNormal);

    if (bLocationPinned)
    {
        UpdateTeleportDirection();
    }
    else
    {
        TeleportPin->SetWorldLocation(CurrentLookAtLocation, false, nullptr, ETeleportType::TeleportPhysics);
        // Visibility is passed on to the ring and the arrow as well, so the arrow's own visibility
        // has to be set after this.
        TeleportPin->SetVisibility(bCurrentLocationValid, true);
    }

    Arrow->SetVisibility(bLocationPinned && ShouldUpdateFacingDirection(), false);

    // The glow stands taller while the spot is pinned, as a sign that the press was taken.
    if (RingGlowMatInst)
    {
        RingGlowMatInst->SetScalarParameterValue(FName(TEXT("HeightScale")), bLocationPinned ? 1.0f : 0.35f);
    }

    FRotator HeadRotation;
    FVector HeadPosition;
    UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(HeadRotation, HeadPosition);
    // Only yaw is kept, so nodding or tilting the head does not tip the arrow. In gamepad mode a
    // head yaw of 30 and a pinned facing of 90 point the arrow at 120; by gaze the pinned facing
    // is used alone.
    const FRotator HeadYaw(0.0f, HeadRotation.Yaw, 0.0f);
    // Head yaw first, then the pinned facing.
    const FRotator ArrowRotation = bUseGamepad ? UKismetMathLibrary::ComposeRotators(HeadYaw, PinnedRotation) : PinnedRotation;
    Arrow->SetWorldRotation(ArrowRotation);
}

void ATP_VirtualRealityPawn_GamePad::OnResetVR()
{
    FVRPawnRig::ResetHeadset();
}

// Uses the validity and location from the last Tick. A press without a valid spot pins nothing,
// and the matching release then does nothing either.
void ATP_VirtualRealityPawn_GamePad::OnHMDTeleportPressed()
{
    if (bCurrentLocationValid)
    {
        bLocationFound = true;
        PinnedLocation = CurrentLookAtLocation;
        bLocationPinned = true;
    }
}

void ATP_VirtualRealityPawn_GamePad::OnHMDTeleportReleased()
{
    if (!bLocationPinned)
    {
        return;
    }
    // Unpinning stops Tick from updating PinnedRotation, so the chosen facing holds through the
    // fade while the pin goes back to following the gaze.
    bLocationPinned = false;
    if (bLocationFound)
    {
        FVRPawnRig::Fade(this, 0.0f, 1.0f, FadeOutDuration, TeleportFadeColor, true);
        // The delay equals the fade-out time, so the jump comes as the fade completes. The timer
        // fires once.
        GetWorldTimerManager().SetTimer(TeleportTimerHandle, this, &ThisClass::TeleportActor, FadeOutDuration, false);
    }
}

// Subtracts the head offset, turned by the new facing, from the pin. With an offset of (50, 0, 0),
// a facing of yaw 90 and a pin at (1000, 1000, 0), the turned offset is (0, 50, 0) and the pawn
// origin goes to (1000, 950, 0).
void ATP_VirtualRealityPawn_GamePad::TeleportActor()
{
    // The stick is read again now: letting go during the fade keeps the current facing.
    const FRotator Facing = ShouldUpdateFacingDirection() ? PinnedRotation : GetActorRotation();
    // Put the head, not the pawn origin, over the pin.
    TeleportTo(PinnedLocation - Facing.RotateVector(FVRPawnRig::HeadOffset()), Facing, false, false);

    // Fades back in only after the move, so the change of place stays behind the fade.
    FVRPawnRig::Fade(this, 1.0f, 0.0f, FadeInDuration, TeleportFadeColor, false);
    GetWorldTimerManager().ClearTimer(TeleportTimerHandle);
}
