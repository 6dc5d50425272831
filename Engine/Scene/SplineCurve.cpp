/*
 * Appends points and computes their tangents from the neighbouring positions, according to point
 * type. AddPoint leaves a zero tangent, so UpdateTangents has to run before the new tangent is
 * read.
 */
#include "Scene/SplineCurve.h"

#include <algorithm>

void FSplineCurve::AddPoint(const FVector& Position, ESplinePointType::Type Type)
{
    Points.push_back({Position, FVector::ZeroVector, Type});
}

void FSplineCurve::UpdateTangents(size_t First)
{
    const int Num = static_cast<int>(Points.size());
    for (int i = static_cast<int>(std::min(First, Points.size())); i < Num; ++i)
    {
        FPoint& P = Points[i];
        if (Num < 2)
        {
            P.Tangent = FVector::ZeroVector;
            continue;
        }
        // At an end the point stands in for its missing neighbour, so Next - Prev is the chord to
        // the one it has.
        const FVector& Prev = Points[i > 0 ? i - 1 : i].Position;
        const FVector& Next = Points[i + 1 < Num ? i + 1 : i].Position;
        if (P.Type == ESplinePointType::Linear)
        {
            P.Tangent = i + 1 < Num ? Next - P.Position : P.Position - Prev;
            continue;
        }
        const bool bInterior = i > 0 && i + 1 < Num;
        P.Tangent = bInterior ? (Next - Prev) * 0.5f : Next - Prev;
        if (P.Type == ESplinePointType::CurveClamped && bInterior)
        {
            for (int Axis = 0; Axis < 3; ++Axis)
            {
                const float Here = P.Position[Axis];
                const float A = Prev[Axis] - Here;
                const float B = Next[Axis] - Here;
                // Neighbours at 0 and 4 around a point at 10 give A = -10 and B = -6: a peak, so
                // this axis goes flat.
                if ((A >= 0.0f && B >= 0.0f) || (A <= 0.0f && B <= 0.0f))
                    P.Tangent[Axis] = 0.0f;
            }
        }
    }
}
