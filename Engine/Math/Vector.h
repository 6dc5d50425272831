/*
 * Provides the three-float vector that serves for positions, directions and per-axis scales. The
 * arithmetic is inline and works on plain values: no length or range is enforced, so a function
 * that needs a unit vector relies on its caller. Lengths and distances build on the squared forms,
 * which need no root. Normalizing, clamping and conversion to rotations are only declared here and
 * live in the source file.
 */
#pragma once

#include "Math/MathUtility.h"

#include <iosfwd>

// Declarations are enough, since these types appear below only as references and return types;
// FVector2D's header forward declares FVector in the same way, so neither includes the other.
struct FRotator;
struct FQuat;
struct FVector2D;

// A point or direction in centimetres. Z is up, X forward, Y right (left-handed).
struct FVector
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector UpVector;
    static const FVector DownVector;
    static const FVector ForwardVector;
    static const FVector BackwardVector;
    static const FVector RightVector;
    static const FVector LeftVector;

    constexpr FVector() = default;
    // Explicit, so that a bare float does not silently turn into a vector with three equal
    // components.
    constexpr explicit FVector(float InF) : X(InF), Y(InF), Z(InF) {}
    constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
    FVector(const FVector2D& V, float InZ);

    constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    // Works per component and is not a dot product: (1, 2, 3) * (4, 5, 6) = (4, 10, 18).
    // FTransform applies its scale this way.
    constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }
    // No check for zero: a zero component in V yields an infinity or NaN on that axis.
    constexpr FVector operator/(const FVector& V) const { return {X / V.X, Y / V.Y, Z / V.Z}; }
    constexpr FVector operator+(float Bias) const { return {X + Bias, Y + Bias, Z + Bias}; }
    constexpr FVector operator-(float Bias) const { return {X - Bias, Y - Bias, Z - Bias}; }
    constexpr FVector operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
    constexpr FVector operator/(float Scale) const { return {X / Scale, Y / Scale, Z / Scale}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    FVector& operator+=(const FVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
    FVector& operator-=(const FVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
    FVector& operator*=(const FVector& V) { X *= V.X; Y *= V.Y; Z *= V.Z; return *this; }
    FVector& operator/=(const FVector& V) { X /= V.X; Y /= V.Y; Z /= V.Z; return *this; }
    FVector& operator*=(float Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
    // Scale is passed by value, so V /= V.X divides all three components by the original X.
    FVector& operator/=(float Scale) { X /= Scale; Y /= Scale; Z /= Scale; return *this; }
    // Exact comparison: 0 equals -0, and a NaN makes a vector unequal even to itself. Use Equals
    // for computed values.
    constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
    constexpr bool operator!=(const FVector& V) const { return !(*this == V); }

    // Dot product.
    constexpr float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    // Cross product (same formula in either handedness; X ^ Y == Z).
    constexpr FVector operator^(const FVector& V) const
    {
        return {Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X};
    }
    // Named forms of the operators. | and ^ bind more loosely than arithmetic and comparison, so A
    // | B + C means A | (B + C), and mixed expressions need parentheses.
    static constexpr float DotProduct(const FVector& A, const FVector& B) { return A | B; }
    static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }

    // Any index other than 0 and 1 selects Z, so callers must keep to 0, 1 and 2.
    float& operator[](int32 Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
    float operator[](int32 Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }

    float Size() const { return FMath::Sqrt(SizeSquared()); }
    // Enough for comparing lengths, provided the other side is squared too.
    constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
    float Size2D() const { return FMath::Sqrt(SizeSquared2D()); }
    constexpr float SizeSquared2D() const { return X * X + Y * Y; }

    static float Dist(const FVector& A, const FVector& B) { return (B - A).Size(); }
    static float Distance(const FVector& A, const FVector& B) { return Dist(A, B); }
    static constexpr float DistSquared(const FVector& A, const FVector& B) { return (B - A).SizeSquared(); }
    static float Dist2D(const FVector& A, const FVector& B) { return (B - A).Size2D(); }
    static constexpr float DistSquared2D(const FVector& A, const FVector& B) { return (B - A).SizeSquared2D(); }

    constexpr bool IsZero() const { return X == 0.0f && Y == 0.0f && Z == 0.0f; }
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
    {
        // Each component is tested alone, so the length may exceed Tolerance by a factor of up to
        // the root of 3.
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
    }
    // The margin applies to the squared length, which drifts about twice as fast: length 1.01 is
    // off by 0.0201 here.
    bool IsNormalized() const { return FMath::Abs(1.0f - SizeSquared()) < THRESH_VECTOR_NORMALIZED; }
    bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
    }
    bool AllComponentsEqual(float Tolerance = KINDA_SMALL_NUMBER) const
    {
        // All three pairs are needed, because closeness does not carry over: with X = 0, Y =
        // -Tolerance and Z = Tolerance the first two pass, but Y and Z are twice Tolerance apart.
        return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
    }
    // Tests for finite values, so an infinity counts as well as a NaN.
    bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

    // Normalizes in place when the squared length is above Tolerance; returns false (and
    // leaves the vector) otherwise.
    bool Normalize(float Tolerance = SMALL_NUMBER);
    // Unit vector (the vector itself when its squared length is exactly 1), or zero when the
    // squared length is below Tolerance.
    FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const;
    // The same in the XY plane (Z dropped).
    FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const;
    // The caller must know the length is not zero; a zero vector becomes 0 * infinity, which is
    // NaN.
    FVector GetUnsafeNormal() const { return *this * (1.0f / Size()); }
    FVector GetClampedToMaxSize(float MaxSize) const;
    FVector GetAbs() const { return {FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)}; }
    float GetMax() const { return FMath::Max3(X, Y, Z); }
    float GetMin() const { return FMath::Min3(X, Y, Z); }
    // Ignores signs: (1, -5, 3) gives 5, where GetMax gives 3.
    float GetAbsMax() const { return FMath::Max3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
    float GetAbsMin() const { return FMath::Min3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
    // Zero counts as positive, so a component is 1 or -1 and never 0.
    FVector GetSignVector() const { return {X >= 0.0f ? 1.0f : -1.0f, Y >= 0.0f ? 1.0f : -1.0f, Z >= 0.0f ? 1.0f : -1.0f}; }
    // Picks per component, so the result can differ from both inputs: (1, -5, 3) and (2, -6, 3)
    // give (1, -6, 3).
    FVector ComponentMin(const FVector& V) const { return {FMath::Min(X, V.X), FMath::Min(Y, V.Y), FMath::Min(Z, V.Z)}; }
    FVector ComponentMax(const FVector& V) const { return {FMath::Max(X, V.X), FMath::Max(Y, V.Y), FMath::Max(Z, V.Z)}; }
    // Rotates about a unit axis by degrees; about UpVector a positive angle turns like a positive yaw (X towards Y).
    FVector RotateAngleAxis(float AngleDeg, const FVector& Axis) const;

    // The rotator whose forward vector points along this vector (roll 0).
    FRotator Rotation() const;
    FRotator ToOrientationRotator() const;
    FQuat ToOrientationQuat() const;
};

// Lets the scale stand on the left as well.
constexpr FVector operator*(float Scale, const FVector& V) { return V * Scale; }
std::ostream& operator<<(std::ostream& Out, const FVector& V);
