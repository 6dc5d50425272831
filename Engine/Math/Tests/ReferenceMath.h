#pragma once

// An independent double-precision model of the engine's conventions, used as the
// reference in the math tests: plain 3x3 matrices built straight from the axis rules
// (X forward, Y right, Z up; positive pitch lifts the nose, positive yaw turns X
// towards Y, positive roll lowers the right side; roll, then pitch, then yaw).

#include "Math/Math.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace RefMath
{
struct V3
{
    double X = 0, Y = 0, Z = 0;
};

// Column-vector matrix: M * v.
struct M3
{
    std::array<std::array<double, 3>, 3> E{};

    static M3 Identity()
    {
        M3 M;
        M.E[0][0] = M.E[1][1] = M.E[2][2] = 1.0;
        return M;
    }
    static M3 Diag(double A, double B, double C)
    {
        M3 M;
        M.E[0][0] = A;
        M.E[1][1] = B;
        M.E[2][2] = C;
        return M;
    }
    M3 operator*(const M3& O) const
    {
        M3 R;
        for (int I = 0; I < 3; ++I)
            for (int J = 0; J < 3; ++J)
                for (int K = 0; K < 3; ++K) R.E[I][J] += E[I][K] * O.E[K][J];
        return R;
    }
    V3 operator*(const V3& V) const
    {
        return {E[0][0] * V.X + E[0][1] * V.Y + E[0][2] * V.Z, E[1][0] * V.X + E[1][1] * V.Y + E[1][2] * V.Z,
                E[2][0] * V.X + E[2][1] * V.Y + E[2][2] * V.Z};
    }
    V3 Column(int C) const { return {E[0][C], E[1][C], E[2][C]}; }
};

inline double Rad(double Deg)
{
    return Deg * 3.14159265358979323846 / 180.0;
}
inline double Deg(double Rad)
{
    return Rad * 180.0 / 3.14159265358979323846;
}

// Yaw: X towards Y, about Z.
inline M3 YawMatrix(double Degrees)
{
    const double C = std::cos(Rad(Degrees)), S = std::sin(Rad(Degrees));
    M3 M = M3::Identity();
    M.E[0][0] = C; M.E[0][1] = -S;
    M.E[1][0] = S; M.E[1][1] = C;
    return M;
}
// Pitch: X towards Z, about Y.
inline M3 PitchMatrix(double Degrees)
{
    const double C = std::cos(Rad(Degrees)), S = std::sin(Rad(Degrees));
    M3 M = M3::Identity();
    M.E[0][0] = C; M.E[0][2] = -S;
    M.E[2][0] = S; M.E[2][2] = C;
    return M;
}
// Roll: Y towards -Z, about X.
inline M3 RollMatrix(double Degrees)
{
    const double C = std::cos(Rad(Degrees)), S = std::sin(Rad(Degrees));
    M3 M = M3::Identity();
    M.E[1][1] = C; M.E[1][2] = S;
    M.E[2][1] = -S; M.E[2][2] = C;
    return M;
}
inline M3 RotationMatrix(double Pitch, double Yaw, double Roll)
{
    return YawMatrix(Yaw) * PitchMatrix(Pitch) * RollMatrix(Roll);
}
inline M3 RotationMatrix(const FRotator& R)
{
    return RotationMatrix(R.Pitch, R.Yaw, R.Roll);
}

// Pitch, yaw, roll of a rotation matrix away from straight up/down.
inline FRotator AnglesOf(const M3& M)
{
    const V3 Fwd = M.Column(0), Right = M.Column(1), Up = M.Column(2);
    return FRotator(float(Deg(std::asin(Fwd.Z))), float(Deg(std::atan2(Fwd.Y, Fwd.X))), float(Deg(std::atan2(-Right.Z, Up.Z))));
}

// Scale, then rotate, then translate.
struct Affine
{
    M3 L = M3::Identity();
    V3 T;

    static Affine Make(const FRotator& R, const FVector& Translation, const FVector& Scale)
    {
        return {RotationMatrix(R) * M3::Diag(Scale.X, Scale.Y, Scale.Z), {Translation.X, Translation.Y, Translation.Z}};
    }
    V3 Apply(const V3& P) const
    {
        const V3 Q = L * P;
        return {Q.X + T.X, Q.Y + T.Y, Q.Z + T.Z};
    }
    // This first, then Parent.
    Affine Then(const Affine& Parent) const { return {Parent.L * L, Parent.Apply(T)}; }
};

inline V3 ToV3(const FVector& V)
{
    return {V.X, V.Y, V.Z};
}
inline FVector ToFVector(const V3& V)
{
    return FVector(float(V.X), float(V.Y), float(V.Z));
}
} // namespace RefMath

// Readable comparisons for gtest (further messages may be streamed in).
inline testing::AssertionResult VecNear(const FVector& Actual, const FVector& Expected, float Tol)
{
    if (Actual.Equals(Expected, Tol))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "actual   " << Actual << "\nexpected " << Expected << "\n";
}
inline testing::AssertionResult RotNear(const FRotator& Actual, const FRotator& Expected, float Tol)
{
    if (Actual.Equals(Expected, Tol))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "actual   " << Actual << "\nexpected " << Expected << "\n";
}
#define EXPECT_VEC_NEAR(Actual, Expected, Tol) EXPECT_TRUE(VecNear((Actual), (Expected), (Tol)))
#define EXPECT_ROT_NEAR(Actual, Expected, Tol) EXPECT_TRUE(RotNear((Actual), (Expected), (Tol)))
