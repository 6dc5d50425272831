#include "Lab/GX_CleanLabGoggleActor.h"

#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanLabGoggleActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanLabGoggleActor::RegisterReflection(TClassBuilder<AGX_CleanLabGoggleActor>& C)
{
    REFLECT_PROPERTY(C, BoxComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanLabGoggleActor::AGX_CleanLabGoggleActor()
{
    BoxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComp"));
}

AGX_CleanLabGoggleActor::~AGX_CleanLabGoggleActor() = default;

void AGX_CleanLabGoggleActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
