/*
 * Runs one tracked hand: it grabs and releases props, poses the hand mesh, and aims the teleport
 * arc. Input calls change the state (bWantsToGrip, AttachedActor, bIsTeleporterActive), and Tick
 * turns that state into what is seen. While aiming, each tick clears the old arc, traces a new
 * one, moves the marker and draws the beam. GetTeleportDestination reads the marker's position, so
 * it gives a useful answer only after a tick that found a valid destination. Props are reached
 * through ITP_InteractionInterface and find the hand again as the owner of the motion controller.
 */
#include "VirtualReality/TP_MotionController.h"

#include "Animation/AnimInstance.h"
#include "Assets/ConstructorHelpers.h"
#include "Assets/HapticFeedbackEffect.h"
#include "Assets/Material.h"
#include "Assets/SkeletalMesh.h"
#include "Assets/StaticMesh.h"
#include "Math/KismetMathLibrary.h"
#include "Navigation/NavigationSystem.h"
#include "Physics/KismetSystemLibrary.h"
#include "Physics/MinimumAreaRectangle.h"
#include "Physics/OverlapHandler.h"
#include "Physics/PredictProjectilePath.h"
#include "Physics/SphereComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "Scene/ArrowComponent.h"
#include "Scene/SkeletalMeshComponent.h"
#include "Scene/SplineComponent.h"
#include "Scene/SplineMeshComponent.h"
#include "VirtualReality/GX_StaticActor.h"
#include "VirtualReality/TP_HandAnimInstance.h"
#include "VirtualReality/TP_InteractionInterface.h"
#include "World/GameplayStatics.h"
#include "World/PlayerController.h"
#include "World/World.h"
#include "XR/HeadMountedDisplayFunctionLibrary.h"
#include "XR/MotionControllerComponent.h"
#include "XR/SteamVRChaperoneComponent.h"

IMPLEMENT_CLASS(ATP_MotionController, LUMETRIX_VR_PACKAGE)
void ATP_MotionController::RegisterReflection(TClassBuilder<ATP_MotionController>& C)
{
    // Blueprints may read these component pointers but not replace them; the values under Defaults
    // they may also write.
    constexpr uint64 Visible = CPF_VisibleAnywhere | CPF_BlueprintReadOnly;
    constexpr uint64 Defaults = CPF_EditDefaultsOnly | CPF_BlueprintReadWrite;
    REFLECT_PROPERTY(C, RootScene, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, MotionController, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, HandMesh, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, ArcDirection, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, ArcSpline, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, ArcEndPoint, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, TeleportCylinder, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, Ring, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, Arrow, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, RoomScaleMesh, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, SteamVRChaperone, Visible, EAccess::Private);
    REFLECT_PROPERTY(C, CurrentGripState, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, AttachedActor, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, bIsTeleporterActive, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, SplineMeshes, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, bLastFrameValidDestination, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, bIsRoomScale, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, TeleportDestination, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, bIsValidTeleportDestination, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, bWantsToGrip, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, TeleportRotation, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, TeleportLaunchVelocity, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, InitialControllerRotation, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, VRHapticEffect, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, BeamMesh, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, BeamMaterial, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, GloveMaterial, Defaults, EAccess::Private);
    REFLECT_PROPERTY(C, GrabShpere, Visible, EAccess::Public);
    REFLECT_PROPERTY(C, Hand, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);

    constexpr uint32 Callable = FUNC_Public | FUNC_Final | FUNC_BlueprintCallable;
    REFLECT_FUNCTION(C, GrabActor, {}, Callable);
    REFLECT_FUNCTION(C, ReleaseActor, {}, Callable);
    REFLECT_FUNCTION(C, GetActorNearHand, {}, Callable | FUNC_BlueprintPure);
    REFLECT_FUNCTION(C, GetIsGrabActor, {}, Callable);
    REFLECT_FUNCTION(C, UpdateHandAnimation, {}, Callable);
    REFLECT_FUNCTION(C, RumbleController, {"Intensity"}, Callable);
    REFLECT_OVERLAP_HANDLER(C, OnComponentBeginOverlap);
    REFLECT_FUNCTION(C, ActivateTeleporter, {}, Callable);
    REFLECT_FUNCTION(C, DisableTeleporter, {}, Callable);
    REFLECT_FUNCTION(C, ClearArc, {}, Callable);
    REFLECT_FUNCTION(C, TraceTeleportDestination, {"TracePoints", "NavMeshLocation", "TraceLocation"},
               Callable);
    REFLECT_FUNCTION(C, UpdateArcSpline, {"FoundValidLocation", "SplinePoints"}, Callable);
    REFLECT_FUNCTION(C, UpdateArcEndPoint, {"ValidLocationFound", "NewLocation"}, Callable);
    REFLECT_FUNCTION(C, GetTeleportDestination, {"MyLocation", "MyRotation"},
               Callable | FUNC_BlueprintPure);
    REFLECT_FUNCTION(C, SetupRoomScaleOutline, {}, Callable);
    REFLECT_FUNCTION(C, UpdateRoomScaleOutline, {}, Callable);
}

namespace
{
// The teleport marker parts are only drawn: they collide with nothing and send no overlaps.
void MakeMarker(UStaticMeshComponent* Part, UStaticMesh* Mesh, UMaterialInterface* Material)
{
    Part->SetGenerateOverlapEvents(false);
    Part->SetCollisionProfileName("NoCollision");
    // A mesh that was not found leaves the part empty but still without collision.
    if (Mesh)
    {
        Part->SetStaticMesh(Mesh);
        Part->SetMaterial(0, Material);
    }
}

// "MySpline <i>", unless a live object of the hand already has that name (the arc drawn twice in
// one frame without clearing it): then the engine names the segment.
FName SegmentName(UObject* Hand, int32 Index)
{
    // Each index is named once: the arc is rebuilt every frame while aiming.
    static TArray<FName> Names;
    // The list's length is both the next index and the number in the name. With two names stored,
    // asking for index 3 adds "MySpline 2" and "MySpline 3".
    while (Names.Num() <= Index)
    {
        Names.Add(FName(FString::Printf(TEXT("MySpline %d"), Names.Num())));
    }
    const FName Name = Names[Index];
    const UObject* Existing = StaticFindObjectFast(nullptr, Hand, Name);
    // Segments that ClearArc has destroyed are pending kill and do not count as taken, so in the
    // normal redraw the same names come round again.
    return Existing && !Existing->IsPendingKill() ? NAME_None : Name;
}
} // namespace

ATP_MotionController::ATP_MotionController()
{
    PrimaryActorTick.bCanEverTick = true;

    // A plain scene root stays put while tracking moves the motion controller beneath it.
    RootScene = CreateDefaultSubobject<USceneComponent>(TEXT("RootScene"));
    SetRootComponent(RootScene);

    MotionController = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("MotionContoller"));
    MotionController->SetupAttachment(RootScene);
    MotionController->SetRelativeLocation(FVector::ZeroVector);
    MotionController->SetCollisionProfileName("BlockAll");

    HandMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("HandMesh"));
    // The hand mesh must stay the first child of the motion controller. ReleaseActor and the
    // props' pickup find it as child 0, so another component attached ahead of it would receive
    // the props instead.
    HandMesh->SetupAttachment(MotionController);
    HandMesh->SetRelativeLocation(FVector(-12.8f, -0.03f, -1.8f));
    // The arguments are pitch, yaw and roll, so this is a roll of 90 degrees.
    HandMesh->SetRelativeRotation(FRotator(0.0f, 0.0f, 90.0f));
    HandMesh->SetRelativeScale3D(FVector(HandScale, HandScale, HandScale));
    HandMesh->SetCollisionProfileName("NoCollision");
    HandMesh->SetCastShadow(false);
    // Static finders look an asset up once, when the first hand is constructed, and later hands
    // reuse the result. Both hands use this right-hand mesh; BeginPlay mirrors it for the left.
    static ConstructorHelpers::FObjectFinder<USkeletalMesh> HandMeshAsset(
        TEXT("SkeletalMesh'/Game/VirtualReality/VR_Hands/Meshes/StylizedManHand_Right.StylizedManHand_Right'"));
    if (HandMeshAsset.Succeeded())
    {
        HandMesh->SetSkeletalMesh(HandMeshAsset.Object);
        HandMesh->SetAnimationMode(EAnimationMode::AnimationBlueprint);
        static ConstructorHelpers::FClassFinder<UAnimInstance> HandAnimClass(
            TEXT("Class'/Game/VirtualReality/Mannequin/Animations/RightHand_AnimBP.RightHand_AnimBP_C'"));
        if (HandAnimClass.Succeeded())
        {
            HandMesh->SetAnimInstanceClass(HandAnimClass.Class);
        }
    }

    // Its location and forward vector are the start and direction of the teleport trace, so the
    // aim follows the hand mesh.
    ArcDirection = CreateDefaultSubobject<UArrowComponent>(TEXT("ArcDirection"));
    ArcDirection->SetupAttachment(HandMesh);
    ArcDirection->SetRelativeLocation(FVector(14.175764f, 0.859525f, -4.318897f));
    ArcDirection->ArrowSize = 0.2f;

    ArcSpline = CreateDefaultSubobject<USplineComponent>(TEXT("ArcSpline"));
    ArcSpline->SetupAttachment(HandMesh);
    ArcSpline->SetRelativeLocation(FVector(12.532683f, -1.756977f, 2.553327f));

    GrabShpere = CreateDefaultSubobject<USphereComponent>(TEXT("GrabShpere"));
    GrabShpere->SetupAttachment(HandMesh);
    GrabShpere->SetRelativeLocation(FVector(14.286342f, 0.224237f, 1.484932f));
    GrabShpere->SetSphereRadius(10.0f, true);
    // The sphere overlaps and does not block, so a hand can reach into a prop. Its overlaps are
    // also the candidates for GetActorNearHand.
    GrabShpere->SetCollisionProfileName("OverlapAllDynamic");
    GrabShpere->SetGenerateOverlapEvents(true);
    GrabShpere->OnComponentBeginOverlap.AddDynamic(this, &ATP_MotionController::OnComponentBeginOverlap);

    static ConstructorHelpers::FObjectFinder<UMaterialInterface> ArcEndpointMaterial(
        TEXT("Material'/Game/VirtualReality/Materials/M_ArcEndpoint.M_ArcEndpoint'"));

    ArcEndPoint = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("ArcEndPoint"));
    ArcEndPoint->SetupAttachment(GetRootComponent());
    ArcEndPoint->SetRelativeScale3D(FVector(0.15f, 0.15f, 0.15f));
    // Location, rotation and scale are all absolute: the end point stays where UpdateArcEndPoint
    // puts it, even when the hand actor moves.
    ArcEndPoint->SetAbsolute(true, true, true);
    static ConstructorHelpers::FObjectFinder<UStaticMesh> SphereMesh(TEXT("StaticMesh'/Engine/BasicShapes/Sphere.Sphere'"));
    MakeMarker(ArcEndPoint, SphereMesh.Object, ArcEndpointMaterial.Object);
    ArcEndPoint->SetVisibility(false);

    TeleportCylinder = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("TeleportCylinder"));
    TeleportCylinder->SetupAttachment(GetRootComponent());
    TeleportCylinder->SetRelativeScale3D(FVector(0.75f, 0.75f, 1.0f));
    // Absolute for the same reason as the end point. Ring and Arrow below are ordinary children,
    // so they move, scale, show and hide with the cylinder.
    TeleportCylinder->SetAbsolute(true, true, true);
    static ConstructorHelpers::FObjectFinder<UStaticMesh> CylinderMesh(TEXT("StaticMesh'/Engine/BasicShapes/Cylinder.Cylinder'"));
    static ConstructorHelpers::FObjectFinder<UMaterialInterface> CylinderMaterial(
        TEXT("MaterialInstanceConstant'/Game/VirtualReality/Materials/MI_TeleportCylinderPreview.MI_TeleportCylinderPreview'"));
    MakeMarker(TeleportCylinder, CylinderMesh.Object, CylinderMaterial.Object);

    Ring = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Ring"));
    Ring->SetupAttachment(TeleportCylinder);
    // Multiplied by the cylinder's scale, this comes to 0.375 x 0.375 x 0.15 in the world.
    Ring->SetRelativeScale3D(FVector(0.5f, 0.5f, 0.15f));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> RingMesh(TEXT("StaticMesh'/Game/VirtualReality/Meshes/SM_FatCylinder.SM_FatCylinder'"));
    MakeMarker(Ring, RingMesh.Object, ArcEndpointMaterial.Object);

    Arrow = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Arrow"));
    Arrow->SetupAttachment(TeleportCylinder);
    static ConstructorHelpers::FObjectFinder<UStaticMesh> ArrowMesh(
        TEXT("StaticMesh'/Game/VirtualReality/Meshes/BeaconDirection.BeaconDirection'"));
    MakeMarker(Arrow, ArrowMesh.Object, ArcEndpointMaterial.Object);

    RoomScaleMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("RoomScaleMesh"));
    RoomScaleMesh->SetupAttachment(Arrow);
    // Only the location is relative to Arrow. Rotation and scale are world values, so the head yaw
    // in Arrow's rotation does not turn the outline and the cylinder's scale does not shrink it.
    RoomScaleMesh->SetAbsolute(false, true, true);
    static ConstructorHelpers::FObjectFinder<UStaticMesh> OutlineMesh(TEXT("StaticMesh'/Game/VirtualReality/Meshes/1x1_cube.1x1_cube'"));
    static ConstructorHelpers::FObjectFinder<UMaterialInterface> OutlineMaterial(
        TEXT("MaterialInstanceConstant'/Game/VirtualReality/Materials/MI_ChaperoneOutline.MI_ChaperoneOutline'"));
    MakeMarker(RoomScaleMesh, OutlineMesh.Object, OutlineMaterial.Object);

    SteamVRChaperone = CreateDefaultSubobject<USteamVRChaperoneComponent>(TEXT("SteamVRChaperone"));

    static ConstructorHelpers::FObjectFinder<UHapticFeedbackEffect_Base> Haptics(
        TEXT("HapticFeedbackEffect_Curve'/Game/VirtualRealityCPP/Blueprints/MotionControllerHaptics.MotionControllerHaptics'"));
    if (Haptics.Succeeded())
    {
        VRHapticEffect = Haptics.Object;
    }
    static ConstructorHelpers::FObjectFinder<UStaticMesh> Beam(TEXT("StaticMesh'/Game/VirtualReality/Meshes/BeamMesh.BeamMesh'"));
    if (Beam.Succeeded())
    {
        BeamMesh = Beam.Object;
        static ConstructorHelpers::FObjectFinder<UMaterial> BeamMat(TEXT("Material'/Game/VirtualReality/Materials/M_SplineArcMat.M_SplineArcMat'"));
        if (BeamMat.Succeeded())
        {
            BeamMaterial = BeamMat.Object;
        }
    }
    static ConstructorHelpers::FObjectFinder<UMaterialInstance> Glove(
        TEXT("Material'/Game/VirtualReality/Mannequin/Character/Materials/MI_StylizedManHand_Inst.MI_StylizedManHand_Inst'"));
    if (Glove.Succeeded())
    {
        GloveMaterial = Glove.Object;
    }

    // An open hand at rest.
    CurrentHandGesture = {0.0f, 1.0f};
    // The pose for a plain grab. PropRules::PrepareSocketGrip replaces it for a prepared prop, and
    // the prop's drop puts it back.
    GripHandGesture = {2.0f, 1.0f};
}

ATP_MotionController::~ATP_MotionController() = default;

void ATP_MotionController::OnConstruction(const FTransform& Transform)
{
    Super::OnConstruction(Transform);
    // Hand can be set per instance, and such values arrive after the constructor has run, so the
    // tracking source is chosen here. Code that changes Hand later has to pass it on to the
    // component itself.
    MotionController->SetTrackingSource(Hand);
}

void ATP_MotionController::BeginPlay()
{
    Super::BeginPlay();
    // Measured once as play begins; nothing in Tick measures the play area again.
    SetupRoomScaleOutline();
    // Passing the visibility on to children hides Ring, Arrow and the outline as well.
    TeleportCylinder->SetVisibility(false, true);
    RoomScaleMesh->SetVisibility(false);
    if (Hand == EControllerHand::Left)
    {
        // The right-hand mesh, mirrored.
        HandMesh->SetWorldScale3D(FVector(HandScale, HandScale, -HandScale));
    }
}

void ATP_MotionController::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    // Runs before the teleporter check, because the hand needs its pose whether or not it is
    // aiming.
    UpdateHandAnimation();

    UpdateRoomScaleOutline();
    // Has to come before the early return. DisableTeleporter leaves the drawn arc alone, and this
    // call on the following tick is what removes it.
    ClearArc();
    if (!bIsTeleporterActive)
    {
        return;
    }

    TArray<FVector> TracePoints;
    FVector NavMeshLocation = FVector::ZeroVector;
    // A failed trace leaves this alone, so the hidden end point stays where it was.
    FVector TraceLocation = ArcEndPoint->GetComponentLocation();
    bIsValidTeleportDestination = TraceTeleportDestination(TracePoints, NavMeshLocation, TraceLocation);
    TeleportCylinder->SetVisibility(bIsValidTeleportDestination, true);
    if (bIsValidTeleportDestination)
    {
        FVector FloorPoint = NavMeshLocation;   // stands on the nav mesh when there is no floor below
        // The result can be ignored: when no floor is found FloorPoint keeps the nav mesh position
        // it was given.
        FindFloorBelow(NavMeshLocation, FloorPoint);
        TeleportCylinder->SetWorldLocation(FloorPoint, false, nullptr, ETeleportType::TeleportPhysics);
    }
    // Pulses once when a destination is gained and once when it is lost, not on every frame of
    // aiming. The comparison is with the last tick that aimed, since ticks with the teleporter off
    // never get this far.
    if (bIsValidTeleportDestination != bLastFrameValidDestination)
    {
        RumbleController(0.3f);
    }
    bLastFrameValidDestination = bIsValidTeleportDestination;
    // Called for a failed trace too, with an empty point list; the stub is then drawn in its
    // place.
    UpdateArcSpline(bIsValidTeleportDestination, TracePoints);
    UpdateArcEndPoint(bIsValidTeleportDestination, TraceLocation);
}

// --- Grabbing ---------------------------------------------------------------------------------

AActor* ATP_MotionController::GetActorNearHand() const
{
    TArray<AActor*> Overlapping;
    // Only actors already overlapping the sphere are considered, so its radius of 10 sets the
    // reach.
    GrabShpere->GetOverlappingActors(Overlapping);
    AActor* Best = nullptr;
    // An upper limit as well as a start value: an actor whose origin is 10000 units away or more
    // is not chosen even if its body overlaps the sphere.
    float BestDistance = 10000.0f;
    const FVector From = GrabShpere->GetComponentLocation();
    for (AActor* Candidate : Overlapping)
    {
        // Actors that do not implement the interface are skipped, which lets callers send the
        // result straight to Execute_Pickup.
        if (!Candidate || !Candidate->GetClass()->ImplementsInterface(UTP_InteractionInterface::StaticClass()))
        {
            continue;
        }
        // Strictly nearer: of equally near actors the first found stays.
        const float Distance = FVector::Dist(Candidate->GetActorLocation(), From);
        if (Distance < BestDistance)
        {
            Best = Candidate;
            BestDistance = Distance;
        }
    }
    return Best;
}

void ATP_MotionController::GrabActor()
{
    // Set even when nothing is in reach, so the hand still closes on empty air.
    bWantsToGrip = true;
    AActor* Nearest = GetActorNearHand();
    if (IsValid(Nearest))
    {
        // Records what the hand reached for, not that it was taken: the prop may refuse the
        // pickup. ReleaseActor therefore looks at the real attachment.
        AttachedActor = Nearest;
        // The component is passed, not the actor, because a prop accepts only a motion controller
        // component and works out the hand and the hand mesh from it.
        ITP_InteractionInterface::Execute_Pickup(Nearest, MotionController);
        RumbleController(0.7f);
    }
}

void ATP_MotionController::ReleaseActor()
{
    // Cleared before any return, so the hand opens even when it held nothing.
    bWantsToGrip = false;
    if (!IsValid(AttachedActor))
    {
        return;
    }
    AActor* Released = AttachedActor;
    const bool bInteractable = Released->GetClass()->ImplementsInterface(UTP_InteractionInterface::StaticClass());
    const USceneComponent* ReleasedRoot = Released->GetRootComponent();
    // AttachedActor alone is not proof. If the other hand has since taken the prop, its root hangs
    // on that hand's mesh; this hand then sends no drop and merely forgets it.
    const bool bHangsOnThisHand = ReleasedRoot && ReleasedRoot->GetAttachParent() &&
                                  ReleasedRoot->GetAttachParent() == MotionController->GetChildComponent(0);
    if (bHangsOnThisHand && bInteractable)
    {
        ITP_InteractionInterface::Execute_Drop(Released);
        RumbleController(0.2f);
    }
    else if (bInteractable && Released->IsA<AGX_StaticActor>())
    {
        // A fixed prop (a knob, a valve) never hangs on the hand but still hears that it was let go.
        // A grabbable prop that a handler has put elsewhere stays where it was put.
        ITP_InteractionInterface::Execute_Drop(Released);
    }
    // While this is set UpdateHandAnimation keeps the hand in its Grab state, so it has to be
    // cleared for the hand to open.
    AttachedActor = nullptr;
}

bool ATP_MotionController::GetIsGrabActor()
{
    // Tells whether the grip is being held closed, which is also true of an empty fist.
    return bWantsToGrip;
}

void ATP_MotionController::UpdateHandAnimation()
{
    // Gripping wins over being near a prop; otherwise a hand holding something that overlaps its
    // sphere would show CanGrab.
    if (AttachedActor || bWantsToGrip)
    {
        CurrentGripState = EGrip_Code::Grab;
        CurrentHandGesture = GripHandGesture;
        // An empty fist counts as holding too. PrepareSocketGrip therefore refuses a hand that was
        // closed before it touched the prop.
        bIsHolding = true;
    }
    else if (GetActorNearHand())
    {
        CurrentGripState = EGrip_Code::CanGrab;
        // The write below needs an entry 0 to exist.
        if (CurrentHandGesture.Num() == 0)
        {
            CurrentHandGesture = {0.0f, 1.0f};
        }
        // Only the first value changes: a rest pose of {0.0, 1.0} becomes {1.0, 1.0}. The second
        // keeps whatever the previous state left, and so does bIsHolding, which only the other two
        // branches set.
        CurrentHandGesture[0] = 1.0f;
    }
    else
    {
        CurrentGripState = EGrip_Code::Open;
        CurrentHandGesture = {0.0f, 1.0f};
        bIsHolding = false;
    }

    // A mesh with no animation instance, or one of another class, misses only the pose; the
    // collision below is still updated.
    if (UTP_HandAnimInstance* Anim = Cast<UTP_HandAnimInstance>(HandMesh->GetAnimInstance()))
    {
        Anim->SetGripState(CurrentGripState, CurrentHandGesture);
    }
    // A closed hand is solid and can push things, while an open one passes through them to reach a
    // grip. Set every tick, this overrides the collision chosen in the constructor.
    HandMesh->SetCollisionEnabled(CurrentGripState == EGrip_Code::Grab ? ECollisionEnabled::QueryAndPhysics
                                                                        : ECollisionEnabled::NoCollision);
}

void ATP_MotionController::RumbleController(float Intensity)
{
    APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0);
    if (!Player)
    {
        return;
    }
    // With a headset the effect plays on this hand's controller. Without one, all four motors of
    // the gamepad run for 0.1 seconds, and which hand asked makes no difference.
    if (UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled())
    {
        Player->PlayHapticEffect(VRHapticEffect, Hand, Intensity, false);
    }
    else
    {
        Player->PlayDynamicForceFeedback(Intensity, 0.1f, true, true, true, true, EDynamicForceFeedbackAction::Start);
    }
}

void ATP_MotionController::OnComponentBeginOverlap(UPrimitiveComponent*, AActor*, UPrimitiveComponent* OtherComp, int32, bool,
                                                   const FHitResult&)
{
    // Only loose props are felt. A held prop has its physics off and a fixed one does not
    // simulate, so neither causes a rumble.
    if (OtherComp && OtherComp != GrabShpere && OtherComp->IsA<UStaticMeshComponent>() && OtherComp->IsSimulatingPhysics())
    {
        RumbleController(0.8f);
    }
}

// --- Teleport aim -------------------------------------------------------------------------------

void ATP_MotionController::ActivateTeleporter()
{
    bIsTeleporterActive = true;
    // Shown at once; the next tick hides it again if the trace finds no destination.
    TeleportCylinder->SetVisibility(true, true);
    RoomScaleMesh->SetVisibility(bIsRoomScale);
    if (MotionController)
    {
        InitialControllerRotation = MotionController->GetComponentRotation();
    }
}

void ATP_MotionController::DisableTeleporter()
{
    // A repeated call changes nothing.
    if (!bIsTeleporterActive)
    {
        return;
    }
    bIsTeleporterActive = false;
    TeleportCylinder->SetVisibility(false, true);
    ArcEndPoint->SetVisibility(false);
    // Hidden by name as well, so it goes whatever the cylinder's visibility call does to its
    // children.
    RoomScaleMesh->SetVisibility(false);
}

void ATP_MotionController::ClearArc()
{
    for (USplineMeshComponent* Segment : SplineMeshes)
    {
        // An entry may be null, since the array can be written from Blueprints.
        if (Segment)
        {
            // Emptying the array alone would leave the segments registered and drawn, and every
            // aiming frame would add another set.
            Segment->DestroyComponent(false);
        }
    }
    SplineMeshes.Empty();
    ArcSpline->ClearSplinePoints(true);
}

bool ATP_MotionController::TraceTeleportDestination(TArray<FVector>& TracePoints, FVector& NavMeshLocation, FVector& TraceLocation)
{
    // A radius of 0 makes this a line, not a swept sphere. The path is followed for at most 2
    // seconds of flight.
    FPredictProjectilePathParams Params(0.0f, ArcDirection->GetComponentLocation(), ArcDirection->GetForwardVector() * TeleportLaunchVelocity,
                                        2.0f, UEngineTypes::ConvertToObjectType(ECC_WorldStatic));
    // Collision is tested by object type, with only the static world listed, so loose props and
    // hands do not stop the arc.
    Params.bTraceWithCollision = true;
    Params.bTraceWithChannel = false;
    // Twenty steps a second over 2 seconds gives at most about 40 steps. At a launch speed of 800,
    // each covers roughly 40 units, and that spacing sets the length of the beam segments.
    Params.SimFrequency = 20.0f;
    // Zero means no override: the world's own gravity bends the path.
    Params.OverrideGravityZ = 0.0f;
    Params.DrawDebugType = EDrawDebugTrace::None;
    Params.bTraceComplex = false;
    FPredictProjectilePathResult Path;
    // False also when the path ends in the air, because a destination needs a hit.
    if (!UGameplayStatics::PredictProjectilePath(this, Params, Path))
    {
        return false;
    }

    const FVector Hit = Path.HitResult.Location;
    UNavigationSystemV1* Navigation = FNavigationSystem::GetCurrent<UNavigationSystemV1>(GetWorld());
    // Asks only for navigation data that exists already; a level without any has no valid
    // destination.
    if (!Navigation || !Navigation->GetDefaultNavDataInstance(FNavigationSystem::DontCreate))
    {
        return false;
    }
    FNavLocation Projected;
    // The extent reaches 500 units to each side of the hit. A hit on a wall or a table can
    // therefore still give a destination on the nav mesh nearby, and the arc's end and the marker
    // may stand apart.
    if (!Navigation->ProjectPointToNavigation(Hit, Projected, FVector(500.0f, 500.0f, 500.0f)))
    {
        return false;
    }

    // The outputs are written only after every check has passed. Tick depends on this when it
    // reads TraceLocation after a failed trace.
    TracePoints.Reset();
    for (const FPredictProjectilePathPointData& Point : Path.PathData)
    {
        TracePoints.Add(Point.Location);
    }
    NavMeshLocation = Projected.Location;
    TraceLocation = Hit;
    return true;
}

bool ATP_MotionController::FindFloorBelow(const FVector& From, FVector& OutFloor)
{
    const TArray<EObjectTypeQuery> WorldStatic = {UEngineTypes::ConvertToObjectType(ECC_WorldStatic)};
    // The hand leaves itself out of the trace.
    const TArray<AActor*> Ignored = {this};
    FHitResult Hit;
    // Looks 200 units straight down: from a height of 10 it covers everything to -190. The nav
    // mesh can lie a little above the real floor, and this brings the marker down onto it.
    if (!UKismetSystemLibrary::LineTraceSingleForObjects(this, From, From - FVector(0.0f, 0.0f, 200.0f), WorldStatic, false, Ignored,
                                                         EDrawDebugTrace::None, Hit, true))
    {
        return false;
    }
    // Written only on a hit, so the caller's fallback survives a miss.
    OutFloor = Hit.ImpactPoint;
    return true;
}

void ATP_MotionController::UpdateArcSpline(bool FoundValidLocation, TArray<FVector> SplinePoints)
{
    if (!FoundValidLocation)
    {
        // A short straight stub in the aim direction.
        const FVector Start = ArcDirection->GetComponentLocation();
        // SplinePoints is passed by value, so replacing it here does not touch the caller's list.
        // Two points give one segment, 20 units long.
        SplinePoints = {Start, Start + ArcDirection->GetForwardVector() * 20.0f};
    }
    for (const FVector& Point : SplinePoints)
    {
        // World positions go in labelled as local, and the tangents below are read back as local.
        // No transform is applied in either direction, so the tangents fit the world positions
        // used for the segments.
        ArcSpline->AddSplinePoint(Point, ESplineCoordinateSpace::Local, true);
    }
    // An empty spline would make the index below -1.
    if (ArcSpline->GetNumberOfSplinePoints() > 0)
    {
        ArcSpline->SetSplinePointType(ArcSpline->GetNumberOfSplinePoints() - 1, ESplinePointType::CurveClamped, true);
    }

    // One segment per pair of neighbouring points; a spline that still held points from before
    // (drawn without clearing) never makes this read past the points given.
    for (int32 I = 0; I + 1 < ArcSpline->GetNumberOfSplinePoints() && I + 1 < SplinePoints.Num(); ++I)
    {
        // Four points make three segments: 0 to 1, 1 to 2 and 2 to 3.
        USplineMeshComponent* Segment = NewObject<USplineMeshComponent>(this, USplineMeshComponent::StaticClass(), SegmentName(this, I));
        // Set before registration, since the segment is created and placed during play.
        Segment->SetMobility(EComponentMobility::Movable);
        Segment->SetStaticMesh(BeamMesh);
        Segment->SetMaterial(0, BeamMaterial);
        Segment->SetRelativeLocation(FVector::ZeroVector);
        Segment->SetRelativeRotation(FRotator::ZeroRotator);
        Segment->SetRelativeScale3D(FVector(1.0f));
        // The beam mesh is stretched along its X axis from one point to the next.
        Segment->SetForwardAxis(ESplineMeshAxis::X, true);
        Segment->SetStartScale(FVector2D(4.0f, 4.0f), true);
        Segment->SetEndScale(FVector2D(4.0f, 4.0f), true);
        Segment->SetBoundaryMax(1.0f, true);
        // No attach parent: its space is the world's.
        Segment->RegisterComponent();
        // ClearArc destroys only what is listed here.
        SplineMeshes.Add(Segment);
        // Positions come from the given points and only the tangents from the spline. Neighbouring
        // segments use the same tangent at the point they share, so the beam bends without a kink.
        Segment->SetStartAndEnd(SplinePoints[I], ArcSpline->GetTangentAtSplinePoint(I, ESplineCoordinateSpace::Local),
                                SplinePoints[I + 1], ArcSpline->GetTangentAtSplinePoint(I + 1, ESplineCoordinateSpace::Local), true);
    }
}

void ATP_MotionController::UpdateArcEndPoint(bool ValidLocationFound, FVector NewLocation)
{
    // Both conditions count: a call made while the teleporter is off does not bring the end point
    // back.
    ArcEndPoint->SetVisibility(ValidLocationFound && bIsTeleporterActive);
    ArcEndPoint->SetWorldLocation(NewLocation, false, nullptr, ETeleportType::TeleportPhysics);
    FRotator HeadRotation;
    FVector HeadPosition;
    UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(HeadRotation, HeadPosition);
    // The head's yaw is added after the teleport rotation, so the arrow shows where the user will
    // look on arrival. A teleport yaw of 90 and a head yaw of 30 give 120. Pitch and roll of the
    // head are dropped to keep the arrow flat.
    Arrow->SetWorldRotation(UKismetMathLibrary::ComposeRotators(TeleportRotation, FRotator(0.0f, HeadRotation.Yaw, 0.0f)));
    // The room turns with the teleport only, not with the head.
    RoomScaleMesh->SetWorldRotation(TeleportRotation);
}

void ATP_MotionController::GetTeleportDestination(FVector& MyLocation, FRotator& MyRotation)
{
    FRotator HeadRotation;
    FVector HeadPosition;
    UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(HeadRotation, HeadPosition);
    // Gives the place for the tracking origin that puts the head, not the origin, over the marker.
    // With the marker at (500, 200, 0), the head at (30, 0, 160) and a yaw of 90, the head offset
    // turns into (0, 30, 0) and the result is (500, 170, 0). The head's height is left out, so the
    // result stays at the marker's level.
    MyLocation = TeleportCylinder->GetComponentLocation() - TeleportRotation.RotateVector(FVector(HeadPosition.X, HeadPosition.Y, 0.0f));
    MyRotation = TeleportRotation;
}

void ATP_MotionController::SetupRoomScaleOutline()
{
    const TArray<FVector> Bounds = SteamVRChaperone->GetBounds();
    FVector Center;
    FQuat Rotation;
    float SideX = 0.0f;
    float SideY = 0.0f;
    FMinimumAreaRectangle::Calculate(Bounds, FVector(0.0f, 0.0f, 1.0f), Center, Rotation, SideX, SideY, false);
    // No reported play area counts as the 100 x 100 default.
    if (Bounds.Num() > 0 && (FMath::Abs(SideX - 100.0f) > 0.01f || FMath::Abs(SideY - 100.0f) > 0.01f))
    {
        // One differing side is enough: 100 x 200 counts as room scale, and 100 x 100 does not.
        bIsRoomScale = true;
        // The sides become the scale directly, which relies on a mesh one unit wide; 70 is a fixed
        // height.
        RoomScaleMesh->SetWorldScale3D(FVector(SideX, SideY, 70.0f));
        RoomScaleMesh->SetRelativeRotation(Rotation);
    }
    else
    {
        bIsRoomScale = false;
    }
}

void ATP_MotionController::UpdateRoomScaleOutline()
{
    // A hidden outline needs no update, and the headset is not asked for its pose.
    if (!RoomScaleMesh->IsVisible())
    {
        return;
    }
    FRotator HeadRotation;
    FVector HeadPosition;
    UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(HeadRotation, HeadPosition);
    // The location is relative to Arrow, whose rotation contains the head's yaw, so that yaw is
    // taken out beforehand. With no teleport rotation, a head at (100, 0) and a yaw of 90, the
    // offset is (0, -100), and Arrow's turn points it along X again.
    const FVector Offset = FRotator(0.0f, HeadRotation.Yaw, 0.0f).UnrotateVector(FVector(HeadPosition.X, HeadPosition.Y, 0.0f));
    RoomScaleMesh->SetRelativeLocation(Offset);
}
