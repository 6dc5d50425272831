#pragma once

#include "CoreMinimal.h"
#include "Scene/SceneComponent.h"
#include "Scene/SplineCurve.h"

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

    mutable FSplineCurve Curve;
    mutable bool bDirty = false;
};
