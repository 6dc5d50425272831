/*
 * Splits touch between two sensors on one mesh: a tiny sphere at the tip for the tube rack and the
 * tweezers, and a thin capsule along the body for the grip and the holder. Tip touches swap the
 * material of one mesh slot and report to the level script; body touches prepare a grip or hang
 * the pipette up. Tick adds a report while it is held. No member records whether a sample is in
 * the tip, so the material is its only trace here.
 */
#include "Lab/GX_PipetteActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/Material.h"
#include "Assets/StaticMesh.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/SphereComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "Lab/GX_PippetHolderActor.h"
#include "Lab/GX_SampleTubeActor.h"
#include "Lab/GX_TweezerActor.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_PipetteActor, LUMETRIX_VR_PACKAGE)
void AGX_PipetteActor::RegisterReflection(TClassBuilder<AGX_PipetteActor>& C)
{
    REFLECT_PROPERTY(C, SphereComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, OverlappedComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, HandcapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, OnMaterial, CPF_EditAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, OffMaterial, CPF_EditAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnPipetHandOverlapBegin);
}

AGX_PipetteActor::AGX_PipetteActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> PipetteMesh(TEXT("StaticMesh'/Game/Models/Pipet.Pipet'"));

    SphereComp = CreateDefaultSubobject<USphereComponent>(TEXT("SphereComp"));
    SphereComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    SphereComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_PipetteActor::OnOverlapBegin);

    HandcapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("PipetteCapsuleComp"));
    HandcapsuleComp->SetGenerateOverlapEvents(true);
    // The half height includes the round caps, so the capsule is 14 long and 1 across. Moved up by
    // 1 it runs from -6 to 8 in the mesh's units, clear of the tip at -15.02. The mesh's scale of
    // 1.35 stretches it to 18.9 by 1.35.
    HandcapsuleComp->SetCapsuleSize(0.5f, 7.0f);
    HandcapsuleComp->SetRelativeLocation(FVector(0.0f, 0.0f, 1.0f));
    HandcapsuleComp->SetupAttachment(PickupMesh);
    HandcapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_PipetteActor::OnPipetHandOverlapBegin);

    if (PipetteMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(PipetteMesh.Object);
    }
    PickupMesh->SetRelativeScale3D(FVector(1.35f));

    // The tip sphere keeps the engine's radius, shrunk to a point at the tip by its scale.
    SphereComp->SetupAttachment(PickupMesh);
    // Given in the mesh's units: with the scale of 1.35 the tip lies about 20.28 below the mesh's
    // origin.
    SphereComp->SetRelativeLocation(FVector(0.0f, 0.0f, -15.02f));
    // Scales multiply down the attachment, 0.007 times 1.35 being 0.00945, so a radius of 32 would
    // end up as about 0.3.
    SphereComp->SetRelativeScale3D(FVector(0.007f));

    // Both pointers start out with a material of their own, so the tip handler has something to
    // hand to SetMaterial even if content assigns nothing.
    OnMaterial = CreateDefaultSubobject<UMaterial>(TEXT("OnMaterial"));
    OffMaterial = CreateDefaultSubobject<UMaterial>(TEXT("OffMaterial"));
}

AGX_PipetteActor::~AGX_PipetteActor() = default;

void AGX_PipetteActor::Tick(float /*DeltaSeconds*/)
{
    if (bIsGrabbed)
    {
        // Repeated on every tick for as long as the pipette is held.
        AGX_LevelScriptActor::AdvanceStatus(this, 16, 17);
    }
}

void AGX_PipetteActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                      UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                      const FHitResult& /*SweepResult*/)
{
    // Slot 4 is the liquid in the tip: the sample taken, then put on the grid.
    if (Cast<AGX_SampleTubeActor>(OtherActor))
    {
        // The swap does not wait for the training: it is made at whatever step the tip touches the
        // rack, and the report follows separately. The same goes for the tweezers below.
        PickupMesh->SetMaterial(4, OffMaterial);
        AGX_LevelScriptActor::AdvanceStatus(this, 17, 18);
    }
    if (Cast<AGX_TweezerActor>(OtherActor))
    {
        PickupMesh->SetMaterial(4, OnMaterial);
        AGX_LevelScriptActor::AdvanceStatus(this, 19, 20);
    }
}

void AGX_PipetteActor::OnPipetHandOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                               UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                               bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // Called for whatever enters the capsule, the holder included; the holder test below is a
    // separate step and not an alternative to this one.
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Pipet_Socket"), -3.0f, 1.0f);
    // Passing its holder, carried or not, the pipette hangs itself back in.
    if (AGX_PippetHolderActor* Holder = Cast<AGX_PippetHolderActor>(OtherActor))
    {
        // Attaching the root takes the mesh and both sensors along, and replaces any parent the
        // root had, such as a hand. Location and rotation come from the socket, but the world
        // scale is kept, so a scaled holder does not resize the pipette.
        GetRootComponent()->AttachToComponent(Holder->GetRootComponent(), FAttachmentTransformRules::SnapToTargetNotIncludingScale,
                                              TEXT("Holder_Socket_Pippet"));
    }
}
