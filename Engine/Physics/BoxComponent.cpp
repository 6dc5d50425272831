/*
 * Holds the box's half size and hands it to collision code as one scaled box primitive.
 */
#include "Physics/BoxComponent.h"

IMPLEMENT_CLASS(UBoxComponent, "/Script/Engine")

void UBoxComponent::RegisterReflection(TClassBuilder<UBoxComponent>& C)
{
    REFLECT_PROPERTY(C, BoxExtent, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Protected);
}

UBoxComponent::UBoxComponent() = default;

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
    BoxExtent = InBoxExtent;
    OnCollisionShapeChanged(bUpdateOverlaps);
}

FVector UBoxComponent::GetScaledBoxExtent() const { return BoxExtent * GetComponentTransform().GetScale3D(); }

void UBoxComponent::GetCollisionShape(Phys::Shape& OutShape) const
{
    // A mirroring scale is negative, and half sizes must not be: 32 at scale -2 becomes 64.
    const FVector Half = GetScaledBoxExtent().GetAbs();
    OutShape.Primitives = {Phys::Primitive::MakeBox({Half.X, Half.Y, Half.Z})};
}
