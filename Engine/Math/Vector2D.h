/*
 * Provides the two-float counterpart of FVector, with the same operator conventions except that ^
 * yields a single float. Nearly everything is inline; the constants, the conversion from FVector
 * and the stream output are defined beside FVector's own, because this header only forward
 * declares that type.
 */
#pragma once

#include "Math/MathUtility.h"

#include <iosfwd>

struct FVector;

struct FVector2D
{
    float X = 0.0f;
    float Y = 0.0f;

    static const FVector2D ZeroVector;
    // Holds (1, 1), so its length is the root of 2 and not 1.
    static const FVector2D UnitVector;

    constexpr FVector2D() = default;
    constexpr explicit FVector2D(float InF) : X(InF), Y(InF) {}
    constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}
    // Drops Z.
    explicit FVector2D(const FVector& V);

    constexpr FVector2D operator+(const FVector2D& V) const { return {X + V.X, Y + V.Y}; }
    constexpr FVector2D operator-(const FVector2D& V) const { return {X - V.X, Y - V.Y}; }
    // Per component, not a dot product: (1, 2) * (3, 4) = (3, 8).
    constexpr FVector2D operator*(const FVector2D& V) const { return {X * V.X, Y * V.Y}; }
    constexpr FVector2D operator/(const FVector2D& V) const { return {X / V.X, Y / V.Y}; }
    constexpr FVector2D operator*(float Scale) const { return {X * Scale, Y * Scale}; }
    constexpr FVector2D operator/(float Scale) const { return {X / Scale, Y / Scale}; }
    constexpr FVector2D operator-() const { return {-X, -Y}; }
    FVector2D& operator+=(const FVector2D& V) { X += V.X; Y += V.Y; return *this; }
    FVector2D& operator-=(const FVector2D& V) { X -= V.X; Y -= V.Y; return *this; }
    FVector2D& operator*=(float Scale) { X *= Scale; Y *= Scale; return *this; }
    FVector2D& operator/=(float Scale) { X /= Scale; Y /= Scale; return *this; }
    constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
    constexpr bool operator!=(const FVector2D& V) const { return !(*this == V); }

    // Dot product.
    constexpr float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
    // Z of the 3D cross product.
    constexpr float operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }
    static constexpr float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
    // The sign tells the side: (1, 0) with (0, 1) gives 1, swapping them gives -1, and parallel
    // vectors give 0.
    static constexpr float CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }

    float Size() const { return FMath::Sqrt(SizeSquared()); }
    constexpr float SizeSquared() const { return X * X + Y * Y; }
    static float Distance(const FVector2D& A, const FVector2D& B) { return (B - A).Size(); }
    static constexpr float DistSquared(const FVector2D& A, const FVector2D& B) { return (B - A).SizeSquared(); }

    constexpr bool IsZero() const { return X == 0.0f && Y == 0.0f; }
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
    bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        // The bound is inclusive and applies per component; a NaN fails the comparison, so such
        // vectors are never equal.
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
    }
    // Unit vector, or zero when too short to have a direction.
    FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const
    {
        const float SquareSum = SizeSquared();
        // Equality counts as too short, unlike in FVector::GetSafeNormal: (0.5, 0) with Tolerance
        // 0.25 gives zero here, but a unit vector there. It also keeps a zero length out of the
        // division when Tolerance is 0.
        if (SquareSum <= Tolerance) return {};
        return *this * (1.0f / FMath::Sqrt(SquareSum));
    }
    FVector2D GetAbs() const { return {FMath::Abs(X), FMath::Abs(Y)}; }
    // Compares signed values: (-5, 3) gives 3. Call GetAbs first to compare magnitudes.
    float GetMax() const { return FMath::Max(X, Y); }
    float GetMin() const { return FMath::Min(X, Y); }
};

constexpr FVector2D operator*(float Scale, const FVector2D& V) { return V * Scale; }
std::ostream& operator<<(std::ostream& Out, const FVector2D& V);
