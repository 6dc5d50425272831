/*
 * Builds the cleanup dewar and turns two kinds of touch into results. The constructor binds a
 * separate handler to each source: the grip capsule hands whatever enters it to PropRules, which
 * prepares the grip at a socket, while the body mesh looks for the cart and raises bIsOnTable. The
 * two paths share no state, so a hand at the grip never changes the flag, and a cart that reaches
 * only the capsule does not raise it.
 */
#include "Lab/GX_CleanDewarActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Lab/GX_CleanTableCompActor.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_CleanDewarActor, LUMETRIX_VR_PACKAGE)
void AGX_CleanDewarActor::RegisterReflection(TClassBuilder<AGX_CleanDewarActor>& C)
{
    REFLECT_PROPERTY(C, bIsOnTable, CPF_BlueprintReadWrite, EAccess::Public);
    REFLECT_PROPERTY(C, HandcapsuleComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, CapComp, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnHandOverlapBegin);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_CleanDewarActor::AGX_CleanDewarActor()
{
    // The finders are static, so each asset is looked up once, on the first construction, and
    // later dewars reuse the result, a failed one included.
    static ConstructorHelpers::FObjectFinder<UStaticMesh> DewarMesh(TEXT("StaticMesh'/Game/Models/DewarMesh.DewarMesh'"));
    static ConstructorHelpers::FObjectFinder<UStaticMesh> CapMesh(
        TEXT("StaticMesh'/Game/Models/NitrogenTankCapMesh.NitrogenTankCapMesh'"));

    if (DewarMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(DewarMesh.Object);
    }
    // The body hears the cart only where content lets it report overlaps.
    PickupMesh->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanDewarActor::OnOverlapBegin);

    if (CapMesh.Succeeded())
    {
        CapComp = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Cap"));
        // No offset is given, so the shown cap sits at the origin of the body mesh and moves with
        // it.
        CapComp->SetupAttachment(PickupMesh);
        CapComp->SetStaticMesh(CapMesh.Object);
    }

    HandcapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("DewarCapsuleComp"));
    HandcapsuleComp->SetupAttachment(PickupMesh);
    HandcapsuleComp->SetGenerateOverlapEvents(true);
    // The half-height includes the round ends: 10 makes a capsule 20 long, and the centre at Z 20
    // makes it reach from 10 to 30 above the mesh's origin.
    HandcapsuleComp->SetCapsuleSize(2.5f, 10.0f, true);
    HandcapsuleComp->SetRelativeLocation(FVector(-10.0f, 0.0f, 20.0f));
    HandcapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_CleanDewarActor::OnHandOverlapBegin);
}

AGX_CleanDewarActor::~AGX_CleanDewarActor() = default;

void AGX_CleanDewarActor::OnHandOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                             UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                             const FHitResult& /*SweepResult*/)
{
    // There is no cast here: any actor that enters the capsule is passed on as it came.
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Dewar_Socket"), 3.0f, 0.0f);
}

void AGX_CleanDewarActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                         UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                         const FHitResult& /*SweepResult*/)
{
    // The cast yields null for a null actor as well as for another class, so both fall through
    // without a separate check.
    if (Cast<AGX_CleanTableCompActor>(OtherActor))
    {
        bIsOnTable = true;
    }
}
