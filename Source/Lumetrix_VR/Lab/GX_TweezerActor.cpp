#include "Lab/GX_TweezerActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Lab/GX_GlacerixActor.h"
#include "Lab/GX_PetridishActor.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_TweezerActor, LUMETRIX_VR_PACKAGE)
void AGX_TweezerActor::RegisterReflection(TClassBuilder<AGX_TweezerActor>& C)
{
    REFLECT_PROPERTY(C, tweezer_grid, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, capsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, tweezerMainCapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnTweezerBeginOverlap);
}

AGX_TweezerActor::AGX_TweezerActor()
{
    PrimaryActorTick.bCanEverTick = true;

    static ConstructorHelpers::FObjectFinder<UStaticMesh> TweezerMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Tweezer.Tweezer'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> GridMesh(TEXT("StaticMesh'/Game/Models/Tweezer_Grid.Tweezer_Grid'"));

    capsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComp"));
    capsuleComp->SetupAttachment(PickupMesh);
    capsuleComp->SetGenerateOverlapEvents(true);
    capsuleComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    capsuleComp->SetCollisionResponseToAllChannels(ECR_Overlap);
    capsuleComp->SetCapsuleSize(0.2f, 0.2f);
    capsuleComp->SetRelativeLocation(FVector(0.0f, 0.0f, -10.0f));
    capsuleComp->SetRelativeScale3D(FVector(1.0f));
    capsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_TweezerActor::OnOverlapBegin);

    tweezerMainCapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("MainComp"));
    tweezerMainCapsuleComp->SetupAttachment(PickupMesh);
    tweezerMainCapsuleComp->SetGenerateOverlapEvents(true);
    tweezerMainCapsuleComp->SetCapsuleSize(0.4f, 5.7f);
    tweezerMainCapsuleComp->SetRelativeLocation(FVector(0.0f, 0.0f, -5.19f));
    tweezerMainCapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_TweezerActor::OnTweezerBeginOverlap);

    if (TweezerMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(TweezerMesh.Object);
    }
    PickupMesh->SetGenerateOverlapEvents(false);

    tweezer_grid = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Tweezer_grid"));
    tweezer_grid->SetupAttachment(PickupMesh);
    if (GridMesh.Succeeded())
    {
        tweezer_grid->SetStaticMesh(GridMesh.Object);
    }
    tweezer_grid->SetGenerateOverlapEvents(false);
    tweezer_grid->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    tweezer_grid->SetVisibility(false, true);
    tweezer_grid->SetRelativeLocation(FVector(0.0f, 0.0f, -10.92f));
    tweezer_grid->SetRelativeRotation(FRotator(0.0f, 90.0f, 0.0f));

    // Only a content class that switches ticking back on runs Tick.
    PrimaryActorTick.bCanEverTick = false;
}

AGX_TweezerActor::~AGX_TweezerActor() = default;

void AGX_TweezerActor::Tick(float /*DeltaSeconds*/)
{
    if (bIsGrabbed)
    {
        AGX_LevelScriptActor::AdvanceStatus(this, 24, 25);
    }
    // The grid has gone into the grid box.
    if (AGX_LevelScriptActor::ReadStatus(this) == 26)
    {
        tweezer_grid->SetVisibility(false, true);
    }
}

void AGX_TweezerActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                                      int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    AGX_PetridishActor* Dish = Cast<AGX_PetridishActor>(OtherActor);
    // Only the touch around the grid counts, and only with the cover off. The touch stays
    // where the grid was, so the tips may take it again: the grid never goes back.
    if (!Dish || !Dish->GetIsAccessible() || !OtherComp || OtherComp->GetAttachParent() != Dish->GetGrid())
    {
        return;
    }
    Dish->GetGrid()->SetVisibility(false, true);
    tweezer_grid->SetVisibility(true, true);
    AGX_LevelScriptActor::AdvanceStatus(this, 13, 14);
    bHasGrid = true;
}

void AGX_TweezerActor::OnTweezerBeginOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                             UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                             bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    if (PropRules::AsHand(OtherActor))
    {
        // An empty hand gets the tweezers in its socket; any hand moves the step on.
        PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Tweezer_Socket"), 0.0f, 0.5f);
        if (!AGX_LevelScriptActor::AdvanceStatus(this, 12, 13))
        {
            AGX_LevelScriptActor::AdvanceStatus(this, 24, 25);
        }
    }
    // Carrying the grid, any touch of the instrument clamps them to its plunger, also out of
    // a hand and again after they were taken off.
    AGX_GlacerixActor* Instrument = Cast<AGX_GlacerixActor>(OtherActor);
    if (Instrument && bHasGrid)
    {
        GetRootComponent()->AttachToComponent(Instrument->Plunger, FAttachmentTransformRules::SnapToTargetNotIncludingScale,
                                              TEXT("Plunger_Socket_T"));
        AGX_LevelScriptActor::AdvanceStatus(this, 14, 15);
    }
}
