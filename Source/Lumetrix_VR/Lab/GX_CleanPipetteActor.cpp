#include "Lab/GX_CleanPipetteActor.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanPipetteActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanPipetteActor::RegisterReflection(TClassBuilder<AGX_CleanPipetteActor>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, HandcapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnPipetHandOverlapBegin);
}

AGX_CleanPipetteActor::AGX_CleanPipetteActor()
{
    HandcapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("PipetteCapsuleComp"));
    HandcapsuleComp->SetupAttachment(PickupMesh);
}

AGX_CleanPipetteActor::~AGX_CleanPipetteActor() = default;

void AGX_CleanPipetteActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

void AGX_CleanPipetteActor::OnPipetHandOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
