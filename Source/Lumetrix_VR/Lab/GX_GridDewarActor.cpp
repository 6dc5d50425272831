/*
 * Builds a floor dewar from a body, a cap and two overlap volumes. The parts hang from meshComp,
 * which is also what the metal tube and the cover attach themselves to, so moving it carries them
 * along. A hand reaching OnCapOverlapBegin flips bCapOpen, and the cap's pose follows that flag.
 * bIsTouchable is only stored and returned; the cap handler does not consult it.
 */
#include "Lab/GX_GridDewarActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Physics/BoxComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_GridDewarActor, LUMETRIX_VR_PACKAGE)
void AGX_GridDewarActor::RegisterReflection(TClassBuilder<AGX_GridDewarActor>& C)
{
    REFLECT_PROPERTY(C, GridDewarCap, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, GridDewarCap_Collider, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, GridDewar_Collider, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_FUNCTION(C, GetIsTouchable, {}, FUNC_Public | FUNC_Final);
    REFLECT_FUNCTION(C, SetIsTouchable, {"B"}, FUNC_Public | FUNC_Final);
    REFLECT_OVERLAP_HANDLER(C, OnCapOverlapBegin);
}

namespace
{
const FRotator CapClosed(0.0f, 0.0f, 0.0f);
// The first value is pitch in degrees. Read back from a transform, 140 comes out as pitch 40 with
// yaw and roll turned by 180.
const FRotator CapOpen(140.0f, 0.0f, 0.0f);
}

AGX_GridDewarActor::AGX_GridDewarActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> DewarMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Grid_Dewar.Grid_Dewar'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> CapMesh(
        TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Grid_Dewar_Cap.Grid_Dewar_Cap'"));

    // With its own body the dewar needs no base box; without it the box stays.
    if (DewarMesh.Succeeded())
    {
        meshComp->SetRelativeRotation(FRotator::ZeroRotator);
        meshComp->SetStaticMesh(DewarMesh.Object);
        // PhysicsOnly keeps the body out of overlap queries, so touches are noticed through the
        // parts attached to it.
        meshComp->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
        // Below this point shapeComp must not be used: it remains only if the body mesh failed to
        // load.
        shapeComp->DestroyComponent(false);
    }

    GridDewar_Collider = CreateDefaultSubobject<UBoxComponent>(TEXT("GridDewar_Collider"));
    GridDewar_Collider->SetupAttachment(meshComp);
    GridDewar_Collider->SetCollisionResponseToAllChannels(ECR_Overlap);
    // With a half height of 1.5 the box covers heights 68 to 71 above the body's origin.
    GridDewar_Collider->SetRelativeLocation(FVector(0.0f, 0.0f, 69.5f));
    GridDewar_Collider->SetBoxExtent(FVector(4.0f, 4.0f, 1.5f));

    GridDewarCap = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("GirdDewar_Cap"));
    GridDewarCap->SetupAttachment(meshComp);
    GridDewarCap->SetGenerateOverlapEvents(true);
    GridDewarCap->SetVisibility(true, true);
    GridDewarCap->SetRelativeLocation(FVector(0.0f, 16.161201f, 65.405426f));
    if (CapMesh.Succeeded())
    {
        GridDewarCap->SetStaticMesh(CapMesh.Object);
    }

    // Hears only the pawn channel unless content says otherwise.
    GridDewarCap_Collider = CreateDefaultSubobject<UBoxComponent>(TEXT("GridDewarCap_Collider"));
    GridDewarCap_Collider->SetupAttachment(GridDewarCap);
    GridDewarCap_Collider->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    GridDewarCap_Collider->SetCollisionResponseToAllChannels(ECR_Ignore);
    GridDewarCap_Collider->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
    // Measured from the cap's origin, so the volume turns with the cap. Closed, it is centred
    // close to the dewar's axis: y is 16.16 - 15.8 = 0.36 and z is 65.41 + 2.95 = 68.36.
    GridDewarCap_Collider->SetRelativeLocation(FVector(0.0f, -15.8f, 2.95f));
    GridDewarCap_Collider->SetBoxExtent(FVector(15.0f, 15.0f, 3.0f));
}

AGX_GridDewarActor::~AGX_GridDewarActor() = default;

bool AGX_GridDewarActor::GetIsTouchable()
{
    return bIsTouchable;
}

void AGX_GridDewarActor::SetIsTouchable(bool B)
{
    bIsTouchable = B;
}

void AGX_GridDewarActor::OnCapOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                           UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                           const FHitResult& /*SweepResult*/)
{
    if (!PropRules::AsHand(OtherActor))
    {
        return;
    }
    // Each touch of a hand turns the cap the other way.
    bCapOpen = !bCapOpen;
    GridDewarCap->SetRelativeRotation(bCapOpen ? CapOpen : CapClosed);
}
