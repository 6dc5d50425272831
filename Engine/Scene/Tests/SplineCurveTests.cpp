#include "Scene/SplineComponent.h"
#include "Scene/SplineCurve.h"

#include <gtest/gtest.h>

namespace
{
void ExpectVector(const FVector& A, const FVector& B)
{
    EXPECT_NEAR(A.X, B.X, 1e-4f);
    EXPECT_NEAR(A.Y, B.Y, 1e-4f);
    EXPECT_NEAR(A.Z, B.Z, 1e-4f);
}
} // namespace

TEST(SplineCurve, TangentsOfAnArcLikePath)
{
    // Rises and falls in Z: the middle point is a peak.
    FSplineCurve Curve;
    Curve.AddPoint(FVector(0, 0, 0));
    Curve.AddPoint(FVector(10, 0, 5));
    Curve.AddPoint(FVector(20, 2, 0));
    Curve.UpdateTangents();
    ExpectVector(Curve.Points[0].Tangent, FVector(10, 0, 5));     // chord to the one neighbour
    ExpectVector(Curve.Points[1].Tangent, FVector(10, 1, 0));     // half of (20, 2, 0): the peak has Z slope 0 anyway
    ExpectVector(Curve.Points[2].Tangent, FVector(10, 2, -5));

    // Clamping only flattens axes where the point is a peak, a dip or level with a neighbour.
    Curve.Points[1].Position = FVector(10, 1, 8);
    Curve.Points[2].Position = FVector(20, 2, 2);
    Curve.UpdateTangents();
    ExpectVector(Curve.Points[1].Tangent, FVector(10, 1, 1));
    Curve.Points[1].Type = ESplinePointType::CurveClamped;
    Curve.UpdateTangents();
    ExpectVector(Curve.Points[1].Tangent, FVector(10, 1, 0));
    // An end point has one neighbour: clamping leaves it as it was.
    Curve.Points[2].Type = ESplinePointType::CurveClamped;
    Curve.UpdateTangents();
    ExpectVector(Curve.Points[2].Tangent, FVector(10, 1, -6));

    Curve.Points[0].Type = ESplinePointType::Linear;
    Curve.UpdateTangents();
    ExpectVector(Curve.Points[0].Tangent, FVector(10, 1, 8));
}

TEST(SplineCurve, TwoPointsShareTheChordAndALonePointHasNone)
{
    FSplineCurve Curve;
    Curve.AddPoint(FVector(5, 5, 5));
    Curve.UpdateTangents();
    ExpectVector(Curve.Points[0].Tangent, FVector::ZeroVector);
    Curve.AddPoint(FVector(5, 25, 5), ESplinePointType::CurveClamped);
    Curve.UpdateTangents();
    ExpectVector(Curve.Points[0].Tangent, FVector(0, 20, 0));
    ExpectVector(Curve.Points[1].Tangent, FVector(0, 20, 0));
}

// Points added one by one, each add bringing the spline up to date, touch only the tangents
// the new point can change; the result is the spline brought up to date once at the end.
TEST(SplineCurve, AddingPointsOneByOneGivesTheTangentsOfOneUpdate)
{
    USplineComponent* Each = NewObject<USplineComponent>();
    USplineComponent* Once = NewObject<USplineComponent>();
    for (int32 I = 0; I < 60; ++I)
    {
        const FVector P(float(I * 10), float((I * 37) % 11), float((I * I) % 17));
        Each->AddSplinePoint(P, ESplineCoordinateSpace::Local, true);
        Once->AddSplinePoint(P, ESplineCoordinateSpace::Local, false);
        if (I % 9 == 4)
        {
            const ESplinePointType::Type Type = I % 2 ? ESplinePointType::Linear : ESplinePointType::CurveClamped;
            Each->SetSplinePointType(I - 2, Type, true);
            Once->SetSplinePointType(I - 2, Type, false);
        }
    }
    Once->UpdateSpline();
    ASSERT_EQ(Each->GetNumberOfSplinePoints(), 60);
    for (int32 I = 0; I < 60; ++I)
    {
        SCOPED_TRACE(I);
        ExpectVector(Each->GetTangentAtSplinePoint(I, ESplineCoordinateSpace::Local), Once->GetTangentAtSplinePoint(I, ESplineCoordinateSpace::Local));
    }
    Each->ClearSplinePoints(true);
    Each->AddSplinePoint(FVector(1, 2, 3), ESplineCoordinateSpace::Local, true);
    ExpectVector(Each->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::Local), FVector::ZeroVector);
}
