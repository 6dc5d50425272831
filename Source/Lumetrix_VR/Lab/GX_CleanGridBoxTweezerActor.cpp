#include "Lab/GX_CleanGridBoxTweezerActor.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanGridBoxTweezerActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanGridBoxTweezerActor::RegisterReflection(TClassBuilder<AGX_CleanGridBoxTweezerActor>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, tweezerMainCapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnPointerOverlapBegin);
}

AGX_CleanGridBoxTweezerActor::AGX_CleanGridBoxTweezerActor()
{
    tweezerMainCapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("MainComp"));
    tweezerMainCapsuleComp->SetupAttachment(PickupMesh);
}

AGX_CleanGridBoxTweezerActor::~AGX_CleanGridBoxTweezerActor() = default;

void AGX_CleanGridBoxTweezerActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}

void AGX_CleanGridBoxTweezerActor::OnPointerOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
