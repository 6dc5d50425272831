/*
 * Builds the storage tube with a touch volume at each end and a hidden grid box inside. The upper
 * volume handles the tube's own moves: a hand gets the grip, while the metal tube or the temporary
 * dewar takes the whole actor into a socket. The lower volume listens for the grid-box tweezers
 * and shows the box if they carry one. Along the way the handlers report 28 to 29 for the hand, 29
 * to 30 for the dewar and 31 to 32 for the tweezers; the step between, 30 to 31, comes from the
 * tweezers at the workstation.
 */
#include "Lab/GX_GridTubeActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_FreezingDewarActor.h"
#include "Lab/GX_GridBoxTweezerActor.h"
#include "Lab/GX_GridMetalTubeActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_GridTubeActor, LUMETRIX_VR_PACKAGE)
void AGX_GridTubeActor::RegisterReflection(TClassBuilder<AGX_GridTubeActor>& C)
{
    REFLECT_PROPERTY(C, GridBox, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, CapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, CapsuleBodyComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnTweezerOverlapBegin);
}

AGX_GridTubeActor::AGX_GridTubeActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> TubeMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Grid_Tube.Grid_Tube'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> GridBoxMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Grid_Box.Grid_Box'"));
    // Without its mesh the tube is the bare base and never reacts.
    if (!TubeMesh.Succeeded())
    {
        // The two volumes and GridBox stay null on this path, and neither handler is bound.
        return;
    }
    PickupMesh->SetStaticMesh(TubeMesh.Object);

    // A ball of 3 at the top, where hands take it and it goes into things.
    CapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComp"));
    CapsuleComp->SetupAttachment(PickupMesh);
    CapsuleComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    CapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_GridTubeActor::OnOverlapBegin);
    CapsuleComp->SetRelativeLocation(FVector(0.0f, 0.0f, -1.7840805f));
    // A capsule's half height cannot be less than its radius, so 1.5 is raised to 3 and the shape
    // becomes a ball.
    CapsuleComp->SetCapsuleSize(3.0f, 1.5f);

    // A ball of 4.4 at the lower end, where the grid box goes in.
    CapsuleBodyComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleBodyComp"));
    CapsuleBodyComp->SetupAttachment(PickupMesh);
    CapsuleBodyComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    // With radius 4.4 the ball covers heights -27.0 to -18.2, which takes in the origin of the
    // grid box at -25.56.
    CapsuleBodyComp->SetRelativeLocation(FVector(0.0f, -2.36f, -22.6f));
    CapsuleBodyComp->SetCapsuleSize(4.4f, 2.0f);
    CapsuleBodyComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_GridTubeActor::OnTweezerOverlapBegin);

    GridBox = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Grid_Box"));
    GridBox->SetupAttachment(PickupMesh);
    // Without collision the box cannot block anything or set off the volume that surrounds it.
    GridBox->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    GridBox->SetRelativeLocation(FVector(0.0f, -2.3502636f, -25.560196f));
    GridBox->SetRelativeScale3D(FVector(1.4f, 1.4f, 0.7f));
    GridBox->SetRelativeRotation(FRotator(40.0f, 0.0f, 0.0f));
    GridBox->SetVisibility(false, true);
    if (GridBoxMesh.Succeeded())
    {
        GridBox->SetStaticMesh(GridBoxMesh.Object);
    }
}

AGX_GridTubeActor::~AGX_GridTubeActor() = default;

void AGX_GridTubeActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                       UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                       const FHitResult& /*SweepResult*/)
{
    // Any hand takes it out at its step, holding something or not; an empty one gets the grip.
    if (PropRules::AsHand(OtherActor))
    {
        // Reported before the grip is prepared, so the step does not depend on whether the hand
        // can take the tube.
        AGX_LevelScriptActor::AdvanceStatus(this, 28, 29);
        PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Gridtube_Socket"), 0.0f, 0.5f);
    }
    if (AGX_GridMetalTubeActor* MetalTube = Cast<AGX_GridMetalTubeActor>(OtherActor))
    {
        // The root takes the socket's position and rotation but keeps its scale, and from then on
        // the tube moves with the metal tube.
        GetRootComponent()->AttachToComponent(MetalTube->PickupMesh, FAttachmentTransformRules::SnapToTargetNotIncludingScale,
                                              TEXT("GridTube_Socket"));
    }
    if (AGX_FreezingDewarActor* Dewar = Cast<AGX_FreezingDewarActor>(OtherActor))
    {
        GetRootComponent()->AttachToComponent(Dewar->meshComp, FAttachmentTransformRules::SnapToTargetNotIncludingScale, TEXT("Tube_Socket"));
        AGX_LevelScriptActor::AdvanceStatus(this, 29, 30);
    }
}

void AGX_GridTubeActor::OnTweezerOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                              UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                              const FHitResult& /*SweepResult*/)
{
    const AGX_GridBoxTweezerActor* Tweezers = Cast<AGX_GridBoxTweezerActor>(OtherActor);
    if (!Tweezers)
    {
        return;
    }
    // The flag is read rather than the visibility of the tweezers' own box, because their handler
    // may already have hidden that box during this same touch.
    if (Tweezers->bHasGridBox)
    {
        GridBox->SetVisibility(true, true);
    }
    // The tweezers' touch counts at its step, box or no box.
    AGX_LevelScriptActor::AdvanceStatus(this, 31, 32);
}
