#include "Physics/ShapeComponent.h"

#include "Physics/CollisionProfile.h"

IMPLEMENT_CLASS(UShapeComponent, "/Script/Engine")

void UShapeComponent::RegisterReflection(TClassBuilder<UShapeComponent>&) {}

UShapeComponent::UShapeComponent()
{
    SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
    bHiddenInGame = true;
}
