#pragma once

#include "CoreMinimal.h"
#include "Scene/SceneComponent.h"
#include "Scene/SplineCurve.h"

#include <algorithm>

namespace ESplineCoordinateSpace
{
enum Type : uint8
{
    Local,
    World,
};
}

// A curve through points kept in the component's own space. Tangents follow the points (see
// FSplineCurve); with bUpdateSpline false they are brought up to date on the next update or read.
// Only the tangents a change can touch are recomputed, so adding n points one by one costs O(n).
class USplineComponent : public USceneComponent
{
    GENERATED_BODY(USplineComponent, USceneComponent)

public:
    void AddSplinePoint(const FVector& Position, ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline = true);
    void ClearSplinePoints(bool bUpdateSpline = true);
    // Index out of range: nothing changes.
    void SetSplinePointType(int32 PointIndex, ESplinePointType::Type Type, bool bUpdateSpline = true);
    void UpdateSpline();

    int32 GetNumberOfSplinePoints() const { return int32(Curve.Points.size()); }
    // Out-of-range indices are clamped to the ends; zero for an empty spline.
    FVector GetLocationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const;
    FVector GetTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const;
    ESplinePointType::Type GetSplinePointType(int32 PointIndex) const;

private:
    const FSplineCurve::FPoint* PointAt(int32 PointIndex) const;
    void EnsureUpdated() const;

    void MarkDirty(size_t FirstPoint) const { DirtyFrom = std::min(DirtyFrom, FirstPoint); }

    mutable FSplineCurve Curve;
    // The first point whose tangent may be stale; the number of points when none is.
    mutable size_t DirtyFrom = 0;
};
