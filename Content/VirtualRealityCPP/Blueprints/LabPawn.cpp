/*
 * Builds the trainee's pawn by hanging an overlap sphere on the camera found through the parent
 * class's reflected properties.
 */
#include "VirtualRealityCPP/Blueprints/LabPawn.h"

#include "Physics/CollisionProfile.h"
#include "Physics/SphereComponent.h"
#include "XR/CameraComponent.h"

IMPLEMENT_CLASS(ALabPawn_C, "/Game/VirtualRealityCPP/Blueprints/LabPawn")
void ALabPawn_C::RegisterReflection(TClassBuilder<ALabPawn_C>& C)
{
    REFLECT_PROPERTY(C, HeadCollider, CPF_VisibleAnywhere | CPF_BlueprintReadOnly);
}

ALabPawn_C::ALabPawn_C()
{
    // Rides on the headset camera, so it is wherever the trainee's head is.
    UObject* Camera = nullptr;
    // The camera is looked up by its property name, so renaming VRCamera breaks this line without
    // any compile error.
    GetPropertyValue(this, FName("VRCamera"), Camera);
    HeadCollider = CreateDefaultSubobject<USphereComponent>(TEXT("HeadCollider"));
    HeadCollider->SetupAttachment(Cast<USceneComponent>(Camera));
    HeadCollider->InitSphereRadius(HeadRadius);
    HeadCollider->SetCollisionProfileName(FName("OverlapAllDynamic"));
    HeadCollider->SetGenerateOverlapEvents(true);
}
