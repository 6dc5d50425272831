#include "Lab/GX_FreezingDewarActor.h"

#include "Audio/ParticleSystemComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_FreezingDewarActor, LUMETRIX_VR_PACKAGE)
void AGX_FreezingDewarActor::RegisterReflection(TClassBuilder<AGX_FreezingDewarActor>& C)
{
    REFLECT_PROPERTY(C, capsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, P_Frozen, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnDewarOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnGBTweezerOverlapBegin);
}

AGX_FreezingDewarActor::AGX_FreezingDewarActor()
{
    capsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("FreezingDewarComp"));
    capsuleComp->SetupAttachment(meshComp);
}

AGX_FreezingDewarActor::~AGX_FreezingDewarActor() = default;

void AGX_FreezingDewarActor::OnDewarOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                                 UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                 bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
}

void AGX_FreezingDewarActor::OnGBTweezerOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                                     UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                     bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
}
