/*
 * Gives shape components their trigger defaults and, after a property edit, reports a shape change
 * with overlap updating on, so that collision and overlaps follow the new size.
 */
#include "Physics/ShapeComponent.h"

#include "Physics/CollisionProfile.h"

IMPLEMENT_CLASS(UShapeComponent, "/Script/Engine")

void UShapeComponent::RegisterReflection(TClassBuilder<UShapeComponent>&) {}

UShapeComponent::UShapeComponent()
{
    SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
    bHiddenInGame = true;
}

void UShapeComponent::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
    Super::PostEditChangeProperty(PropertyChangedEvent);
    // The shapes reflect nothing but their sizes.
    OnCollisionShapeChanged(true);
}
