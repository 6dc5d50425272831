/*
 * Keeps a sphere's radius and builds its collision shape, scaled by the smallest absolute axis of
 * the world scale.
 */
#include "Physics/SphereComponent.h"

IMPLEMENT_CLASS(USphereComponent, "/Script/Engine")

void USphereComponent::RegisterReflection(TClassBuilder<USphereComponent>& C)
{
    REFLECT_PROPERTY(C, SphereRadius, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Protected);
}

USphereComponent::USphereComponent() = default;

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
    SphereRadius = InSphereRadius;
    OnCollisionShapeChanged(bUpdateOverlaps);
}

float USphereComponent::GetShapeScale() const { return GetComponentTransform().GetScale3D().GetAbsMin(); }

float USphereComponent::GetScaledSphereRadius() const { return SphereRadius * GetShapeScale(); }

void USphereComponent::GetCollisionShape(Phys::Shape& OutShape) const
{
    // Radius 32 under world scale (2, 1, -3) stays 32 * 1 = 32; Abs makes a negative radius
    // positive.
    OutShape.Primitives = {Phys::Primitive::MakeSphere(FMath::Abs(GetScaledSphereRadius()))};
}
