/*
 * Turns the mesh asset's simple collision primitives into this component's collision shape, scaled
 * by its world scale. A new mesh, set by call or by property name, replaces the pointer first and
 * then reports the shape change, since the shape is read from the current mesh.
 */
#include "Physics/StaticMeshComponent.h"

#include "Assets/Material.h"
#include "Assets/StaticMesh.h"

IMPLEMENT_CLASS(UStaticMeshComponent, "/Script/Engine")

void UStaticMeshComponent::RegisterReflection(TClassBuilder<UStaticMeshComponent>& C)
{
    REFLECT_PROPERTY(C, StaticMesh, CPF_EditAnywhere | CPF_BlueprintReadOnly);
}

UStaticMeshComponent::UStaticMeshComponent() = default;

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
    if (NewMesh == StaticMesh)
    {
        return false;
    }
    StaticMesh = NewMesh;
    OnCollisionShapeChanged(true);
    return true;
}

void UStaticMeshComponent::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
    Super::PostEditChangeProperty(PropertyChangedEvent);
    // The field already holds the new mesh here, so SetStaticMesh would see no change and skip the
    // shape update. Other properties don't alter the shape.
    if (PropertyChangedEvent.GetPropertyName() == FName("StaticMesh"))
    {
        OnCollisionShapeChanged(true);
    }
}

const IMeshAsset* UStaticMeshComponent::GetMeshAsset() const
{
    return StaticMesh;
}

void UStaticMeshComponent::GetCollisionShape(Phys::Shape& OutShape) const
{
    // Cleared before the null check, so a component without a mesh yields an empty shape, not
    // stale primitives.
    OutShape.Primitives.clear();
    if (!StaticMesh)
    {
        return;
    }
    // Each primitive's place scales with the component; its size per axis of the
    // primitive (a box), by the smallest axis (a sphere), or by X/Y and Z (a capsule).
    const FVector Scale = GetComponentTransform().GetScale3D();
    const FVector AbsScale = Scale.GetAbs();
    for (const FMeshCollisionPrimitive& Prim : StaticMesh->CollisionPrimitives)
    {
        // The signed scale mirrors the place: centre X 10 under scale -2 lands at -20. Sizes use
        // AbsScale instead.
        const FVector Center = Prim.Center * Scale;
        const FQuat Q = Prim.Rotation.Quaternion().GetNormalized();
        const Phys::Pose Local{{Center.X, Center.Y, Center.Z}, {Q.X, Q.Y, Q.Z, Q.W}};
        switch (Prim.Shape)
        {
        case EMeshCollisionShape::Box:
        {
            const FVector Half = (Prim.BoxExtent * AbsScale).GetAbs();
            OutShape.Primitives.push_back(Phys::Primitive::MakeBox({Half.X, Half.Y, Half.Z}, Local));
            break;
        }
        case EMeshCollisionShape::Sphere:
            OutShape.Primitives.push_back(Phys::Primitive::MakeSphere(FMath::Abs(Prim.Radius) * AbsScale.GetMin(), Local));
            break;
        case EMeshCollisionShape::Capsule:
        {
            // Radius 10 and half height 40 under scale (2, 3, 4) give radius 20 and half height
            // 160.
            const float Radius = FMath::Abs(Prim.Radius) * FMath::Min(AbsScale.X, AbsScale.Y);
            OutShape.Primitives.push_back(Phys::Primitive::MakeCapsule(Radius, FMath::Abs(Prim.CapsuleHalfHeight) * AbsScale.Z, Local));
            break;
        }
        }
    }
}
