#include "Lab/GX_NitrogenTankCapActor.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_NitrogenTankCapActor, LUMETRIX_VR_PACKAGE)
void AGX_NitrogenTankCapActor::RegisterReflection(TClassBuilder<AGX_NitrogenTankCapActor>& C)
{
    REFLECT_PROPERTY(C, CapsuleComp, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, Is_Attached, CPF_BlueprintReadWrite, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_NitrogenTankCapActor::AGX_NitrogenTankCapActor()
{
    CapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComp"));
    CapsuleComp->SetupAttachment(PickupMesh);
}

AGX_NitrogenTankCapActor::~AGX_NitrogenTankCapActor() = default;

void AGX_NitrogenTankCapActor::Tick(float /*DeltaSeconds*/) {}

void AGX_NitrogenTankCapActor::ResetActorState()
{
    Super::ResetActorState();
}

void AGX_NitrogenTankCapActor::OnOverlapBegin(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
