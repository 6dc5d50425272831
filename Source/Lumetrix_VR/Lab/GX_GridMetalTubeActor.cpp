#include "Lab/GX_GridMetalTubeActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_GridDewarActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_GridMetalTubeActor, LUMETRIX_VR_PACKAGE)
void AGX_GridMetalTubeActor::RegisterReflection(TClassBuilder<AGX_GridMetalTubeActor>& C)
{
    REFLECT_PROPERTY(C, CapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, CapsuleBodyComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnHandOverlapBegin);
}

AGX_GridMetalTubeActor::AGX_GridMetalTubeActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> TubeMesh(
        TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Grid_Metal_Tube.Grid_Metal_Tube'"));
    // Without its mesh the tube is the bare base and never reacts.
    if (!TubeMesh.Succeeded())
    {
        return;
    }
    PickupMesh->SetStaticMesh(TubeMesh.Object);

    // A ball of 4.5 at the top (the capsule's half height rises to its radius).
    CapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComp"));
    CapsuleComp->SetupAttachment(PickupMesh);
    CapsuleComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    CapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_GridMetalTubeActor::OnOverlapBegin);
    CapsuleComp->SetRelativeLocation(FVector(1.4185486f, 0.0f, -0.9034729f));
    CapsuleComp->SetRelativeRotation(FRotator(90.0f, 0.0f, 0.0f));
    CapsuleComp->SetCapsuleSize(4.5f, 1.5f);

    // A ball of 20 around the lower part; nothing listens to it here.
    CapsuleBodyComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleBodyComp"));
    CapsuleBodyComp->SetupAttachment(PickupMesh);
    CapsuleBodyComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    CapsuleBodyComp->SetRelativeLocation(FVector(8.3756676f, -2.4736633f, -44.214676f));
    CapsuleBodyComp->SetCapsuleSize(20.0f, 4.0f);
}

AGX_GridMetalTubeActor::~AGX_GridMetalTubeActor() = default;

void AGX_GridMetalTubeActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                            UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                            const FHitResult& /*SweepResult*/)
{
    if (AGX_GridDewarActor* Dewar = Cast<AGX_GridDewarActor>(OtherActor))
    {
        GetRootComponent()->AttachToComponent(Dewar->meshComp, FAttachmentTransformRules::SnapToTargetNotIncludingScale,
                                              TEXT("MetalTube_Socket"));
    }
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Gridmetaltube_Socket"), 0.0f, 0.5f);
}

void AGX_GridMetalTubeActor::OnHandOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                                UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // Bound to nothing and does nothing: content may bind it; the grip is prepared by the
    // touch volume's own handler.
}
