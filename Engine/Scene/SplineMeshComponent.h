#pragma once

#include "CoreMinimal.h"
#include "Physics/StaticMeshComponent.h"

namespace ESplineMeshAxis
{
enum Type : uint8
{
    X,
    Y,
    Z,
};
}

// A static mesh bent along one cubic segment from a start to an end (positions and tangents in
// the component's space), scaled across the segment from the start scale to the end scale.
// The bent mesh is only drawn: it has no collision shape, so it is never hit or overlapped.
class USplineMeshComponent : public UStaticMeshComponent
{
    GENERATED_BODY(USplineMeshComponent, UStaticMeshComponent)

public:
    USplineMeshComponent();

    // The bUpdateMesh flags are kept for callers; there is no render state to rebuild.
    void SetStartAndEnd(FVector StartPos, FVector StartTangent, FVector EndPos, FVector EndTangent, bool bUpdateMesh = true);
    void SetStartPosition(FVector StartPos, bool /*bUpdateMesh*/ = true) { StartPosition = StartPos; }
    void SetStartTangent(FVector InStartTangent, bool /*bUpdateMesh*/ = true) { StartTangent = InStartTangent; }
    void SetEndPosition(FVector EndPos, bool /*bUpdateMesh*/ = true) { EndPosition = EndPos; }
    void SetEndTangent(FVector InEndTangent, bool /*bUpdateMesh*/ = true) { EndTangent = InEndTangent; }
    void SetStartScale(FVector2D InStartScale = FVector2D(1.0f), bool /*bUpdateMesh*/ = true) { StartScale = InStartScale; }
    void SetEndScale(FVector2D InEndScale = FVector2D(1.0f), bool /*bUpdateMesh*/ = true) { EndScale = InEndScale; }
    void SetForwardAxis(ESplineMeshAxis::Type InForwardAxis, bool /*bUpdateMesh*/ = true) { ForwardAxis = InForwardAxis; }
    void SetBoundaryMin(float InBoundaryMin, bool /*bUpdateMesh*/ = true) { BoundaryMin = InBoundaryMin; }
    void SetBoundaryMax(float InBoundaryMax, bool /*bUpdateMesh*/ = true) { BoundaryMax = InBoundaryMax; }

    FVector GetStartPosition() const { return StartPosition; }
    FVector GetStartTangent() const { return StartTangent; }
    FVector GetEndPosition() const { return EndPosition; }
    FVector GetEndTangent() const { return EndTangent; }
    FVector2D GetStartScale() const { return StartScale; }
    FVector2D GetEndScale() const { return EndScale; }
    ESplineMeshAxis::Type GetForwardAxis() const { return ForwardAxis; }
    float GetBoundaryMin() const { return BoundaryMin; }
    float GetBoundaryMax() const { return BoundaryMax; }

    void GetCollisionShape(Phys::Shape& OutShape) const override { OutShape.Primitives.clear(); }

private:
    FVector StartPosition = FVector::ZeroVector;
    FVector StartTangent = FVector(100.0f, 0.0f, 0.0f);
    FVector EndPosition = FVector(100.0f, 0.0f, 0.0f);
    FVector EndTangent = FVector(100.0f, 0.0f, 0.0f);
    FVector2D StartScale = FVector2D(1.0f);
    FVector2D EndScale = FVector2D(1.0f);
    ESplineMeshAxis::Type ForwardAxis = ESplineMeshAxis::X;
    float BoundaryMin = 0.0f;
    float BoundaryMax = 0.0f;
};
