#include "Lab/GX_CleanPetridishActor.h"

#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanPetridishActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanPetridishActor::RegisterReflection(TClassBuilder<AGX_CleanPetridishActor>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, boxComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanPetridishActor::AGX_CleanPetridishActor()
{
    boxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("PetridishComp"));
    boxComp->SetupAttachment(PickupMesh);
}

AGX_CleanPetridishActor::~AGX_CleanPetridishActor() = default;

void AGX_CleanPetridishActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
