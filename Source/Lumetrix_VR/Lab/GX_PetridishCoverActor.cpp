#include "Lab/GX_PetridishCoverActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/Material.h"
#include "Assets/StaticMesh.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_PetridishCoverActor, LUMETRIX_VR_PACKAGE)
void AGX_PetridishCoverActor::RegisterReflection(TClassBuilder<AGX_PetridishCoverActor>& C)
{
    REFLECT_PROPERTY(C, covercollisionComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnHandOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapEnd);
}

AGX_PetridishCoverActor::AGX_PetridishCoverActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> CoverMesh(TEXT("StaticMesh'/Game/Models/GridHolderUMesh.GridHolderUMesh'"));
    static ConstructorHelpers::FObjectFinder<UMaterialInstanceConstant> CoverMaterial(
        TEXT("MaterialInstanceConstant'/Game/Models/01GridHolderMat_Inst.01GridHolderMat_Inst'"));
    if (CoverMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(CoverMesh.Object);
    }
    if (CoverMaterial.Succeeded())
    {
        PickupMesh->SetMaterial(0, CoverMaterial.Object);
    }
    PickupMesh->SetSimulatePhysics(true);
    PickupMesh->SetGenerateOverlapEvents(false);

    covercollisionComp = CreateDefaultSubobject<UBoxComponent>(TEXT("boxComp"));
    covercollisionComp->SetupAttachment(PickupMesh);
    covercollisionComp->SetBoxExtent(FVector(4.5f, 4.5f, 1.0f));
    covercollisionComp->SetRelativeLocation(FVector(0.0f, 0.0f, 0.5f));
    covercollisionComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_PetridishCoverActor::OnOverlapBegin);
    covercollisionComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_PetridishCoverActor::OnHandOverlapBegin);
    covercollisionComp->OnComponentEndOverlap.AddDynamic(this, &AGX_PetridishCoverActor::OnOverlapEnd);
}

AGX_PetridishCoverActor::~AGX_PetridishCoverActor() = default;

void AGX_PetridishCoverActor::Tick(float /*DeltaSeconds*/) {}

void AGX_PetridishCoverActor::OnHandOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                                 UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                 bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
}

void AGX_PetridishCoverActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                             UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                             const FHitResult& /*SweepResult*/)
{
}

void AGX_PetridishCoverActor::OnOverlapEnd(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                           UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/)
{
}
