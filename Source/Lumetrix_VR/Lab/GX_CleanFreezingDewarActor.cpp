/*
 * Builds the cleanup copy of the storage dewar from one mesh and records its arrival on the cart.
 * The mesh's begin-overlap event leads to a single handler, which raises bIsOnTable if the other
 * actor is the cart and otherwise does nothing.
 */
#include "Lab/GX_CleanFreezingDewarActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_CleanTableCompActor.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"

IMPLEMENT_CLASS(AGX_CleanFreezingDewarActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanFreezingDewarActor::RegisterReflection(TClassBuilder<AGX_CleanFreezingDewarActor>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanFreezingDewarActor::AGX_CleanFreezingDewarActor()
{
    // Static, so the lookup runs on the first construction only and later instances share its
    // result.
    static ConstructorHelpers::FObjectFinder<UStaticMesh> FreezeDewarMesh(
        TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/FreezeDewar.FreezeDewar'"));

    // If the asset is not found the actor is still built and its handler still bound, but no mesh
    // is set here.
    if (FreezeDewarMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(FreezeDewarMesh.Object);
    }
    // Its only part: it hears the cart (and a hand finds it) only where content lets it
    // report overlaps.
    PickupMesh->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanFreezingDewarActor::OnOverlapBegin);
}

AGX_CleanFreezingDewarActor::~AGX_CleanFreezingDewarActor() = default;

void AGX_CleanFreezingDewarActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                 UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                                 const FHitResult& /*SweepResult*/)
{
    // A repeated touch writes the same true again, so several overlaps with one cart do no harm.
    if (Cast<AGX_CleanTableCompActor>(OtherActor))
    {
        bIsOnTable = true;
    }
}
