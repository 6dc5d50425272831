#include "Lab/GX_GridMetalTubeActor.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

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
}

AGX_GridMetalTubeActor::~AGX_GridMetalTubeActor() = default;

void AGX_GridMetalTubeActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                            UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                            const FHitResult& /*SweepResult*/)
{
}

void AGX_GridMetalTubeActor::OnHandOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                                UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
}
