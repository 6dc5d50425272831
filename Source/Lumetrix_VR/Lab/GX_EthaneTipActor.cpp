#include "Lab/GX_EthaneTipActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/ParticleSystem.h"
#include "Assets/Sound.h"
#include "Assets/StaticMesh.h"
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
    static ConstructorHelpers::FObjectFinder<UStaticMesh> TipMesh(TEXT("StaticMesh'/Game/Models/EthaneTip.EthaneTip'"));
    static ConstructorHelpers::FObjectFinder<UParticleSystem> Splash(TEXT("ParticleSystem'/Game/Particles/EthaneSplash_P.EthaneSplash_P'"));
    static ConstructorHelpers::FObjectFinder<USoundWave> Warning(TEXT("/Game/Test_Geometry/Test_Textures/Sounds/tipWarning.tipWarning"));

    if (TipMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(TipMesh.Object);
    }
    PickupMesh->SetRelativeScale3D(FVector(0.2f));
    PickupMesh->SetGenerateOverlapEvents(false);
    PickupMesh->SetSimulatePhysics(false);

    // Along the tip, below its origin.
    ethaneTipCollisionComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("EthaneTipCollision"));
    ethaneTipCollisionComp->SetupAttachment(PickupMesh);
    ethaneTipCollisionComp->SetCapsuleSize(2.0f, 16.0f, true);
    ethaneTipCollisionComp->SetRelativeLocation(FVector(0.0f, 0.0f, -15.0f));
    ethaneTipCollisionComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_EthaneTipActor::OnActorBeginOverlap);

    ethaneTipCapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("TipCapsuleComp"));
    ethaneTipCapsuleComp->SetupAttachment(PickupMesh);
    ethaneTipCapsuleComp->SetGenerateOverlapEvents(true);
    ethaneTipCapsuleComp->SetCapsuleSize(0.4f, 5.0f, true);
    ethaneTipCapsuleComp->SetRelativeLocation(FVector(0.0f, 0.0f, 0.3f));
    ethaneTipCapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_EthaneTipActor::OnActorBeginOverlap);

    // Flows from the start of play until the tank takes the flow over.
    ethaneParticle = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("EthaneParticle"));
    ethaneParticle->SetupAttachment(PickupMesh);
    ethaneParticle->SetRelativeLocation(FVector(0.0f, 0.0f, -40.0f));
    ethaneParticle->SetTemplate(Splash.Object);
    ethaneParticle->SetActive(false);
    ethaneParticle->SetAutoActivate(true);

    SSoundTipWarning = CreateDefaultSubobject<UAudioComponent>(TEXT("AudioTestWarning"));
    SSoundTipWarning->SetupAttachment(PickupMesh);
    SSoundTipWarning->SetAutoActivate(false);
    SSoundTipWarning->SetSound(Warning.Object);
}

AGX_EthaneTipActor::~AGX_EthaneTipActor() = default;

void AGX_EthaneTipActor::Tick(float /*DeltaSeconds*/) {}

void AGX_EthaneTipActor::OnActorBeginOverlap(UPrimitiveComponent*, AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&) {}
