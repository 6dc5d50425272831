/*
 * Runs the ethane tip: its touches, its warning sound and its return to the tank. Two capsules
 * feed one overlap handler, which tells the cart from the tank by class and then offers the
 * toucher to the shared grip rule. A touch of the cart at the wrong step only raises
 * bPlayTipWarning, and Tick plays the sound. The particle effect belongs to the tip, but the
 * tank's Tick switches it once the tip has registered there.
 */
#include "Lab/GX_EthaneTipActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/ParticleSystem.h"
#include "Assets/Sound.h"
#include "Assets/StaticMesh.h"
#include "Audio/AudioComponent.h"
#include "Audio/ParticleSystemComponent.h"
#include "Lab/GX_CleanTableCompActor.h"
#include "Lab/GX_EthaneTankActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

#include <optional>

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
    // The components attached below inherit this scale. The particle's offset of -40, for example,
    // becomes 8 units below the origin, and a capsule half height of 16 becomes 3.2.
    PickupMesh->SetRelativeScale3D(FVector(0.2f));
    // The mesh itself reports no overlaps, so touches come in through the capsules.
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
    // Same handler as the longer capsule, so one object that meets both can run it twice.
    ethaneTipCapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_EthaneTipActor::OnActorBeginOverlap);

    // Flows from the start of play until the tank takes the flow over.
    ethaneParticle = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("EthaneParticle"));
    ethaneParticle->SetupAttachment(PickupMesh);
    ethaneParticle->SetRelativeLocation(FVector(0.0f, 0.0f, -40.0f));
    // Assigned without a check: the component exists even if the template is not found, unlike the
    // dewar's effects.
    ethaneParticle->SetTemplate(Splash.Object);
    // Inactive only while the tip is being built; auto-activation, set next, starts it with play.
    ethaneParticle->SetActive(false);
    ethaneParticle->SetAutoActivate(true);

    SSoundTipWarning = CreateDefaultSubobject<UAudioComponent>(TEXT("AudioTestWarning"));
    SSoundTipWarning->SetupAttachment(PickupMesh);
    SSoundTipWarning->SetAutoActivate(false);
    SSoundTipWarning->SetSound(Warning.Object);
}

AGX_EthaneTipActor::~AGX_EthaneTipActor() = default;

void AGX_EthaneTipActor::Tick(float /*DeltaSeconds*/)
{
    if (bIsGrabbed)
    {
        AGX_LevelScriptActor::AdvanceStatus(this, 5, 6);
    }
    // Touches within one frame give one warning.
    if (bPlayTipWarning)
    {
        // Played from the beginning; lowering the flag afterwards keeps the sound from restarting
        // on every frame.
        SSoundTipWarning->Play(0.0f);
        bPlayTipWarning = false;
    }
}

void AGX_EthaneTipActor::OnActorBeginOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                             int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    if (!OtherActor)
    {
        return;
    }

    // The cart is no place for the tip while the ethane is handled.
    if (Cast<AGX_CleanTableCompActor>(OtherActor))
    {
        const std::optional<int32> Step = AGX_LevelScriptActor::ReadStatus(this);
        // With no status to read, the empty optional equals neither number and no warning is
        // raised.
        if (Step == 6 || Step == 7)
        {
            bPlayTipWarning = true;
        }
    }

    // Back at its place on the tank (no other part of the tank): it snaps in and rests there
    // from now on, so the floor brings it back here.
    if (AGX_EthaneTankActor* Tank = Cast<AGX_EthaneTankActor>(OtherActor))
    {
        // Index 3 is the capsule where the tank keeps the tip; the cast is needed because the tank
        // returns a plain scene component.
        const UPrimitiveComponent* Place = Cast<UPrimitiveComponent>(Tank->GetComponentByIndex(3));
        // The null test keeps a missing place from matching a missing OtherComp. A touch of the
        // large knob's zone, index 1, fails the comparison and nothing snaps.
        if (Place && Place == OtherComp)
        {
            // Physics goes off before the attachment, since a simulated body would follow the
            // physics rather than its new parent.
            PickupMesh->SetSimulatePhysics(false);
            USceneComponent* Root = GetRootComponent();
            if (Root)
            {
                Root->AttachToComponent(Tank->GetRootComponent(), FAttachmentTransformRules::SnapToTargetNotIncludingScale,
                                        TEXT("TipSocket"));
            }
            // Read after the snap, so it holds the place at the socket and not the point where the
            // tip first touched.
            InitialTransform = Root ? Root->GetComponentTransform() : FTransform::Identity;
            AGX_LevelScriptActor::AdvanceStatus(this, 8, 9);
        }
    }

    // Reached for the cart and the tank as well: neither branch above returns.
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Tip_Socket"), 0.0f, 0.5f);
}
