// The smallest rectangle around a point set, in the plane given by a normal
// (rotating calipers over the convex hull).
#pragma once

#include "Math/Math.h"

struct FMinimumAreaRectangle
{
    // The rectangle's X side runs along OutRectRotation's X axis. Of equally
    // small rectangles the one turned least from the plane's X axis wins, so
    // an axis-aligned W x H set gives X = W, Y = H and no turn. Fewer than
    // one point gives a zero rectangle at the origin.
    static void Calculate(const FVector* Points, int32 NumPoints, const FVector& SampleSurfaceNormal,
        FVector& OutRectCenter, FQuat& OutRectRotation, float& OutSideLengthX, float& OutSideLengthY);

    template <typename ArrayType>
    static void Calculate(const ArrayType& InVerts, const FVector& SampleSurfaceNormal, FVector& OutRectCenter,
        FQuat& OutRectRotation, float& OutSideLengthX, float& OutSideLengthY, bool /*bDebugDraw*/ = false)
    {
        Calculate(InVerts.Num() > 0 ? &InVerts[0] : nullptr, int32(InVerts.Num()), SampleSurfaceNormal, OutRectCenter,
            OutRectRotation, OutSideLengthX, OutSideLengthY);
    }
};
