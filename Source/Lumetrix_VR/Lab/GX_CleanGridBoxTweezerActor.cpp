/*
 * Builds the large cleanup tweezers and keeps their two touches apart. The mesh's overlaps go to a
 * handler that raises bIsOnTable for the cart; those of a thin capsule along the tweezers go to
 * another, which asks PropRules to prepare the grip. Because each handler is bound to one
 * component only, a cart that meets just the capsule leaves the flag as it was.
 */
#include "Lab/GX_CleanGridBoxTweezerActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_CleanTableCompActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_CleanGridBoxTweezerActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanGridBoxTweezerActor::RegisterReflection(TClassBuilder<AGX_CleanGridBoxTweezerActor>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, tweezerMainCapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    // Both handlers registered here are the ones the constructor binds with AddDynamic; a renamed
    // handler has to change in both places.
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnPointerOverlapBegin);
}

AGX_CleanGridBoxTweezerActor::AGX_CleanGridBoxTweezerActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> TweezerMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Tweezer.Tweezer'"));

    if (TweezerMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(TweezerMesh.Object);
    }
    // The large tweezers are the fine ones' mesh at twice the size.
    PickupMesh->SetRelativeScale3D(FVector(2.0f));
    // Overlap events are not switched on for the mesh here, unlike for the capsule below, so
    // whether the cart is noticed depends on the mesh's own setting.
    PickupMesh->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanGridBoxTweezerActor::OnOverlapBegin);

    tweezerMainCapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("MainComp"));
    tweezerMainCapsuleComp->SetupAttachment(PickupMesh);
    tweezerMainCapsuleComp->SetGenerateOverlapEvents(true);
    // These sizes are in the mesh's space and grow with its scale. Half-height 5.7 gives a length
    // of 11.4, and the centre at Z -5.19 makes it reach from -10.89 to 0.51; at scale 2 the length
    // becomes 22.8 and the radius 0.8.
    tweezerMainCapsuleComp->SetCapsuleSize(0.4f, 5.7f, true);
    tweezerMainCapsuleComp->SetRelativeLocation(FVector(0.0f, 0.0f, -5.19f));
    tweezerMainCapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanGridBoxTweezerActor::OnPointerOverlapBegin);
}

AGX_CleanGridBoxTweezerActor::~AGX_CleanGridBoxTweezerActor() = default;

void AGX_CleanGridBoxTweezerActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                  UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                  bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    if (Cast<AGX_CleanTableCompActor>(OtherActor))
    {
        bIsOnTable = true;
    }
}

void AGX_CleanGridBoxTweezerActor::OnPointerOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                         UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                         bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // The other actor is not tested first, so anything that enters the capsule reaches this call,
    // the cart included.
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("GridBoxTweezer_Socket"), 0.0f, 0.5f);
}
