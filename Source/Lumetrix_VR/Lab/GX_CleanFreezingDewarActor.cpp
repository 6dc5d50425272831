#include "Lab/GX_CleanFreezingDewarActor.h"

#include "Physics/OverlapHandler.h"

IMPLEMENT_CLASS(AGX_CleanFreezingDewarActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanFreezingDewarActor::RegisterReflection(TClassBuilder<AGX_CleanFreezingDewarActor>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanFreezingDewarActor::AGX_CleanFreezingDewarActor()
{
}

AGX_CleanFreezingDewarActor::~AGX_CleanFreezingDewarActor() = default;

void AGX_CleanFreezingDewarActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
