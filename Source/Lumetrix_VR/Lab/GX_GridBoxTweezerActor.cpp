#include "Lab/GX_GridBoxTweezerActor.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_GridBoxTweezerActor, LUMETRIX_VR_PACKAGE)
void AGX_GridBoxTweezerActor::RegisterReflection(TClassBuilder<AGX_GridBoxTweezerActor>& C)
{
    REFLECT_PROPERTY(C, tweezer_grid, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, capsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, tweezerMainCapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnPointerOverlapBegin);
}

AGX_GridBoxTweezerActor::AGX_GridBoxTweezerActor()
{
    capsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComp"));
    capsuleComp->SetupAttachment(PickupMesh);
    tweezerMainCapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("MainComp"));
    tweezerMainCapsuleComp->SetupAttachment(PickupMesh);
    tweezer_grid = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Tweezer_grid"));
    tweezer_grid->SetupAttachment(PickupMesh);
}

AGX_GridBoxTweezerActor::~AGX_GridBoxTweezerActor() = default;

void AGX_GridBoxTweezerActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                             UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                             const FHitResult& /*SweepResult*/)
{
}

void AGX_GridBoxTweezerActor::OnPointerOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/,
                                                    UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                    bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
}
