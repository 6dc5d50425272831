#pragma once

#include "Math/Vector.h"

#include <vector>

// How a spline point's tangent is chosen.
namespace ESplinePointType
{
enum Type : unsigned char
{
    Linear,        // straight segments: the tangent is the chord to the next point
    Curve,         // smooth through the neighbours (half the chord from previous to next)
    CurveClamped,  // like Curve, but flat in any axis where the point is a peak, a dip or level with a neighbour, so the curve never overshoots it
};
}

// The points and tangents of a spline in its own space. The end points of an open curve take the
// chord to their one neighbour, a lone point a zero tangent.
struct FSplineCurve
{
    struct FPoint
    {
        FVector Position;
        FVector Tangent;
        ESplinePointType::Type Type = ESplinePointType::Curve;
    };
    std::vector<FPoint> Points;

    void AddPoint(const FVector& Position, ESplinePointType::Type Type = ESplinePointType::Curve);
    void Clear() { Points.clear(); }
    // The tangents of the points from First on (a point's tangent depends only on its
    // neighbours, so adding a point changes the last two alone).
    void UpdateTangents(size_t First = 0);
};
