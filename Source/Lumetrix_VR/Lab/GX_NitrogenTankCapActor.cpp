/*
 * Connects the cap to the hand, to the training and to its resting place. The capsule's overlap
 * prepares a grip, Tick reports to the level script while bIsGrabbed is set, and ResetActorState
 * puts the cap back. The grabbed flag is only read here.
 */
#include "Lab/GX_NitrogenTankCapActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/PropRules.h"

IMPLEMENT_CLASS(AGX_NitrogenTankCapActor, LUMETRIX_VR_PACKAGE)
void AGX_NitrogenTankCapActor::RegisterReflection(TClassBuilder<AGX_NitrogenTankCapActor>& C)
{
    REFLECT_PROPERTY(C, CapsuleComp, CPF_VisibleAnywhere, EAccess::Public);
    REFLECT_PROPERTY(C, Is_Attached, CPF_BlueprintReadWrite, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_NitrogenTankCapActor::AGX_NitrogenTankCapActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> CapMesh(
        TEXT("StaticMesh'/Game/Models/NitrogenTankCapMesh.NitrogenTankCapMesh'"));

    CapsuleComp = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComp"));
    CapsuleComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    CapsuleComp->SetRelativeLocation(FVector::ZeroVector);
    // The size is set by scale and not by SetCapsuleSize, so it multiplies the component's default
    // dimensions.
    CapsuleComp->SetRelativeScale3D(FVector(0.08f, 0.14f, 0.09f));
    // Without its mesh the cap is left inert: no body, no touches.
    if (!CapMesh.Succeeded())
    {
        // Leaves before the attachment and the binding; the capsule exists all the same, so
        // CapsuleComp is set in either case.
        return;
    }
    CapsuleComp->SetupAttachment(PickupMesh);
    PickupMesh->SetStaticMesh(CapMesh.Object);
    PickupMesh->SetSimulatePhysics(true);
    CapsuleComp->OnComponentBeginOverlap.AddDynamic(this, &AGX_NitrogenTankCapActor::OnOverlapBegin);
}

AGX_NitrogenTankCapActor::~AGX_NitrogenTankCapActor() = default;

void AGX_NitrogenTankCapActor::Tick(float /*DeltaSeconds*/)
{
    if (bIsGrabbed)
    {
        // Sent on every tick of a hold, not just at the moment of the grab.
        AGX_LevelScriptActor::AdvanceStatus(this, 2, 3);
    }
}

void AGX_NitrogenTankCapActor::ResetActorState()
{
    // The actor moves first and the mesh is placed in world space after it; the other way round,
    // moving the actor could carry the mesh off its fixed spot.
    SetActorTransform(InitialTransform);
    // Above the dewar on the desk, upright: it falls back onto the dewar from there.
    PickupMesh->SetWorldLocation(FVector(45.999916f, 103.05201f, 160.97485f));
    PickupMesh->SetWorldRotation(FRotator(0.0f, 0.0f, 0.0f));
    // Without simulation the cap would hang at height 160.97 and not fall.
    PickupMesh->SetSimulatePhysics(true);
}

void AGX_NitrogenTankCapActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                              UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                              const FHitResult& /*SweepResult*/)
{
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("TankCap_Socket"), 0.33f, 0.8f);
}
