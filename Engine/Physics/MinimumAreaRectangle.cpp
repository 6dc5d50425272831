/*
 * Finds the smallest rectangle around a set of points as seen along a surface normal. Calculate
 * projects the points onto a plane basis, reduces them to their convex hull and tries a rectangle
 * along each hull edge. The best one is then turned back into a world centre, rotation and side
 * lengths.
 */
#include "Physics/MinimumAreaRectangle.h"

#include <algorithm>
#include <vector>

namespace
{
struct FPoint2
{
    double X, Y;
};

// Positive when O, A, B turn left, zero when they are collinear: (0,0), (1,0), (1,1) gives 1.
double Cross(const FPoint2& O, const FPoint2& A, const FPoint2& B)
{
    return (A.X - O.X) * (B.Y - O.Y) - (A.Y - O.Y) * (B.X - O.X);
}

// Andrew's monotone chain; collinear points dropped, counter-clockwise.
std::vector<FPoint2> ConvexHull(std::vector<FPoint2> P)
{
    std::sort(P.begin(), P.end(), [](const FPoint2& A, const FPoint2& B) { return A.X != B.X ? A.X < B.X : A.Y < B.Y; });
    P.erase(std::unique(P.begin(), P.end(), [](const FPoint2& A, const FPoint2& B) { return A.X == B.X && A.Y == B.Y; }),
        P.end());
    // One or two distinct points have no area to enclose and are returned as they are.
    if (P.size() < 3)
    {
        return P;
    }
    std::vector<FPoint2> Hull(2 * P.size());
    size_t K = 0;
    for (size_t i = 0; i < P.size(); ++i)
    {
        while (K >= 2 && Cross(Hull[K - 2], Hull[K - 1], P[i]) <= 0)
        {
            --K;
        }
        Hull[K++] = P[i];
    }
    // Lower keeps this second pass from popping the finished lower chain.
    for (size_t i = P.size() - 1, Lower = K + 1; i > 0; --i)
    {
        while (K >= Lower && Cross(Hull[K - 2], Hull[K - 1], P[i - 1]) <= 0)
        {
            --K;
        }
        Hull[K++] = P[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is dropped. Collinear
    // points (0,0), (1,0), (2,0) leave just the two ends.
    Hull.resize(K - 1);
    return Hull;
}
} // namespace

void FMinimumAreaRectangle::Calculate(const FVector* Points, int32 NumPoints, const FVector& SampleSurfaceNormal,
    FVector& OutRectCenter, FQuat& OutRectRotation, float& OutSideLengthX, float& OutSideLengthY)
{
    OutRectCenter = FVector::ZeroVector;
    OutRectRotation = FQuat::Identity;
    OutSideLengthX = 0.0f;
    OutSideLengthY = 0.0f;
    if (!Points || NumPoints <= 0)
    {
        return;
    }

    // A basis of the plane that keeps world X and Y for the usual up normal.
    FVector N = SampleSurfaceNormal.GetSafeNormal();
    if (N.IsZero())
    {
        N = FVector::UpVector;
    }
    FVector U = FVector::ForwardVector - N * (FVector::ForwardVector | N);
    // The forward vector has no part in the plane when the normal runs along X, so Y takes its
    // place.
    if (U.SizeSquared() < 1e-6f)
    {
        U = FVector::RightVector - N * (FVector::RightVector | N);
    }
    U = U.GetSafeNormal();
    const FVector V = N ^ U;

    std::vector<FPoint2> Flat;
    double Height = 0;
    for (int32 i = 0; i < NumPoints; ++i)
    {
        Flat.push_back({double(Points[i] | U), double(Points[i] | V)});
        Height += double(Points[i] | N);
    }
    // The centre sits at the mean height of the points, not halfway between the highest and
    // lowest.
    Height /= NumPoints;
    const std::vector<FPoint2> Hull = ConvexHull(Flat);

    // Every side of the minimum rectangle lies along some hull edge.
    double BestArea = 0, BestAngle = 0, BestX = 0, BestY = 0, BestCx = Hull[0].X, BestCy = Hull[0].Y;
    bool bFound = false;
    // A single point has no edge and keeps zero side lengths. Two points share one edge, which
    // would otherwise be tried in both directions.
    const size_t Edges = Hull.size() < 2 ? 0 : (Hull.size() == 2 ? 1 : Hull.size());
    for (size_t e = 0; e < Edges; ++e)
    {
        const FPoint2& A = Hull[e];
        const FPoint2& B = Hull[(e + 1) % Hull.size()];
        double Angle = std::atan2(B.Y - A.Y, B.X - A.X);
        // A rectangle turned by half a turn is the same one.
        while (Angle > HALF_PI + 1e-9)
        {
            Angle -= PI;
        }
        while (Angle <= -HALF_PI + 1e-9)
        {
            Angle += PI;
        }
        const double C = std::cos(Angle), S = std::sin(Angle);
        double MinA = 1e300, MaxA = -1e300, MinB = 1e300, MaxB = -1e300;
        for (const FPoint2& P : Hull)
        {
            // Coordinates in a frame turned by Angle, whose extremes are the rectangle's sides.
            const double Along = P.X * C + P.Y * S;
            const double Across = -P.X * S + P.Y * C;
            MinA = std::min(MinA, Along);
            MaxA = std::max(MaxA, Along);
            MinB = std::min(MinB, Across);
            MaxB = std::max(MaxB, Across);
        }
        const double Area = (MaxA - MinA) * (MaxB - MinB);
        const double Tolerance = 1e-6 * std::max(1.0, BestArea);
        const bool bSmaller = !bFound || Area < BestArea - Tolerance;
        // Among equal areas the smallest turn wins, so a 4 by 2 box lying along U and V keeps
        // angle 0 and sides 4 and 2 rather than 90 degrees and 2 and 4. The tolerance stops
        // rounding noise from deciding.
        const bool bTie = bFound && !bSmaller && Area <= BestArea + Tolerance && std::abs(Angle) < std::abs(BestAngle) - 1e-9;
        if (bSmaller || bTie)
        {
            bFound = true;
            BestArea = Area;
            BestAngle = Angle;
            BestX = MaxA - MinA;
            BestY = MaxB - MinB;
            const double Ca = (MinA + MaxA) / 2, Cb = (MinB + MaxB) / 2;
            // Turns the centre back into U and V coordinates: at 90 degrees, (3, -1) becomes (1,
            // 3).
            BestCx = Ca * C - Cb * S;
            BestCy = Ca * S + Cb * C;
        }
    }

    OutRectCenter = U * float(BestCx) + V * float(BestCy) + N * float(Height);
    OutRectRotation = FQuat(N, float(BestAngle));
    OutSideLengthX = float(BestX);
    OutSideLengthY = float(BestY);
}
