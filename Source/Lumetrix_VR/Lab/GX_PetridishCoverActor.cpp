/*
 * Ties a cover that can be carried to the dish it closes. One box feeds three handlers, two on
 * begin overlap and one on end overlap, and the dish handlers pick out their actor by cast.
 * Closing clears the dish's accessible flag and parting sets it again, so the flag follows these
 * overlaps and not whether the cover is held. Tick reports the hold to the level script on its
 * own.
 */
#include "Lab/GX_PetridishCoverActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/Material.h"
#include "Assets/StaticMesh.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Lab/GX_PetridishActor.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_PetridishCoverActor, LUMETRIX_VR_PACKAGE)
void AGX_PetridishCoverActor::RegisterReflection(TClassBuilder<AGX_PetridishCoverActor>& C)
{
    REFLECT_PROPERTY(C, covercollisionComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnHandOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapEnd);
}

AGX_PetridishCoverActor::AGX_PetridishCoverActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> CoverMesh(TEXT("StaticMesh'/Game/Models/GridHolderUMesh.GridHolderUMesh'"));
    static ConstructorHelpers::FObjectFinder<UMaterialInstanceConstant> CoverMaterial(
        TEXT("MaterialInstanceConstant'/Game/Models/01GridHolderMat_Inst.01GridHolderMat_Inst'"));
    if (CoverMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(CoverMesh.Object);
    }
    if (CoverMaterial.Succeeded())
    {
        PickupMesh->SetMaterial(0, CoverMaterial.Object);
    }
    PickupMesh->SetSimulatePhysics(true);
    // The mesh moves by physics but stays silent; contacts reach the handlers through the child
    // box alone.
    PickupMesh->SetGenerateOverlapEvents(false);

    covercollisionComp = CreateDefaultSubobject<UBoxComponent>(TEXT("boxComp"));
    covercollisionComp->SetupAttachment(PickupMesh);
    // The same half sizes as the dish's own box. Raised by 0.5, this one covers heights -0.5 to
    // 1.5 above the cover mesh's origin, before scaling.
    covercollisionComp->SetBoxExtent(FVector(4.5f, 4.5f, 1.0f));
    covercollisionComp->SetRelativeLocation(FVector(0.0f, 0.0f, 0.5f));
    // This handler and the next are both called for each begin overlap, whoever touches, so
    // neither may assume that the actor is meant for it.
    covercollisionComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_PetridishCoverActor::OnOverlapBegin);
    covercollisionComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_PetridishCoverActor::OnHandOverlapBegin);
    covercollisionComp->OnComponentEndOverlap.AddDynamic(this, &AGX_PetridishCoverActor::OnOverlapEnd);
}

AGX_PetridishCoverActor::~AGX_PetridishCoverActor() = default;

void AGX_PetridishCoverActor::Tick(float /*DeltaSeconds*/)
{
    // Held, also by a hand that put it back onto the dish and let go: the snap took it out
    // of the hand without a drop.
    if (bIsGrabbed)
    {
        AGX_LevelScriptActor::AdvanceStatus(this, 11, 12);
    }
}

void AGX_PetridishCoverActor::OnHandOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                 UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                 bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // The actor is passed on unfiltered, and that includes the dish; telling a hand from anything
    // else is not done at this level.
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Petridish_Socket"), 0.3f, 1.0f);
}

void AGX_PetridishCoverActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                             UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                             const FHitResult& /*SweepResult*/)
{
    AGX_PetridishActor* Dish = Cast<AGX_PetridishActor>(OtherActor);
    // Hands arrive here too, since the box is shared, and must not switch off the physics below.
    if (!Dish)
    {
        return;
    }
    // Onto the dish, also out of a hand that still holds it.
    PickupMesh->SetSimulatePhysics(false);
    // Simulation has to be off by now, because a simulating body is moved by physics and would not
    // follow its new parent. A component has one parent at a time, so attaching the root here
    // replaces an attachment to a hand. The socket gives location and rotation, while the cover
    // keeps its own world scale.
    GetRootComponent()->AttachToComponent(Dish->GetRootComponent(), FAttachmentTransformRules::SnapToTargetNotIncludingScale,
                                          TEXT("UpperCoverSocket"));
    Dish->SetIsAccessible(false);
}

void AGX_PetridishCoverActor::OnOverlapEnd(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                           UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/)
{
    if (AGX_PetridishActor* Dish = Cast<AGX_PetridishActor>(OtherActor))
    {
        // Only the dish's flag changes here; the cover's attachment and physics are left as they
        // are.
        Dish->SetIsAccessible(true);
    }
}
