#include "Scene/SplineComponent.h"

IMPLEMENT_CLASS(USplineComponent, "/Script/Engine")
void USplineComponent::RegisterReflection(TClassBuilder<USplineComponent>&)
{
}

void USplineComponent::AddSplinePoint(const FVector& Position, ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline)
{
    const FVector Local =
        CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().InverseTransformPosition(Position) : Position;
    Curve.AddPoint(Local);
    bDirty = true;
    if (bUpdateSpline)
        UpdateSpline();
}

void USplineComponent::ClearSplinePoints(bool bUpdateSpline)
{
    Curve.Clear();
    bDirty = true;
    if (bUpdateSpline)
        UpdateSpline();
}

void USplineComponent::SetSplinePointType(int32 PointIndex, ESplinePointType::Type Type, bool bUpdateSpline)
{
    if (PointIndex < 0 || PointIndex >= GetNumberOfSplinePoints())
        return;
    Curve.Points[size_t(PointIndex)].Type = Type;
    bDirty = true;
    if (bUpdateSpline)
        UpdateSpline();
}

void USplineComponent::UpdateSpline()
{
    Curve.UpdateTangents();
    bDirty = false;
}

void USplineComponent::EnsureUpdated() const
{
    if (bDirty)
    {
        Curve.UpdateTangents();
        bDirty = false;
    }
}

const FSplineCurve::FPoint* USplineComponent::PointAt(int32 PointIndex) const
{
    if (Curve.Points.empty())
        return nullptr;
    EnsureUpdated();
    const int32 Last = GetNumberOfSplinePoints() - 1;
    return &Curve.Points[size_t(FMath::Clamp(PointIndex, 0, Last))];
}

FVector USplineComponent::GetLocationAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const
{
    const FSplineCurve::FPoint* Point = PointAt(PointIndex);
    if (!Point)
        return FVector::ZeroVector;
    return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformPosition(Point->Position) : Point->Position;
}

FVector USplineComponent::GetTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const
{
    const FSplineCurve::FPoint* Point = PointAt(PointIndex);
    if (!Point)
        return FVector::ZeroVector;
    return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformVector(Point->Tangent) : Point->Tangent;
}

ESplinePointType::Type USplineComponent::GetSplinePointType(int32 PointIndex) const
{
    const FSplineCurve::FPoint* Point = PointAt(PointIndex);
    return Point ? Point->Type : ESplinePointType::Curve;
}
