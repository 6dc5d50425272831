/*
 * Runs the dewar's cap, steam and grip from overlap events. The constructor hangs a box at the
 * mouth, two particle effects and a grip capsule on the mesh. A cap entering the box is snapped on
 * and the effects stop; a cap leaving it starts them again. Both handlers work through
 * bCapAttached, raised on arrival and lowered on leaving. Apart from that, Tick asks for the
 * training status to advance while the dewar is held.
 */
#include "Lab/GX_DewarActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/ParticleSystem.h"
#include "Assets/StaticMesh.h"
#include "Audio/ParticleSystemComponent.h"
#include "Lab/GX_NitrogenTankCapActor.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_DewarActor, LUMETRIX_VR_PACKAGE)
void AGX_DewarActor::RegisterReflection(TClassBuilder<AGX_DewarActor>& C)
{
    REFLECT_PROPERTY(C, BoxCompCap, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, HandcapsuleComp, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, FrozenFX, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, Waterfall, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnHandOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapEnd);
}

AGX_DewarActor::AGX_DewarActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> DewarMesh(TEXT("StaticMesh'/Game/Models/DewarMesh.DewarMesh'"));
    static ConstructorHelpers::FObjectFinder<UParticleSystem> Splash(TEXT("ParticleSystem'/Game/Particles/WaterSplash_P.WaterSplash_P'"));
    static ConstructorHelpers::FObjectFinder<UParticleSystem> Fall(TEXT("ParticleSystem'/Game/Particles/WaterFall.WaterFall'"));

    // The mouth: where the cap snaps on. Without the dewar's mesh it hangs on nothing.
    BoxCompCap = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxCompCap"));
    if (DewarMesh.Succeeded())
    {
        BoxCompCap->SetupAttachment(PickupMesh);
    }
    // Query only: the box reports overlaps but does not push on simulated bodies, so a loose cap
    // can enter it.
    BoxCompCap->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    BoxCompCap->OnComponentBeginOverlap.AddDynamic(this, &AGX_DewarActor::OnOverlapBegin);
    BoxCompCap->OnComponentEndOverlap.AddDynamic(this, &AGX_DewarActor::OnOverlapEnd);
    BoxCompCap->SetRelativeLocation(FVector(0.0f, 0.0f, 37.05f));
    // This scales the box about its own centre; the offset of 37.05 above is not shrunk by it.
    BoxCompCap->SetRelativeScale3D(FVector(0.1f, 0.1f, 0.04f));

    if (DewarMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(DewarMesh.Object);
    }

    // The actor stands at the origin while it is built, so these world places are 38 above
    // the mesh's origin: the mouth.
    if (Splash.Succeeded())
    {
        FrozenFX = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("FrozenEffect"));
        FrozenFX->SetupAttachment(PickupMesh);
        FrozenFX->SetTemplate(Splash.Object);
        // Set after the attachment, because a world place is stored relative to the parent the
        // component has at that moment.
        FrozenFX->SetWorldLocation(FVector(0.0f, 0.0f, 38.0f));
    }
    if (Fall.Succeeded())
    {
        Waterfall = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("WaterEffect"));
        Waterfall->SetupAttachment(PickupMesh);
        Waterfall->SetTemplate(Fall.Object);
        Waterfall->SetWorldLocation(FVector(0.0f, 0.0f, 38.0f));
    }

    // The grip on the dewar's side.
    HandcapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("DewarCapsuleComp"));
    HandcapsuleComp->SetupAttachment(PickupMesh);
    HandcapsuleComp->SetGenerateOverlapEvents(true);
    // Radius 2.5 and half height 10 about a centre at 20: the grip spans 10 to 30 in height, 10
    // off the dewar's axis.
    HandcapsuleComp->SetCapsuleSize(2.5f, 10.0f, true);
    HandcapsuleComp->SetRelativeLocation(FVector(-10.0f, 0.0f, 20.0f));
    HandcapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_DewarActor::OnHandOverlapBegin);
}

AGX_DewarActor::~AGX_DewarActor() = default;

void AGX_DewarActor::Tick(float /*DeltaSeconds*/)
{
    // Asked on every frame of the hold, not just at the grab.
    if (bIsGrabbed)
    {
        AGX_LevelScriptActor::AdvanceStatus(this, 1, 2);
    }
}

void AGX_DewarActor::OnHandOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                        UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                        const FHitResult& /*SweepResult*/)
{
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Dewar_Socket"), 3.0f, 0.0f);
}

void AGX_DewarActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                    UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                    const FHitResult& /*SweepResult*/)
{
    AGX_NitrogenTankCapActor* Cap = Cast<AGX_NitrogenTankCapActor>(OtherActor);
    // A cap that moves about in the mouth while on is not put on again.
    if (!Cap || bCapAttached)
    {
        return;
    }
    // Raised before the attachment, which moves the cap: an overlap begun by that move finds the
    // flag up and returns at the check above.
    bCapAttached = true;
    if (USceneComponent* CapRoot = Cap->GetRootComponent())
    {
        // Place and rotation come from the socket, while the cap keeps its world scale. The final
        // true welds the cap's simulated body to the new parent.
        CapRoot->AttachToComponent(GetRootComponent(),
                                   FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                                             EAttachmentRule::KeepWorld, true),
                                   TEXT("CapSocket"));
    }
    if (FrozenFX)
    {
        FrozenFX->Deactivate();
    }
    if (Waterfall)
    {
        Waterfall->Deactivate();
    }
}

void AGX_DewarActor::OnOverlapEnd(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
                                  int32 /*OtherBodyIndex*/)
{
    // Other things leaving the mouth, such as a hand, change neither the steam nor the flag.
    if (!Cast<AGX_NitrogenTankCapActor>(OtherActor))
    {
        return;
    }
    // Uncapped: the nitrogen steams at the mouth again.
    if (FrozenFX)
    {
        // False means no reset: an effect that is still running carries on instead of starting
        // over.
        FrozenFX->Activate(false);
    }
    if (Waterfall)
    {
        Waterfall->Activate(false);
    }
    // Lowered so that the next arrival snaps on again. In sequence: arrival raises it, further
    // touches are ignored, leaving lowers it, and a new arrival passes the check.
    bCapAttached = false;
}
