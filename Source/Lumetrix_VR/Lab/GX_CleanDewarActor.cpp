#include "Lab/GX_CleanDewarActor.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanDewarActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanDewarActor::RegisterReflection(TClassBuilder<AGX_CleanDewarActor>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, HandcapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, CapComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnHandOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanDewarActor::AGX_CleanDewarActor()
{
    HandcapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("DewarCapsuleComp"));
    HandcapsuleComp->SetupAttachment(PickupMesh);
}

AGX_CleanDewarActor::~AGX_CleanDewarActor() = default;

void AGX_CleanDewarActor::OnHandOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

void AGX_CleanDewarActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
