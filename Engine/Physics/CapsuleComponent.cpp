/*
 * Keeps a capsule's radius and half height consistent, both when they are set and again after the
 * component's scale is applied.
 */
#include "Physics/CapsuleComponent.h"

IMPLEMENT_CLASS(UCapsuleComponent, "/Script/Engine")

void UCapsuleComponent::RegisterReflection(TClassBuilder<UCapsuleComponent>& C)
{
    REFLECT_PROPERTY(C, CapsuleHalfHeight, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Protected);
    REFLECT_PROPERTY(C, CapsuleRadius, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Protected);
}

UCapsuleComponent::UCapsuleComponent() = default;

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
    CapsuleRadius = FMath::Max(0.0f, InRadius);
    // Compares with the radius just clamped, so that line must come first. Radius 50 with half
    // height 44 stores 50, and shrinking the radius later does not bring 44 back.
    CapsuleHalfHeight = FMath::Max(InHalfHeight, CapsuleRadius);
    OnCollisionShapeChanged(bUpdateOverlaps);
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
    const FVector Scale = GetComponentTransform().GetScale3D();
    return CapsuleRadius * FMath::Min(FMath::Abs(Scale.X), FMath::Abs(Scale.Y));
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
    // Uneven scale can break the stored rule: 22 by 44 at scale (3, 3, 1) has radius 66, so the
    // half height becomes 66.
    return FMath::Max(CapsuleHalfHeight * FMath::Abs(GetComponentTransform().GetScale3D().Z), GetScaledCapsuleRadius());
}

void UCapsuleComponent::GetCollisionShape(Phys::Shape& OutShape) const
{
    OutShape.Primitives = {Phys::Primitive::MakeCapsule(GetScaledCapsuleRadius(), GetScaledCapsuleHalfHeight())};
}
