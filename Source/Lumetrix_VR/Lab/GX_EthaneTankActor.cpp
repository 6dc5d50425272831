#include "Lab/GX_EthaneTankActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/Material.h"
#include "Assets/Sound.h"
#include "Audio/AudioComponent.h"
#include "Audio/ParticleSystemComponent.h"
#include "Lab/GX_EthaneTipActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

#include <optional>

IMPLEMENT_CLASS(AGX_EthaneTankActor, LUMETRIX_VR_PACKAGE)
void AGX_EthaneTankActor::RegisterReflection(TClassBuilder<AGX_EthaneTankActor>& C)
{
    C.Interface<ITP_InteractionInterface>();
    REFLECT_PROPERTY(C, particle, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, Is_Second_Open, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, ethaneTipPosCollisionComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, Hissing_Sound, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnTipOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapEnd);
}

AGX_EthaneTankActor::AGX_EthaneTankActor()
{
    PrimaryActorTick.bCanEverTick = true;
    bHandAtFirstKnob = false;
    bKnobGrabbed = false;

    // Looked up anew at every construction.
    ConstructorHelpers::FObjectFinder<UMaterialInterface> Green(TEXT("Material'/Game/Models/EthaneTank_MainMat.EthaneTank_MainMat'"));
    if (Green.Succeeded())
    {
        meshComp->SetMaterial(4, Green.Object);
    }

    // Where the tip rests.
    ethaneTipPosCollisionComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("EthaneTipCollision"));
    ethaneTipPosCollisionComp->SetupAttachment(meshComp);
    ethaneTipPosCollisionComp->SetCapsuleSize(1.0f, 1.0f, true);
    ethaneTipPosCollisionComp->SetRelativeLocation(FVector(-29.33f, 0.75f, 42.8f));

    shapeComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_EthaneTankActor::OnOverlapBegin);
    shapeComp->OnComponentEndOverlap.AddDynamic(this, &AGX_EthaneTankActor::OnOverlapEnd);
    secondKnobCollisionComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_EthaneTankActor::OnOverlapBegin);
    ethaneTipPosCollisionComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_EthaneTankActor::OnTipOverlapBegin);

    static ConstructorHelpers::FObjectFinder<USoundWave> Hiss(TEXT("/Game/Test_Geometry/Test_Textures/Sounds/decompress.decompress"));
    Hissing_Sound = CreateDefaultSubobject<UAudioComponent>(TEXT("AudioTest"));
    Hissing_Sound->SetupAttachment(meshComp);
    Hissing_Sound->SetAutoActivate(false);
    Hissing_Sound->SetSound(Hiss.Object);
}

AGX_EthaneTankActor::~AGX_EthaneTankActor() = default;

USceneComponent* AGX_EthaneTankActor::GetComponentByIndex(int32 Index) const
{
    switch (Index)
    {
    case 0:
        return GetRootComponent();
    case 1:
        return shapeComp;
    case 2:
        return secondKnobCollisionComp;
    case 3:
        return ethaneTipPosCollisionComp;
    default:
        return nullptr;
    }
}

namespace
{
// The large knob's limits, world yaw: open at the first, closed at the second.
constexpr float KnobOpenYaw = -50.0f;
constexpr float KnobClosedYaw = 30.0f;
// A knob this close to a limit is at it: a yaw read back through the rotation (the grip's offset
// is one) comes back a hair off what was set.
constexpr float KnobLimitTolerance = 0.01f;
// Where each gauge pointer rests, world yaw.
constexpr float FirstPointerRestYaw = -115.8f;
constexpr float SecondPointerRestYaw = -158.5f;
}

void AGX_EthaneTankActor::Tick(float /*DeltaSeconds*/)
{
    // The first pointer's goal follows the knob: at the closed limit it is the pointer's rest.
    PointerTargetYaw = -93.54f - 0.742f * firstKnob->GetComponentRotation().Yaw;

    // The knob follows the gripping hand's twist between its limits. A hand gone since the
    // grip turns nothing.
    USceneComponent* Grip = KnobGrabComponent.Get();
    if (bHandAtFirstKnob && bKnobGrabbed && Grip)
    {
        // Taken round to (-180, 180] first, so a twist across the back does not jump a turn.
        float Angle = FRotator::NormalizeAxis(Grip->GetComponentRotation().Yaw - GrabYawOffset);
        Angle = FMath::Clamp(Angle, KnobOpenYaw, KnobClosedYaw);
        const FRotator Knob = firstKnob->GetComponentRotation();
        firstKnob->SetWorldRotation(FRotator(Knob.Pitch, Angle, Knob.Roll));
        // Decided on the angle set, not on the yaw read back, and with a hair to spare.
        if (Angle <= KnobOpenYaw + KnobLimitTolerance)
        {
            m_isFirstKnobOn = true;
            AGX_LevelScriptActor::AdvanceStatus(this, 4, 5);
        }
        if (Angle >= KnobClosedYaw - KnobLimitTolerance)
        {
            m_isFirstKnobOn = false;
            AGX_LevelScriptActor::AdvanceStatus(this, 10, 11);
        }
    }

    // Open, the first pointer climbs to its goal with the second in tow; closed, each sinks
    // back to its rest. 1.5 degrees a frame.
    if (m_isFirstKnobOn)
    {
        if (firstPointer->GetComponentRotation().Yaw < PointerTargetYaw)
        {
            firstPointer->AddLocalRotation(FRotator(-1.5f, 0.0f, 0.0f));
            secondPointer->AddLocalRotation(FRotator(-1.5f, 0.0f, 0.0f));
        }
    }
    else
    {
        if (firstPointer->GetComponentRotation().Yaw > FirstPointerRestYaw)
        {
            firstPointer->AddLocalRotation(FRotator(1.5f, 0.0f, 0.0f));
        }
        if (secondPointer->GetComponentRotation().Yaw > SecondPointerRestYaw)
        {
            secondPointer->AddLocalRotation(FRotator(1.5f, 0.0f, 0.0f));
        }
    }

    // Ethane flows from the registered tip while both knobs are open; a tip gone is skipped.
    if (AGX_EthaneTipActor* Tip = TipActor.Get(); Tip && Tip->ethaneParticle)
    {
        if (m_isFirstKnobOn && m_isSecondKnobOn)
        {
            Tip->ethaneParticle->Activate(false);
        }
        else
        {
            Tip->ethaneParticle->Deactivate();
        }
    }
}

void AGX_EthaneTankActor::Pickup_Implementation(USceneComponent* AttachTo)
{
    // Content or a script may send the grab with nothing to follow.
    if (!AttachTo)
    {
        return;
    }
    KnobGrabComponent = AttachTo;
    GrabYawOffset = AttachTo->GetComponentRotation().Yaw - firstKnob->GetComponentRotation().Yaw;
    bKnobGrabbed = true;
}

void AGX_EthaneTankActor::Drop_Implementation()
{
    bKnobGrabbed = false;
}

void AGX_EthaneTankActor::OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                         int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // The knobs answer to a hand's reach only.
    if (!PropRules::HandOfGrabSphere(OtherActor, OtherComp))
    {
        return;
    }
    if (OverlappedComp == shapeComp)
    {
        bHandAtFirstKnob = true;
    }
    const std::optional<int32> Step = AGX_LevelScriptActor::ReadStatus(this);
    if (!Step)
    {
        return;
    }
    // The small knob opens at its step, and only at the small knob.
    if (*Step == 7)
    {
        if (OverlappedComp != secondKnobCollisionComp)
        {
            return;
        }
        m_isSecondKnobOn = true;
        Is_Second_Open = true;
        Hissing_Sound->Play(0.0f);
    }
    // Stopping the flow: either knob will do.
    AGX_LevelScriptActor::AdvanceStatus(this, 9, 10);
}

void AGX_EthaneTankActor::OnTipOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                            UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                            const FHitResult& /*SweepResult*/)
{
    // The first tip to arrive is the tank's for good, unless it is gone.
    AGX_EthaneTipActor* Tip = Cast<AGX_EthaneTipActor>(OtherActor);
    if (Tip && !TipActor.IsValid())
    {
        TipActor = Tip;
    }
}

void AGX_EthaneTankActor::OnOverlapEnd(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
                                       int32 /*OtherBodyIndex*/)
{
    // Any part of a hand leaving the zone lets go of the knob, grip held or not.
    if (PropRules::AsHand(OtherActor))
    {
        bHandAtFirstKnob = false;
        bKnobGrabbed = false;
    }
}
