/*
 * Builds the tweezers from a mesh and a grip capsule, each with its own overlap handler. The
 * mesh's handler raises bIsOnTable when the other actor is the cart; the capsule's hands the
 * toucher to the shared grip rule. Neither handler reads what the other does.
 */
#include "Lab/GX_CleanTweezerActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_CleanTableCompActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_CleanTweezerActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanTweezerActor::RegisterReflection(TClassBuilder<AGX_CleanTweezerActor>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, tweezerMainCapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnTweezerBeginOverlap);
}

AGX_CleanTweezerActor::AGX_CleanTweezerActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> TweezerMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Tweezer.Tweezer'"));

    // A mesh that is not found leaves PickupMesh as the base class set it up; the capsule and both
    // bindings are still made.
    if (TweezerMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(TweezerMesh.Object);
    }
    PickupMesh->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanTweezerActor::OnOverlapBegin);

    tweezerMainCapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("MainComp"));
    tweezerMainCapsuleComp->SetupAttachment(PickupMesh);
    tweezerMainCapsuleComp->SetGenerateOverlapEvents(true);
    tweezerMainCapsuleComp->SetCapsuleSize(0.4f, 5.7f, true);
    // Half height 5.7 about a centre at -5.19: the capsule reaches from -10.89 up to 0.51, so
    // nearly all of it lies below the mesh's origin.
    tweezerMainCapsuleComp->SetRelativeLocation(FVector(0.0f, 0.0f, -5.19f));
    tweezerMainCapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanTweezerActor::OnTweezerBeginOverlap);
}

AGX_CleanTweezerActor::~AGX_CleanTweezerActor() = default;

void AGX_CleanTweezerActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                           UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                           const FHitResult& /*SweepResult*/)
{
    // The cast serves only as a test of class: nothing is attached, unlike the pipette in its
    // holder.
    if (Cast<AGX_CleanTableCompActor>(OtherActor))
    {
        bIsOnTable = true;
    }
}

void AGX_CleanTweezerActor::OnTweezerBeginOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                  UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                  bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Tweezer_Socket"), 0.0f, 0.5f);
}
