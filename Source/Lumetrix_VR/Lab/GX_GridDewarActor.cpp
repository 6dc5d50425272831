#include "Lab/GX_GridDewarActor.h"

#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_GridDewarActor, LUMETRIX_VR_PACKAGE)
void AGX_GridDewarActor::RegisterReflection(TClassBuilder<AGX_GridDewarActor>& C)
{
    REFLECT_PROPERTY(C, GridDewarCap, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, GridDewarCap_Collider, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, GridDewar_Collider, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_FUNCTION(C, GetIsTouchable, {}, FUNC_Public | FUNC_Final);
    REFLECT_FUNCTION(C, SetIsTouchable, {"B"}, FUNC_Public | FUNC_Final);
    REFLECT_OVERLAP_HANDLER(C, OnCapOverlapBegin);
}

AGX_GridDewarActor::AGX_GridDewarActor()
{
    GridDewar_Collider = CreateDefaultSubobject<UBoxComponent>(TEXT("GridDewar_Collider"));
    GridDewar_Collider->SetupAttachment(meshComp);
    GridDewarCap = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("GirdDewar_Cap"));
    GridDewarCap->SetupAttachment(meshComp);
    GridDewarCap_Collider = CreateDefaultSubobject<UBoxComponent>(TEXT("GridDewarCap_Collider"));
    GridDewarCap_Collider->SetupAttachment(GridDewarCap);
}

AGX_GridDewarActor::~AGX_GridDewarActor() = default;

bool AGX_GridDewarActor::GetIsTouchable()
{
    return bIsTouchable;
}

void AGX_GridDewarActor::SetIsTouchable(bool B)
{
    bIsTouchable = B;
}

void AGX_GridDewarActor::OnCapOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                           UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                           const FHitResult& /*SweepResult*/)
{
}
