#include "Lab/GX_CleanLiquidSampleRack.h"

#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanLiquidSampleRack, LUMETRIX_VR_PACKAGE)
void AGX_CleanLiquidSampleRack::RegisterReflection(TClassBuilder<AGX_CleanLiquidSampleRack>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, boxComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnHandOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanLiquidSampleRack::AGX_CleanLiquidSampleRack()
{
    boxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("CleanLiquidSampleRackComp"));
    boxComp->SetupAttachment(PickupMesh);
}

AGX_CleanLiquidSampleRack::~AGX_CleanLiquidSampleRack() = default;

void AGX_CleanLiquidSampleRack::OnHandOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

void AGX_CleanLiquidSampleRack::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
