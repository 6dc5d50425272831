#include "Lab/GX_GridTubeActor.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_GridTubeActor, LUMETRIX_VR_PACKAGE)
void AGX_GridTubeActor::RegisterReflection(TClassBuilder<AGX_GridTubeActor>& C)
{
    REFLECT_PROPERTY(C, GridBox, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, CapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, CapsuleBodyComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnTweezerOverlapBegin);
}

AGX_GridTubeActor::AGX_GridTubeActor()
{
}

AGX_GridTubeActor::~AGX_GridTubeActor() = default;

void AGX_GridTubeActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                       UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                       const FHitResult& /*SweepResult*/)
{
}

void AGX_GridTubeActor::OnTweezerOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                              UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                              const FHitResult& /*SweepResult*/)
{
}
