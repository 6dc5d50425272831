/*
 * Builds a pipette from a mesh and a grip capsule and answers two kinds of touch. The mesh's
 * overlap looks for the pipette holder, hangs the pipette on the holder's socket and raises
 * bIsOnTable. The capsule's overlap passes the toucher to the shared grip rule. The two handlers
 * share no state of this class, so neither relies on the other having fired.
 */
#include "Lab/GX_CleanPipetteActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_PippetHolderActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_CleanPipetteActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanPipetteActor::RegisterReflection(TClassBuilder<AGX_CleanPipetteActor>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, HandcapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnPipetHandOverlapBegin);
}

AGX_CleanPipetteActor::AGX_CleanPipetteActor()
{
    // Static, so the asset is looked up at the first construction and later pipettes reuse the
    // result.
    static ConstructorHelpers::FObjectFinder<UStaticMesh> PipetteMesh(TEXT("StaticMesh'/Game/Models/Pipet.Pipet'"));

    if (PipetteMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(PipetteMesh.Object);
    }
    // The body finds the holder only where content lets it report overlaps.
    PickupMesh->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanPipetteActor::OnOverlapBegin);

    HandcapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("PipetteCapsuleComp"));
    HandcapsuleComp->SetupAttachment(PickupMesh);
    HandcapsuleComp->SetGenerateOverlapEvents(true);
    // Radius 0.5 and half height 7: centred 1 above the mesh's origin, the capsule reaches from -6
    // to 8 along Z.
    HandcapsuleComp->SetCapsuleSize(0.5f, 7.0f, true);
    HandcapsuleComp->SetRelativeLocation(FVector(0.0f, 0.0f, 1.0f));
    HandcapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanPipetteActor::OnPipetHandOverlapBegin);
}

AGX_CleanPipetteActor::~AGX_CleanPipetteActor() = default;

void AGX_CleanPipetteActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                           UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                           const FHitResult& /*SweepResult*/)
{
    AGX_PippetHolderActor* Holder = Cast<AGX_PippetHolderActor>(OtherActor);
    // The cast gives null for anything but a holder, and then both the attachment and the flag
    // stay as they were.
    if (!Holder)
    {
        return;
    }
    // Out of a hand as well: in the holder the pipette is put away. The cart means nothing to it.
    GetRootComponent()->AttachToComponent(Holder->GetRootComponent(), FAttachmentTransformRules::SnapToTargetNotIncludingScale,
                                          TEXT("Holder_Socket_Pippet"));
    bIsOnTable = true;
}

void AGX_CleanPipetteActor::OnPipetHandOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                    UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                    bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // The toucher is not checked here; the actor goes to the shared rule as it came.
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Pipet_Socket"), -3.0f, 1.0f);
}
