#include "Lab/GX_CleanPetridishCoverActor.h"

#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanPetridishCoverActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanPetridishCoverActor::RegisterReflection(TClassBuilder<AGX_CleanPetridishCoverActor>& C)
{
    REFLECT_PROPERTY(C, covercollisionComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnHandOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanPetridishCoverActor::AGX_CleanPetridishCoverActor()
{
    covercollisionComp = CreateDefaultSubobject<UBoxComponent>(TEXT("boxComp"));
    covercollisionComp->SetupAttachment(PickupMesh);
}

AGX_CleanPetridishCoverActor::~AGX_CleanPetridishCoverActor() = default;

void AGX_CleanPetridishCoverActor::OnHandOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

void AGX_CleanPetridishCoverActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
