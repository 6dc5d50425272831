/*
 * Answers a single event, something entering the capsule. The handler lets only hands through,
 * prepares a grip at the pen's socket, then sets the camera offset if MyPawn holds a motion pawn.
 * It records nothing between touches, so each accepted touch does both again with the same values.
 */
#include "Lab/GX_PenActor.h"

#include "Assets/ConstructorHelpers.h"
#include "Assets/StaticMesh.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/OverlapHandler.h"
#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/PropRules.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"
#include "World/Pawn.h"

IMPLEMENT_CLASS(AGX_PenActor, LUMETRIX_VR_PACKAGE)
void AGX_PenActor::RegisterReflection(TClassBuilder<AGX_PenActor>& C)
{
    REFLECT_PROPERTY(C, Pointer_Collider, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_PROPERTY(C, MyPawn, CPF_VisibleAnywhere, EAccess::Protected);
    REFLECT_OVERLAP_HANDLER(C, OnOverlapBegin);
}

AGX_PenActor::AGX_PenActor()
{
    static ConstructorHelpers::FObjectFinder<UStaticMesh> StylusMesh(TEXT("StaticMesh'/Game/Test_Geometry/Test_Textures/Stylus.Stylus'"));
    if (StylusMesh.Succeeded())
    {
        PickupMesh->SetStaticMesh(StylusMesh.Object);
    }
    PickupMesh->SetRelativeScale3D(FVector(1.0f));

    // A half height below the radius is raised to it: a sphere of 6 cm.
    Pointer_Collider = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Stylus_Collider"));
    Pointer_Collider->SetCapsuleSize(6.0f, 0.5f);
    // While the capsule is a sphere this quarter turn changes nothing. With a half height above 6
    // it would lay the long axis along the mesh's X axis and not its Z.
    Pointer_Collider->SetRelativeRotation(FRotator(90.0f, 0.0f, 0.0f));
    Pointer_Collider->SetupAttachment(PickupMesh);
    Pointer_Collider->OnComponentBeginOverlap.AddDynamic(this, &AGX_PenActor::OnOverlapBegin);
}

AGX_PenActor::~AGX_PenActor() = default;

void AGX_PenActor::OnOverlapBegin(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor,
                                  UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/,
                                  const FHitResult& /*SweepResult*/)
{
    // The instrument's buttons answer the stylus themselves; here only a hand counts.
    if (!PropRules::AsHand(OtherActor))
    {
        // Leaving here guards the camera as well as the grip: without the test, any touching actor
        // would set the offset.
        return;
    }
    PropRules::PrepareSocketGrip(*this, OtherActor, TEXT("Pen_Socket"), 0.8f, 0.5f);
    // The cast gives null both for an unset pawn and for one of another class, so the grip does
    // not depend on having a camera to push.
    if (ATP_VirtualRealityPawn_Motion* Pawn = Cast<ATP_VirtualRealityPawn_Motion>(MyPawn))
    {
        Pawn->SetCameraOffset(10.0f);
    }
}
