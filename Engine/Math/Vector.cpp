/*
 * Holds the vector constants and the members that need the full FVector2D, FRotator or FQuat,
 * which the vector header only forward declares. The normalizing functions test the squared length
 * before taking a root, and the orientation functions all go through Rotation.
 */
#include "Math/Vector.h"

#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector2D.h"

#include <ostream>

// Literal arguments to a constexpr constructor make these constants ready before any dynamic
// initialisation runs.
const FVector FVector::ZeroVector(0.0f, 0.0f, 0.0f);
const FVector FVector::OneVector(1.0f, 1.0f, 1.0f);
const FVector FVector::UpVector(0.0f, 0.0f, 1.0f);
const FVector FVector::DownVector(0.0f, 0.0f, -1.0f);
const FVector FVector::ForwardVector(1.0f, 0.0f, 0.0f);
const FVector FVector::BackwardVector(-1.0f, 0.0f, 0.0f);
const FVector FVector::RightVector(0.0f, 1.0f, 0.0f);
const FVector FVector::LeftVector(0.0f, -1.0f, 0.0f);

const FVector2D FVector2D::ZeroVector(0.0f, 0.0f);
const FVector2D FVector2D::UnitVector(1.0f, 1.0f);

FVector::FVector(const FVector2D& V, float InZ) : X(V.X), Y(V.Y), Z(InZ) {}
FVector2D::FVector2D(const FVector& V) : X(V.X), Y(V.Y) {}

bool FVector::Normalize(float Tolerance)
{
    const float SquareSum = SizeSquared();
    // Including equality keeps a zero vector out of the division even when Tolerance is 0.
    if (SquareSum <= Tolerance)
    {
        return false;
    }
    *this *= 1.0f / FMath::Sqrt(SquareSum);
    return true;
}

FVector FVector::GetSafeNormal(float Tolerance) const
{
    const float SquareSum = SizeSquared();
    // Returning an exact unit vector early avoids rounding, and happens whatever the Tolerance.
    if (SquareSum == 1.0f)
    {
        return *this;
    }
    if (SquareSum < Tolerance)
    {
        return ZeroVector;
    }
    return *this * (1.0f / FMath::Sqrt(SquareSum));
}

FVector FVector::GetSafeNormal2D(float Tolerance) const
{
    const float SquareSum = SizeSquared2D();
    if (SquareSum == 1.0f)
    {
        return {X, Y, 0.0f};
    }
    if (SquareSum < Tolerance)
    {
        return ZeroVector;
    }
    const float Scale = 1.0f / FMath::Sqrt(SquareSum);
    return {X * Scale, Y * Scale, 0.0f};
}

FVector FVector::GetClampedToMaxSize(float MaxSize) const
{
    // This also catches negative limits, whose square below would pass for a positive one.
    if (MaxSize < KINDA_SMALL_NUMBER)
    {
        return ZeroVector;
    }
    const float SquareSum = SizeSquared();
    if (SquareSum > MaxSize * MaxSize)
    {
        return *this * (MaxSize / FMath::Sqrt(SquareSum));
    }
    return *this;
}

FVector FVector::RotateAngleAxis(float AngleDeg, const FVector& Axis) const
{
    // Rodrigues' formula.
    float S, C;
    FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
    // The last term restores the part along Axis that the cosine shrinks: a vector parallel to
    // Axis gives V * C + V * (1 - C) = V. This holds only for a unit Axis.
    return *this * C + (Axis ^ *this) * S + Axis * ((Axis | *this) * (1.0f - C));
}

FRotator FVector::Rotation() const
{
    float Yaw = FMath::RadiansToDegrees(FMath::Atan2(Y, X));
    // atan2 gives -180 for (-1, -0); keep headings in (-180, 180].
    if (Yaw <= -180.0f)
    {
        Yaw = 180.0f;
    }
    // Size2D is never negative, so pitch stays within -90 to 90.
    const float Pitch = FMath::RadiansToDegrees(FMath::Atan2(Z, Size2D()));
    return {Pitch, Yaw, 0.0f};
}

FRotator FVector::ToOrientationRotator() const
{
    return Rotation();
}

FQuat FVector::ToOrientationQuat() const
{
    return Rotation().Quaternion();
}

std::ostream& operator<<(std::ostream& Out, const FVector& V)
{
    return Out << "X=" << V.X << " Y=" << V.Y << " Z=" << V.Z;
}

std::ostream& operator<<(std::ostream& Out, const FVector2D& V)
{
    return Out << "X=" << V.X << " Y=" << V.Y;
}
