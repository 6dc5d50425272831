/*
 * Turns a hand's touch or hold of the tweezers into moves of the training step. The constructor
 * hangs a touch capsule and the grid from PickupMesh and binds the capsule's overlap to the
 * handler. The handler acts once, when a hand arrives; Tick covers a step that comes up while the
 * tweezers are already held. Both change the status only from an expected value, so they can try
 * again without skipping a step.
 */
#include "Lab/Tests/ExampleTweezerActor.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AExampleTweezerActor, "/Script/PelmoraTests")
void AExampleTweezerActor::RegisterReflection(TClassBuilder<AExampleTweezerActor>& C)
{
    REFLECT_PROPERTY(C, tweezer_grid, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, tweezerMainCapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnTweezerBeginOverlap);
}

AExampleTweezerActor::AExampleTweezerActor()
{
    tweezerMainCapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("MainComp"));
    tweezerMainCapsuleComp->SetupAttachment(PickupMesh);
    tweezerMainCapsuleComp->SetGenerateOverlapEvents(true);
    tweezerMainCapsuleComp->SetCapsuleSize(0.4f, 5.7f);
    tweezerMainCapsuleComp->SetRelativeLocation(FVector(0.0f, 0.0f, -5.19f));
    tweezerMainCapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AExampleTweezerActor::OnTweezerBeginOverlap);

    tweezer_grid = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Tweezer_grid"));
    tweezer_grid->SetupAttachment(PickupMesh);
    // The grid is only for show; touches come through the capsule.
    tweezer_grid->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

void AExampleTweezerActor::OnTweezerBeginOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                 UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                 bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    if (!PropRules::AsHand(OtherActor))
    {
        return;
    }
    // An empty hand gets the tweezers in its socket; any hand moves the step on.
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Tweezer_Socket"), 0.0f, 0.5f);
    // The second pair is tried only if the first did not apply: at 12 a touch gives 13, at 24 it
    // gives 25, and at 13 nothing moves.
    if (!AGX_LevelScriptActor::AdvanceStatus(this, 12, 13))
    {
        AGX_LevelScriptActor::AdvanceStatus(this, 24, 25);
    }
}

void AExampleTweezerActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    // Needed because a hold brings no new overlap: tweezers picked up at 20 still move 24 to 25
    // when it comes.
    if (bIsGrabbed)
    {
        AGX_LevelScriptActor::AdvanceStatus(this, 24, 25);
    }
    // A read that writes nothing: the grid has gone into the grid box.
    if (AGX_LevelScriptActor::ReadStatus(this) == 26)
    {
        tweezer_grid->SetVisibility(false, true);
    }
}
