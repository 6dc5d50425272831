#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// Fixed-width names the engine vocabulary uses. Re-declaring an alias to the
// same type is legal, so other engine headers may declare them as well.
using int32 = int;
using uint8 = unsigned char;
using uint32 = unsigned int;

inline constexpr float PI = 3.1415926535897932f;
inline constexpr float HALF_PI = 1.57079632679f;
inline constexpr float INV_PI = 0.31830988618f;
inline constexpr float SMALL_NUMBER = 1.e-8f;
inline constexpr float KINDA_SMALL_NUMBER = 1.e-4f;
inline constexpr float BIG_NUMBER = 3.4e+38f;
inline constexpr float DELTA = 0.00001f;
// How far a vector's squared length may stray from 1 and still count as a unit vector.
inline constexpr float THRESH_VECTOR_NORMALIZED = 0.01f;
inline constexpr float THRESH_QUAT_NORMALIZED = 0.01f;

namespace EAxis
{
enum Type
{
    None,
    X,
    Y,
    Z,
};
}

struct FMath
{
    template <typename T> static constexpr T Abs(T A) { return A < T(0) ? -A : A; }
    template <typename T> static constexpr T Max(T A, T B) { return A < B ? B : A; }
    template <typename T> static constexpr T Min(T A, T B) { return B < A ? B : A; }
    template <typename T> static constexpr T Max3(T A, T B, T C) { return Max(Max(A, B), C); }
    template <typename T> static constexpr T Min3(T A, T B, T C) { return Min(Min(A, B), C); }
    template <typename T> static constexpr T Clamp(T X, T Lo, T Hi) { return X < Lo ? Lo : (Hi < X ? Hi : X); }
    template <typename T> static constexpr T Square(T A) { return A * A; }
    template <typename T> static constexpr T Sign(T A) { return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0)); }
    template <typename T, typename U> static constexpr T Lerp(const T& A, const T& B, const U& Alpha) { return T(A + Alpha * (B - A)); }
    template <typename T> static constexpr bool IsWithin(T V, T Lo, T Hi) { return V >= Lo && V < Hi; }
    template <typename T> static constexpr bool IsWithinInclusive(T V, T Lo, T Hi) { return V >= Lo && V <= Hi; }

    static float Sqrt(float V) { return std::sqrt(V); }
    static float InvSqrt(float V) { return 1.0f / std::sqrt(V); }
    static float Sin(float V) { return std::sin(V); }
    static float Cos(float V) { return std::cos(V); }
    static float Tan(float V) { return std::tan(V); }
    // Inputs a hair outside [-1, 1] come from rounding; clamp them rather than return NaN.
    static float Asin(float V) { return std::asin(Clamp(V, -1.0f, 1.0f)); }
    static float Acos(float V) { return std::acos(Clamp(V, -1.0f, 1.0f)); }
    static float Atan(float V) { return std::atan(V); }
    static float Atan2(float Y, float X) { return std::atan2(Y, X); }
    static float Exp(float V) { return std::exp(V); }
    static float Loge(float V) { return std::log(V); }
    static float Pow(float A, float B) { return std::pow(A, B); }
    static void SinCos(float* ScalarSin, float* ScalarCos, float Value)
    {
        *ScalarSin = std::sin(Value);
        *ScalarCos = std::cos(Value);
    }

    // A zero divisor yields 0 instead of NaN.
    static float Fmod(float X, float Y) { return Abs(Y) <= SMALL_NUMBER ? 0.0f : std::fmod(X, Y); }

    static float TruncToFloat(float F) { return std::trunc(F); }
    static float FloorToFloat(float F) { return std::floor(F); }
    static float CeilToFloat(float F) { return std::ceil(F); }
    static float RoundToFloat(float F) { return std::floor(F + 0.5f); }
    static float Frac(float F) { return F - std::floor(F); }
    // Float-to-int conversions saturate (NaN gives 0) instead of overflowing.
    static int32 TruncToInt(float F) { return ToIntSaturated(std::trunc(F)); }
    static int32 FloorToInt(float F) { return ToIntSaturated(std::floor(F)); }
    static int32 CeilToInt(float F) { return ToIntSaturated(std::ceil(F)); }
    static int32 RoundToInt(float F) { return ToIntSaturated(std::floor(F + 0.5f)); }

    static bool IsNaN(float F) { return std::isnan(F); }
    static bool IsFinite(float F) { return std::isfinite(F); }
    static bool IsNearlyEqual(float A, float B, float Tolerance = SMALL_NUMBER) { return Abs(A - B) <= Tolerance; }
    static bool IsNearlyZero(float V, float Tolerance = SMALL_NUMBER) { return Abs(V) <= Tolerance; }

    static constexpr float DegreesToRadians(float Deg) { return Deg * (PI / 180.0f); }
    static constexpr float RadiansToDegrees(float Rad) { return Rad * (180.0f / PI); }

    // Maps any angle into (-180, 180].
    static float UnwindDegrees(float A)
    {
        A = std::fmod(A, 360.0f);
        if (A > 180.0f) A -= 360.0f;
        else if (A <= -180.0f) A += 360.0f;
        return A;
    }
    static float UnwindRadians(float A)
    {
        A = std::fmod(A, 2.0f * PI);
        if (A > PI) A -= 2.0f * PI;
        else if (A <= -PI) A += 2.0f * PI;
        return A;
    }
    // Shortest signed turn from A1 to A2, in (-180, 180].
    static float FindDeltaAngleDegrees(float A1, float A2) { return UnwindDegrees(A2 - A1); }
    // Clamps an angle to the arc that runs from MinAngle up to MaxAngle (degrees); result in (-180, 180].
    static float ClampAngle(float Angle, float MinAngle, float MaxAngle)
    {
        float Width = std::fmod(MaxAngle - MinAngle, 360.0f);
        if (Width < 0.0f) Width += 360.0f;
        const float Half = 0.5f * Width;
        const float Center = MinAngle + Half;
        return UnwindDegrees(Center + Clamp(UnwindDegrees(Angle - Center), -Half, Half));
    }

    // Moves Current towards Target at a speed proportional to the distance left.
    static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
    {
        if (InterpSpeed <= 0.0f) return Target;
        const float Dist = Target - Current;
        if (Square(Dist) < SMALL_NUMBER) return Target;
        return Current + Dist * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
    }
    // Moves Current towards Target at a fixed rate, never overshooting.
    static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
    {
        const float Dist = Target - Current;
        if (Square(Dist) < SMALL_NUMBER) return Target;
        const float Step = InterpSpeed * DeltaTime;
        return Current + Clamp(Dist, -Step, Step);
    }
    // Where Value lies between Min and Max, as a fraction (0 when the range is empty).
    static float GetRangePct(float MinValue, float MaxValue, float Value)
    {
        const float Divisor = MaxValue - MinValue;
        return IsNearlyZero(Divisor) ? (Value >= MaxValue ? 1.0f : 0.0f) : (Value - MinValue) / Divisor;
    }

private:
    static int32 ToIntSaturated(float F)
    {
        if (std::isnan(F)) return 0;
        if (F >= 2147483520.0f) return std::numeric_limits<int32>::max();
        if (F <= -2147483648.0f) return std::numeric_limits<int32>::min();
        return static_cast<int32>(F);
    }
};
