/*
 * Builds a dewar with two stacked overlap volumes and reacts to what enters each one. The
 * constructor sets both up through SetUpVolume and binds a separate handler to each, so the volume
 * that is touched decides the reaction. A nitrogen dewar in the upper one shows the frost and may
 * advance the training step; tweezers in the lower one get their cooled flag set. Both handlers
 * filter by the other actor's class and ignore the rest.
 */
#include "Lab/GX_FreezingDewarActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/ParticleSystem.h"
#include "Assets/StaticMesh.h"
#include "Audio/ParticleSystemComponent.h"
#include "Lab/GX_DewarActor.h"
#include "Lab/GX_GridBoxTweezerActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"

IMPLEMENT_CLASS(AGX_FreezingDewarActor, LUMETRIX_VR_PACKAGE)
void AGX_FreezingDewarActor::RegisterReflection(TClassBuilder<AGX_FreezingDewarActor>& C)
{
    REFLECT_PROPERTY(C, capsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, P_Frozen, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnDewarOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnGBTweezerOverlapBegin);
}

namespace
{
// Both volumes: a 22 x 44 capsule squashed into a ball of 11 on the dewar's axis.
void SetUpVolume(UCapsuleComponent* Volume, float Height)
{
    Volume->SetGenerateOverlapEvents(true);
    Volume->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    Volume->SetCollisionResponseToAllChannels(ECR_Overlap);
    Volume->SetCapsuleSize(22.0f, 44.0f);
    // Height is the one difference between the volumes. With a radius of 11, the upper one at 39.9
    // spans 28.9 to 50.9 and the lower one at 14.9 spans 3.9 to 25.9, so a gap of 3 keeps the two
    // apart.
    Volume->SetRelativeLocation(FVector(0.0f, 0.0f, Height));
    Volume->SetRelativeScale3D(FVector(0.5f, 0.5f, 0.25f));
}
}

AGX_FreezingDewarActor::AGX_FreezingDewarActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> DewarMesh(
        TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/FreezeDewar.FreezeDewar'"));
    static ConstructorHelpers::FObjectFinder<UParticleSystem> Frost(TEXT("ParticleSystem'/Game/Particles/WaterSplash_P.WaterSplash_P'"));

    // The upper volume, where the nitrogen is poured in.
    capsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("FreezingDewarComp"));
    SetUpVolume(capsuleComp, 39.9f);
    capsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_FreezingDewarActor::OnDewarOverlapBegin);
    if (DewarMesh.Succeeded())
    {
        meshComp->SetStaticMesh(DewarMesh.Object);
        capsuleComp->SetupAttachment(meshComp);
    }

    // The lower volume takes the base's box's place, down where the tweezers cool.
    shapeComp->DestroyComponent(false);
    UCapsuleComponent* Lower = CreateDefaultSubobject<UCapsuleComponent>(TEXT("FDShapeComp"));
    // The member is pointed at the new capsule, so it no longer refers to the box destroyed above.
    shapeComp = Lower;
    Lower->SetupAttachment(meshComp);
    SetUpVolume(Lower, 14.9f);
    Lower->OnComponentBeginOverlap.AddDynamic(this, &AGX_FreezingDewarActor::OnGBTweezerOverlapBegin);

    if (Frost.Succeeded())
    {
        P_Frozen = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("FrozenEffect"));
        P_Frozen->SetupAttachment(meshComp);
        P_Frozen->SetTemplate(Frost.Object);
        // Starts hidden, children included; OnDewarOverlapBegin shows it and nothing here hides it
        // again.
        P_Frozen->SetVisibility(false, true);
        P_Frozen->SetRelativeLocation(FVector(0.0f, 0.0f, 43.85f));
        P_Frozen->SetRelativeScale3D(FVector(2.5f, 2.5f, 1.0f));
    }
}

AGX_FreezingDewarActor::~AGX_FreezingDewarActor() = default;

void AGX_FreezingDewarActor::OnDewarOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                 UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                 bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    if (!Cast<AGX_DewarActor>(OtherActor))
    {
        return;
    }
    // Poured at any step, it frosts over; only at its step does it count.
    if (P_Frozen)
    {
        P_Frozen->SetVisibility(true, true);
    }
    // 26 is the step this pour completes and 27 the one that follows. The result is not used,
    // since the frost shows either way.
    AGX_LevelScriptActor::AdvanceStatus(this, 26, 27);
}

void AGX_FreezingDewarActor::OnGBTweezerOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                     UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                     bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // Down here the tweezers cool, filled or not.
    if (AGX_GridBoxTweezerActor* Tweezers = Cast<AGX_GridBoxTweezerActor>(OtherActor))
    {
        // The flag is only set here, so a second dip changes nothing and leaving the volume does
        // not clear it.
        Tweezers->bIsCooled = true;
    }
}
