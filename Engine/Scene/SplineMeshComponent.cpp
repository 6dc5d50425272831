/*
 * Stores both ends of the segment in one call by plain assignment, so the getters return exactly
 * the positions and tangents passed in.
 */
#include "Scene/SplineMeshComponent.h"

IMPLEMENT_CLASS(USplineMeshComponent, "/Script/Engine")
void USplineMeshComponent::RegisterReflection(TClassBuilder<USplineMeshComponent>&) {}

USplineMeshComponent::USplineMeshComponent() = default;

void USplineMeshComponent::SetStartAndEnd(FVector StartPos, FVector InStartTangent, FVector EndPos, FVector InEndTangent, bool)
{
    StartPosition = StartPos;
    StartTangent = InStartTangent;
    EndPosition = EndPos;
    EndTangent = InEndTangent;
}
