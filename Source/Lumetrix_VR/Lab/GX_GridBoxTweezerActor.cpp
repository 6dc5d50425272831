/*
 * Builds the tweezers from one mesh with two overlap volumes and a hidden grid box, and lets
 * touches drive the work. The small volume reacts to the temporary dewar alone: it snaps the whole
 * actor into place there and reports 27 to 28. The long volume first prepares the grip for
 * whatever touched it. Then, if bIsCooled has been set from outside, it shows the box at the
 * workstation and hides it again at a tube. The reported steps expect the order dewar,
 * workstation, tube.
 */
#include "Lab/GX_GridBoxTweezerActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_FreezingDewarActor.h"
#include "Lab/GX_GridTubeActor.h"
#include "Lab/GX_WorkstationActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_GridBoxTweezerActor, LUMETRIX_VR_PACKAGE)
void AGX_GridBoxTweezerActor::RegisterReflection(TClassBuilder<AGX_GridBoxTweezerActor>& C)
{
    REFLECT_PROPERTY(C, tweezer_grid, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, capsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, tweezerMainCapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    // Dynamic delegates find their target by name, so both handlers bound in the constructor must
    // be registered here.
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnPointerOverlapBegin);
}

AGX_GridBoxTweezerActor::AGX_GridBoxTweezerActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> TweezerMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Tweezer.Tweezer'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> GridBoxMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Grid_Box.Grid_Box'"));

    // The tips.
    capsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComp"));
    capsuleComp->SetupAttachment(PickupMesh);
    capsuleComp->SetGenerateOverlapEvents(true);
    capsuleComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    capsuleComp->SetCollisionResponseToAllChannels(ECR_Overlap);
    // Sizes and offsets here are in the mesh's own units, which its scale of 2 doubles: radius 0.2
    // becomes 0.4, and 10 below the origin becomes 20, if nothing above the mesh is scaled.
    capsuleComp->SetCapsuleSize(0.2f, 0.2f);
    capsuleComp->SetRelativeLocation(FVector(0.0f, 0.0f, -10.0f));
    capsuleComp->SetRelativeScale3D(FVector(1.0f));
    capsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_GridBoxTweezerActor::OnOverlapBegin);

    // Along the whole tweezers.
    tweezerMainCapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("MainComp"));
    tweezerMainCapsuleComp->SetupAttachment(PickupMesh);
    tweezerMainCapsuleComp->SetGenerateOverlapEvents(true);
    tweezerMainCapsuleComp->SetCapsuleSize(0.4f, 5.7f);
    // Half height 5.7 around -5.19 reaches from 0.51 down to -10.89, so this volume also covers
    // the tips at -10, and one touch there can fire both handlers.
    tweezerMainCapsuleComp->SetRelativeLocation(FVector(0.0f, 0.0f, -5.19f));
    tweezerMainCapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_GridBoxTweezerActor::OnPointerOverlapBegin);

    // The fine tweezers' mesh at twice the size; everything on it grows alike.
    if (TweezerMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(TweezerMesh.Object);
    }
    PickupMesh->SetGenerateOverlapEvents(false);
    PickupMesh->SetRelativeScale3D(FVector(2.0f));

    tweezer_grid = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Tweezer_grid"));
    tweezer_grid->SetupAttachment(PickupMesh);
    if (GridBoxMesh.Succeeded())
    {
        tweezer_grid->SetStaticMesh(GridBoxMesh.Object);
    }
    tweezer_grid->SetGenerateOverlapEvents(false);
    tweezer_grid->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    tweezer_grid->SetVisibility(false, true);
    tweezer_grid->SetRelativeLocation(FVector(0.0f, 0.0f, -10.92f));
    tweezer_grid->SetRelativeScale3D(FVector(1.0f));
    tweezer_grid->SetRelativeRotation(FRotator(90.0f, 180.0f, 0.0f));
}

AGX_GridBoxTweezerActor::~AGX_GridBoxTweezerActor() = default;

void AGX_GridBoxTweezerActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                             UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                             const FHitResult& /*SweepResult*/)
{
    AGX_FreezingDewarActor* Dewar = Cast<AGX_FreezingDewarActor>(OtherActor);
    if (!Dewar)
    {
        return;
    }
    // The tips clamp them into the dewar, out of a hand too, whatever the step.
    GetRootComponent()->AttachToComponent(Dewar->meshComp, FAttachmentTransformRules::SnapToTargetNotIncludingScale,
                                          TEXT("Tweezer_Socket"));
    AGX_LevelScriptActor::AdvanceStatus(this, 27, 28);
}

void AGX_GridBoxTweezerActor::OnPointerOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                    UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                    bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // Runs before the cooling check, so the grip is prepared while the tweezers are still warm; a
    // hand has to carry them to the dewar first.
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("GridBoxTweezer_Socket"), 0.0f, 0.5f);
    if (!bIsCooled)
    {
        return;
    }
    // Cooled, they take the grid box out of the workstation (which hides its own) ...
    if (Cast<AGX_WorkstationActor>(OtherActor))
    {
        tweezer_grid->SetVisibility(true, true);
        // The tube's OnTweezerOverlapBegin reads this flag to decide whether to show its own box.
        bHasGridBox = true;
        AGX_LevelScriptActor::AdvanceStatus(this, 30, 31);
    }
    // ... and put it into a tube, which shows its own.
    if (Cast<AGX_GridTubeActor>(OtherActor))
    {
        // bHasGridBox stays true here. The tube's handler reads it for the same touch and may run
        // after this one; clearing it first would leave the tube's box hidden.
        tweezer_grid->SetVisibility(false, true);
        AGX_LevelScriptActor::AdvanceStatus(this, 31, 32);
    }
}
