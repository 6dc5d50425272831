#include "Lab/GX_CleanDewarCapActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_CleanDewarActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanDewarCapActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanDewarCapActor::RegisterReflection(TClassBuilder<AGX_CleanDewarCapActor>& C)
{
    REFLECT_PROPERTY(C, CapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanDewarCapActor::AGX_CleanDewarCapActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> CapMesh(
        TEXT("StaticMesh'/Game/Models/NitrogenTankCapMesh.NitrogenTankCapMesh'"));

    CapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComp"));
    // Without its mesh the capsule stays where the cap was built and does not follow it.
    if (CapMesh.Succeeded())
    {
        CapsuleComp->SetupAttachment(PickupMesh);
    }
    CapsuleComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    CapsuleComp->SetRelativeLocation(FVector::ZeroVector);
    CapsuleComp->SetRelativeScale3D(FVector(0.08f, 0.14f, 0.09f));
    CapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanDewarCapActor::OnOverlapBegin);

    if (CapMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(CapMesh.Object);
    }
    // Loose from the start: it lies where it falls until it goes on the dewar.
    PickupMesh->SetSimulatePhysics(true);
    PickupMesh->SetGenerateOverlapEvents(false);
}

AGX_CleanDewarCapActor::~AGX_CleanDewarCapActor() = default;

void AGX_CleanDewarCapActor::ResetActorState()
{
    // The base puts it back still; from there it falls.
    Super::ResetActorState();
    PickupMesh->SetSimulatePhysics(true);
}

void AGX_CleanDewarCapActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                            UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                            const FHitResult& /*SweepResult*/)
{
    AGX_CleanDewarActor* Dewar = Cast<AGX_CleanDewarActor>(OtherActor);
    if (!Dewar)
    {
        return;
    }
    // Out of a hand as well: the cap goes on and rides with the dewar.
    PickupMesh->SetSimulatePhysics(false);
    GetRootComponent()->AttachToComponent(Dewar->GetRootComponent(),
                                          FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                                                    EAttachmentRule::SnapToTarget, true),
                                          TEXT("CapSocket"));
}
