/*
 * Builds the cleanup rack, whose one box serves two purposes. A begin-overlap on the box runs both
 * handlers: one raises bIsOnTable if the other actor is the cart, the other asks PropRules to
 * prepare a grip at the rack's socket. The mesh is bound to the cart handler as well, so either
 * component can raise the flag, while only the box can prepare a grip.
 */
#include "Lab/GX_CleanLiquidSampleRack.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_CleanTableCompActor.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_CleanLiquidSampleRack, LUMETRIX_VR_PACKAGE)
void AGX_CleanLiquidSampleRack::RegisterReflection(TClassBuilder<AGX_CleanLiquidSampleRack>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, boxComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnHandOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanLiquidSampleRack::AGX_CleanLiquidSampleRack()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> RackMesh(TEXT("StaticMesh'/Game/Models/SampleRack.SampleRack'"));

    // The rack's box hears both the cart and a hand. Without the rack's mesh it stays where
    // the rack was built and does not follow it.
    boxComp = CreateDefaultSubobject<UBoxComponent>(TEXT("CleanLiquidSampleRackComp"));
    // The static finder gives the same answer here and at the second test below, so attaching the
    // box and setting the mesh happen together or not at all.
    if (RackMesh.Succeeded())
    {
        boxComp->SetupAttachment(PickupMesh);
    }
    boxComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    // The box is sized by scale and not by extent. From Unreal's default half-extent of 32 these
    // factors give half-sizes of 12, 32 and 5.84; setting an extent as well would multiply with
    // them.
    boxComp->SetRelativeScale3D(FVector(0.375f, 1.0f, 0.1825f));
    boxComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanLiquidSampleRack::OnOverlapBegin);
    // Both handlers get the same event, and neither relies on the other having run, so their order
    // does not matter.
    boxComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanLiquidSampleRack::OnHandOverlapBegin);

    if (RackMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(RackMesh.Object);
    }
    // If the mesh and the box both meet the cart, the handler runs for each and writes the same
    // true.
    PickupMesh->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanLiquidSampleRack::OnOverlapBegin);
}

AGX_CleanLiquidSampleRack::~AGX_CleanLiquidSampleRack() = default;

void AGX_CleanLiquidSampleRack::OnHandOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                                   UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                                   bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
    // Since the box also hears the cart, this call is made for the cart as well as for a hand;
    // nothing is filtered out before it.
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("LiquidSampleRack_Socket"), 0.162f, 1.12f);
}

void AGX_CleanLiquidSampleRack::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                               UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                               const FHitResult& /*SweepResult*/)
{
    if (Cast<AGX_CleanTableCompActor>(OtherActor))
    {
        bIsOnTable = true;
    }
}
