/*
 * Builds the cover with a thin touch box and snaps it onto the storage dewar when that box meets
 * it. The handler ignores other actors, attaches the root so the whole cover follows the dewar,
 * and then reports the step. The attachment keeps the cover's own scale and takes only the
 * socket's position and rotation.
 */
#include "Lab/GX_GridDewarCoverActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_GridDewarActor.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"

IMPLEMENT_CLASS(AGX_GridDewarCoverActor, LUMETRIX_VR_PACKAGE)
void AGX_GridDewarCoverActor::RegisterReflection(TClassBuilder<AGX_GridDewarCoverActor>& C)
{
    REFLECT_PROPERTY(C, BoxComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_GridDewarCoverActor::AGX_GridDewarCoverActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> CoverMesh(
        TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Grid_Dewar_Cover.Grid_Dewar_Cover'"));
    // Without its mesh the cover is the bare base and never reacts.
    if (!CoverMesh.Succeeded())
    {
        // BoxComp stays null on this path and no handler is bound.
        return;
    }
    PickupMesh->SetStaticMesh(CoverMesh.Object);

    BoxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComp"));
    BoxComp->SetupAttachment(PickupMesh);
    BoxComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    BoxComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_GridDewarCoverActor::OnOverlapBegin);
    // With a half height of 1 the box runs from -1.4 to 0.6 around the mesh's origin.
    BoxComp->SetRelativeLocation(FVector(0.0f, 0.0f, -0.4f));
    BoxComp->SetBoxExtent(FVector(6.0f, 6.0f, 1.0f));
}

AGX_GridDewarCoverActor::~AGX_GridDewarCoverActor() = default;

void AGX_GridDewarCoverActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                             UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                             const FHitResult& /*SweepResult*/)
{
    AGX_GridDewarActor* Dewar = Cast<AGX_GridDewarActor>(OtherActor);
    if (!Dewar)
    {
        return;
    }
    // It goes on whenever it touches the dewar; only once the tube is back does it end the transfer.
    GetRootComponent()->AttachToComponent(Dewar->meshComp, FAttachmentTransformRules::SnapToTargetNotIncludingScale, TEXT("Cover_Socket"));
    // Counts at 32, the step that the tweezers' touch on the tube leads to, and goes straight to
    // 37.
    AGX_LevelScriptActor::AdvanceStatus(this, 32, 37);
}
