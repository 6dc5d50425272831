/*
 * Builds the cleanup goggles and records their arrival on the cart. Only the mesh's overlap event
 * is bound, and its handler raises bIsOnTable when the other actor is the cart. The box reports
 * overlaps of its own, but they play no part in the flag, and no grip is prepared here for a hand.
 */
#include "Lab/GX_CleanLabGoggleActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_CleanTableCompActor.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanLabGoggleActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanLabGoggleActor::RegisterReflection(TClassBuilder<AGX_CleanLabGoggleActor>& C)
{
    REFLECT_PROPERTY(C, BoxComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanLabGoggleActor::AGX_CleanLabGoggleActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> GlassMesh(TEXT("StaticMesh'/Game/Test_Geometry/glass.glass'"));

    if (GlassMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(GlassMesh.Object);
    }
    // The class's own place; a placed or spawned instance stands where it is put.
    PickupMesh->SetRelativeLocation(FVector(-120.0f, 10.7f, 103.0f));
    PickupMesh->SetRelativeRotation(FRotator::ZeroRotator);
    PickupMesh->SetRelativeScale3D(FVector(1.0f));
    // This binding is the flag's only source in the class, so a mesh that does not report overlaps
    // leaves it false.
    PickupMesh->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanLabGoggleActor::OnOverlapBegin);

    // Content's to place and to listen to.
    BoxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComp"));
    // Query only: the box can be found by overlaps and traces but takes no part in the physics
    // simulation, so it pushes nothing away.
    BoxComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    BoxComp->SetGenerateOverlapEvents(true);
}

AGX_CleanLabGoggleActor::~AGX_CleanLabGoggleActor() = default;

void AGX_CleanLabGoggleActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                             UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                             const FHitResult& /*SweepResult*/)
{
    // Any other actor, a hand for example, is ignored, and leaving the cart is not handled, so the
    // flag tells of a touch and not of the present place.
    if (Cast<AGX_CleanTableCompActor>(OtherActor))
    {
        bIsOnTable = true;
    }
}
