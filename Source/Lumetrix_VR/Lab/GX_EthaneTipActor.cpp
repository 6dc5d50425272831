#include "Lab/GX_EthaneTipActor.h"

#include "Audio/AudioComponent.h"
#include "Audio/ParticleSystemComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_EthaneTipActor, LUMETRIX_VR_PACKAGE)
void AGX_EthaneTipActor::RegisterReflection(TClassBuilder<AGX_EthaneTipActor>& C)
{
    REFLECT_PROPERTY(C, ethaneParticle, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, ethaneTipCollisionComp, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, ethaneTipCapsuleComp, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, SSoundTipWarning, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnActorBeginOverlap);
}

AGX_EthaneTipActor::AGX_EthaneTipActor()
{
    ethaneTipCollisionComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("EthaneTipCollision"));
    ethaneTipCollisionComp->SetupAttachment(PickupMesh);
    ethaneTipCapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("TipCapsuleComp"));
    ethaneTipCapsuleComp->SetupAttachment(PickupMesh);
    ethaneParticle = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("EthaneParticle"));
    ethaneParticle->SetupAttachment(PickupMesh);
    SSoundTipWarning = CreateDefaultSubobject<UAudioComponent>(TEXT("AudioTestWarning"));
    SSoundTipWarning->SetupAttachment(PickupMesh);
    SSoundTipWarning->SetAutoActivate(false);
}

AGX_EthaneTipActor::~AGX_EthaneTipActor() = default;

void AGX_EthaneTipActor::Tick(float /*DeltaSeconds*/) {}

void AGX_EthaneTipActor::OnActorBeginOverlap(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
