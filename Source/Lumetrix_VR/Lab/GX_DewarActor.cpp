#include "Lab/GX_DewarActor.h"

#include "Audio/ParticleSystemComponent.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_DewarActor, LUMETRIX_VR_PACKAGE)
void AGX_DewarActor::RegisterReflection(TClassBuilder<AGX_DewarActor>& C)
{
    REFLECT_PROPERTY(C, BoxCompCap, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, HandcapsuleComp, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, FrozenFX, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, Waterfall, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnHandOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapEnd);
}

AGX_DewarActor::AGX_DewarActor()
{
    BoxCompCap = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxCompCap"));
    BoxCompCap->SetupAttachment(PickupMesh);
    HandcapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("DewarCapsuleComp"));
    HandcapsuleComp->SetupAttachment(PickupMesh);
}

AGX_DewarActor::~AGX_DewarActor() = default;

void AGX_DewarActor::Tick(float /*DeltaSeconds*/) {}

void AGX_DewarActor::OnHandOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

void AGX_DewarActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

void AGX_DewarActor::OnOverlapEnd(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32) {}
