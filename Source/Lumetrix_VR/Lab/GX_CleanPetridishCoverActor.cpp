/*
 * Builds the loose cover of the cleanup petri dish and puts it on when the two touch. One box on
 * the cover feeds two handlers: the first looks for the dish, stops the cover's physics and snaps
 * it to a socket on the dish; the second passes the other actor to PropRules to prepare a grip.
 * The cover keeps no flag of its own, so being on the dish shows only in the attachment and the
 * stopped physics.
 */
#include "Lab/GX_CleanPetridishCoverActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_CleanPetridishActor.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_CleanPetridishCoverActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanPetridishCoverActor::RegisterReflection(TClassBuilder<AGX_CleanPetridishCoverActor>& C)
{
    REFLECT_PROPERTY(C, covercollisionComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnHandOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanPetridishCoverActor::AGX_CleanPetridishCoverActor()
{
    // Looked up once for the class; if it fails, the box and its handlers are still set up below.
    static ConstructorHelpers::FObjectFinder<UStaticMesh> CoverMesh(TEXT("StaticMesh'/Game/Models/GridHolderUMesh.GridHolderUMesh'"));

    if (CoverMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(CoverMesh.Object);
    }
    // Loose from the start: it lies where it falls until it goes on the dish.
    PickupMesh->SetSimulatePhysics(true);
    // No handler is bound to the mesh itself in this constructor; the cover's reactions come from
    // the box below.
    PickupMesh->SetGenerateOverlapEvents(true);

    covercollisionComp = CreateDefaultSubobject<UBoxComponent>(TEXT("boxComp"));
    covercollisionComp->SetupAttachment(PickupMesh);
    covercollisionComp->SetBoxExtent(FVector(4.5f, 4.5f, 1.0f), true);
    // With a half-height of 1 the box reaches from -0.5 to 1.5 around the cover's origin, a little
    // below it, so it can meet the dish from above.
    covercollisionComp->SetRelativeLocation(FVector(0.0f, 0.0f, 0.5f));
    covercollisionComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanPetridishCoverActor::OnOverlapBegin);
    // Touching the dish runs this handler as well as the one above, so neither may count on the
    // other having gone first.
    covercollisionComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanPetridishCoverActor::OnHandOverlapBegin);
}

AGX_CleanPetridishCoverActor::~AGX_CleanPetridishCoverActor() = default;

void AGX_CleanPetridishCoverActor::OnHandOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                      UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                      bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // Called for whatever enters the box, the dish included, and whether or not the cover is
    // already on the dish.
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Petridish_Socket"), 0.3f, 1.0f);
}

void AGX_CleanPetridishCoverActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                  UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                  bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    AGX_CleanPetridishActor* Dish = Cast<AGX_CleanPetridishActor>(OtherActor);
    // Null here means no actor or one of another class; the cover then stays as it is, with its
    // physics untouched.
    if (!Dish)
    {
        return;
    }
    // Out of a hand as well: the cover goes on and rides with the dish. The cart means nothing to it.
    PickupMesh->SetSimulatePhysics(false);
    // Physics has to be off before this, since a simulating body moves by itself and would not
    // follow its parent. Place and rotation snap to the socket, but the cover keeps its world
    // scale, so a scaled dish does not stretch it. Another touch of a dish runs the same steps
    // again and leaves the cover on the dish touched last.
    GetRootComponent()->AttachToComponent(Dish->GetRootComponent(), FAttachmentTransformRules::SnapToTargetNotIncludingScale,
                                          TEXT("UpperCoverSocket"));
}
