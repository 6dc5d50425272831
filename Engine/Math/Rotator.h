#pragma once

#include "Math/MathUtility.h"

#include <iosfwd>

struct FVector;
struct FQuat;

// Orientation in degrees: Pitch turns about Y (nose up is positive), Yaw about Z
// (positive turns X towards Y), Roll about X. Applied roll first, then pitch, then yaw.
// operator+ adds components; to chain rotations, go through FQuat.
struct FRotator
{
    float Pitch = 0.0f;
    float Yaw = 0.0f;
    float Roll = 0.0f;

    static const FRotator ZeroRotator;

    constexpr FRotator() = default;
    constexpr explicit FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
    constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
    explicit FRotator(const FQuat& Quat);

    constexpr FRotator operator+(const FRotator& R) const { return {Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll}; }
    constexpr FRotator operator-(const FRotator& R) const { return {Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll}; }
    constexpr FRotator operator*(float Scale) const { return {Pitch * Scale, Yaw * Scale, Roll * Scale}; }
    constexpr FRotator operator-() const { return {-Pitch, -Yaw, -Roll}; }
    FRotator& operator+=(const FRotator& R) { Pitch += R.Pitch; Yaw += R.Yaw; Roll += R.Roll; return *this; }
    FRotator& operator-=(const FRotator& R) { Pitch -= R.Pitch; Yaw -= R.Yaw; Roll -= R.Roll; return *this; }
    FRotator& operator*=(float Scale) { Pitch *= Scale; Yaw *= Scale; Roll *= Scale; return *this; }
    constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
    constexpr bool operator!=(const FRotator& R) const { return !(*this == R); }

    FRotator& Add(float DeltaPitch, float DeltaYaw, float DeltaRoll)
    {
        Pitch += DeltaPitch; Yaw += DeltaYaw; Roll += DeltaRoll;
        return *this;
    }

    constexpr bool IsZero() const { return Pitch == 0.0f && Yaw == 0.0f && Roll == 0.0f; }
    // Compares angle by angle, modulo 360 (so 0 equals 360, -180 equals 180).
    bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const;
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
    bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }

    // Any angle -> [0, 360).
    static float ClampAxis(float Angle);
    // Any angle -> (-180, 180].
    static float NormalizeAxis(float Angle);

    // Each angle into (-180, 180].
    void Normalize();
    FRotator GetNormalized() const;
    // Each angle into [0, 360).
    FRotator Clamp() const;
    FRotator GetDenormalized() const { return Clamp(); }

    FQuat Quaternion() const;
    // Unit forward (X) direction after this rotation.
    FVector Vector() const;
    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    // Same rotation, as (Roll, Pitch, Yaw) in X, Y, Z.
    FVector Euler() const;
    static FRotator MakeFromEuler(const FVector& Euler);
};

std::ostream& operator<<(std::ostream& Out, const FRotator& R);
