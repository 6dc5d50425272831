/*
 * Stores spline points in local space and hands out their locations and tangents in local or world
 * space. Edits change the curve and lower DirtyFrom; EnsureUpdated recomputes the tangents from
 * there on and sets DirtyFrom to the point count. The location, tangent and type getters go
 * through PointAt, which runs that update first, so an edit made with bUpdateSpline false is still
 * seen by the next read.
 */
#include "Scene/SplineComponent.h"

IMPLEMENT_CLASS(USplineComponent, "/Script/Engine")
void USplineComponent::RegisterReflection(TClassBuilder<USplineComponent>&)
{
}

void USplineComponent::AddSplinePoint(const FVector& Position, ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline)
{
    const FVector Local =
        CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().InverseTransformPosition(Position) : Position;
    // The old last point gains a neighbour: its tangent and the new one's change.
    MarkDirty(Curve.Points.empty() ? 0 : Curve.Points.size() - 1);
    // Marking comes before this because it uses the old size: with 3 up-to-date points it lowers
    // DirtyFrom from 3 to 2, so points 2 and 3 are recomputed.
    Curve.AddPoint(Local);
    if (bUpdateSpline)
        EnsureUpdated();
}

void USplineComponent::ClearSplinePoints(bool bUpdateSpline)
{
    Curve.Clear();
    DirtyFrom = 0;
    if (bUpdateSpline)
        EnsureUpdated();
}

void USplineComponent::SetSplinePointType(int32 PointIndex, ESplinePointType::Type Type, bool bUpdateSpline)
{
    if (PointIndex < 0 || PointIndex >= GetNumberOfSplinePoints())
        return;
    Curve.Points[size_t(PointIndex)].Type = Type;
    MarkDirty(size_t(PointIndex));
    if (bUpdateSpline)
        EnsureUpdated();
}

void USplineComponent::UpdateSpline()
{
    // Starting from 0 recomputes every tangent, even when none is marked.
    DirtyFrom = 0;
    EnsureUpdated();
}

void USplineComponent::EnsureUpdated() const
{
    if (DirtyFrom < Curve.Points.size())
        Curve.UpdateTangents(DirtyFrom);
    DirtyFrom = Curve.Points.size();
}

const FSplineCurve::FPoint* USplineComponent::PointAt(int32 PointIndex) const
{
    // This return has to come before the clamp, since an empty curve would give a Last of -1.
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
    // A tangent is a direction with a length: it is turned and scaled, but not moved by the
    // component's location.
    return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformVector(Point->Tangent) : Point->Tangent;
}

ESplinePointType::Type USplineComponent::GetSplinePointType(int32 PointIndex) const
{
    const FSplineCurve::FPoint* Point = PointAt(PointIndex);
    return Point ? Point->Type : ESplinePointType::Curve;
}
