#include "Lab/GX_GridDewarCoverActor.h"

#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_GridDewarCoverActor, LUMETRIX_VR_PACKAGE)
void AGX_GridDewarCoverActor::RegisterReflection(TClassBuilder<AGX_GridDewarCoverActor>& C)
{
    REFLECT_PROPERTY(C, BoxComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_GridDewarCoverActor::AGX_GridDewarCoverActor()
{
}

AGX_GridDewarCoverActor::~AGX_GridDewarCoverActor() = default;

void AGX_GridDewarCoverActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                             UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                             const FHitResult& /*SweepResult*/)
{
}
