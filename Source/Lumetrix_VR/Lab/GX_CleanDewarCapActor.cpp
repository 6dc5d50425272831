#include "Lab/GX_CleanDewarCapActor.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanDewarCapActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanDewarCapActor::RegisterReflection(TClassBuilder<AGX_CleanDewarCapActor>& C)
{
    REFLECT_PROPERTY(C, CapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanDewarCapActor::AGX_CleanDewarCapActor()
{
    CapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComp"));
    CapsuleComp->SetupAttachment(PickupMesh);
}

AGX_CleanDewarCapActor::~AGX_CleanDewarCapActor() = default;

void AGX_CleanDewarCapActor::ResetActorState()
{
    Super::ResetActorState();
}

void AGX_CleanDewarCapActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
