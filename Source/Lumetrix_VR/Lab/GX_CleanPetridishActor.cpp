/*
 * Builds the cleanup petri dish and records its arrival on the cart. The touch box and the mesh
 * are both bound to one handler, which raises bIsOnTable when the other actor is the cart, so a
 * touch by either is enough. The dish does nothing about its cover: the cover's own handler
 * recognises the dish and attaches itself.
 */
#include "Lab/GX_CleanPetridishActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_CleanTableCompActor.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanPetridishActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanPetridishActor::RegisterReflection(TClassBuilder<AGX_CleanPetridishActor>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, boxComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanPetridishActor::AGX_CleanPetridishActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> DishMesh(TEXT("StaticMesh'/Game/Models/GridHolderDMesh.GridHolderDMesh'"));

    // The dish's box: the cart's touch, and what its cover touches. Without the dish's mesh
    // it stays where the dish was built and does not follow it.
    boxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("PetridishComp"));
    if (DishMesh.Succeeded())
    {
        boxComp->SetupAttachment(PickupMesh);
    }
    boxComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    // Extents are half-sizes, so the box is 9 by 9 and 2 high; with its centre at Z 1.5 it reaches
    // from 0.5 to 2.5 above the dish's origin.
    boxComp->SetBoxExtent(FVector(4.5f, 4.5f, 1.0f), true);
    boxComp->SetRelativeLocation(FVector(0.0f, 0.0f, 1.5f));
    boxComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanPetridishActor::OnOverlapBegin);

    if (DishMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(DishMesh.Object);
    }
    // A second route to the same handler. Two events for one cart are harmless, as the flag is
    // only ever set to true there.
    PickupMesh->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanPetridishActor::OnOverlapBegin);
}

AGX_CleanPetridishActor::~AGX_CleanPetridishActor() = default;

void AGX_CleanPetridishActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                             UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                             const FHitResult& /*SweepResult*/)
{
    // The cover's touch arrives here too and is dropped by this cast, so covering the dish does
    // not count as putting it on the cart.
    if (Cast<AGX_CleanTableCompActor>(OtherActor))
    {
        bIsOnTable = true;
    }
}
