#pragma once

#include "Math/MathUtility.h"
#include "Math/Vector.h"

#include <iosfwd>

struct FRotator;

// Rotation quaternion. A * B applies B first, then A (like matrices acting on column vectors).
struct FQuat
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 1.0f;

    static const FQuat Identity;

    constexpr FQuat() = default;
    constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    // Turn of AngleRad radians about a unit axis (about UpVector a positive angle turns like a positive yaw).
    FQuat(const FVector& Axis, float AngleRad);
    explicit FQuat(const FRotator& R);

    FQuat operator*(const FQuat& Q) const;
    FVector operator*(const FVector& V) const { return RotateVector(V); }
    constexpr FQuat operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale, W * Scale}; }
    constexpr FQuat operator+(const FQuat& Q) const { return {X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W}; }
    constexpr FQuat operator-(const FQuat& Q) const { return {X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W}; }
    FQuat& operator*=(const FQuat& Q) { *this = *this * Q; return *this; }
    constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
    constexpr bool operator!=(const FQuat& Q) const { return !(*this == Q); }
    // 4D dot product.
    constexpr float operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

    // True when both describe the same rotation (Q and -Q are the same rotation).
    bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const;
    bool IsIdentity(float Tolerance = SMALL_NUMBER) const { return Equals(Identity, Tolerance); }
    float Size() const { return FMath::Sqrt(SizeSquared()); }
    constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
    bool IsNormalized() const { return FMath::Abs(1.0f - SizeSquared()) < THRESH_QUAT_NORMALIZED; }
    bool ContainsNaN() const
    {
        return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
    }
    // Scales to unit length; a (near) zero quaternion becomes the identity.
    void Normalize(float Tolerance = SMALL_NUMBER);
    FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const;
    // Inverse of a unit quaternion.
    constexpr FQuat Inverse() const { return {-X, -Y, -Z, W}; }

    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    FRotator Rotator() const;
    // As (Roll, Pitch, Yaw) in degrees.
    FVector Euler() const;
    static FQuat MakeFromEuler(const FVector& Euler);

    FVector GetAxisX() const { return RotateVector(FVector(1.0f, 0.0f, 0.0f)); }
    FVector GetAxisY() const { return RotateVector(FVector(0.0f, 1.0f, 0.0f)); }
    FVector GetAxisZ() const { return RotateVector(FVector(0.0f, 0.0f, 1.0f)); }
    FVector GetForwardVector() const { return GetAxisX(); }
    FVector GetRightVector() const { return GetAxisY(); }
    FVector GetUpVector() const { return GetAxisZ(); }
    FVector Vector() const { return GetAxisX(); }

    // Angle in radians, in [0, 2*PI].
    float GetAngle() const;
    // Unit rotation axis (X axis for the identity).
    FVector GetRotationAxis() const;
    void ToAxisAndAngle(FVector& Axis, float& Angle) const;
    // Smallest angle in radians that turns one into the other.
    float AngularDistance(const FQuat& Q) const;

    // Shortest rotation that turns direction A into direction B (both unit).
    static FQuat FindBetweenNormals(const FVector& A, const FVector& B);
    static FQuat FindBetweenVectors(const FVector& A, const FVector& B);
    static FQuat FindBetween(const FVector& A, const FVector& B) { return FindBetweenVectors(A, B); }
    // Spherical interpolation along the shorter arc; result normalized.
    static FQuat Slerp(const FQuat& A, const FQuat& B, float Alpha);
};

std::ostream& operator<<(std::ostream& Out, const FQuat& Q);
