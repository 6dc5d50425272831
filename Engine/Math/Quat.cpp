#include "Math/Quat.h"

#include "Math/Rotator.h"

#include <ostream>

const FQuat FQuat::Identity(0.0f, 0.0f, 0.0f, 1.0f);

FQuat::FQuat(const FVector& Axis, float AngleRad)
{
    float S, C;
    FMath::SinCos(&S, &C, 0.5f * AngleRad);
    X = Axis.X * S;
    Y = Axis.Y * S;
    Z = Axis.Z * S;
    W = C;
}

FQuat::FQuat(const FRotator& R)
{
    *this = R.Quaternion();
}

FQuat FQuat::operator*(const FQuat& Q) const
{
    // Hamilton product: (A * B) rotates by B, then by A.
    return {W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
            W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
            W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
            W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z};
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
    const bool bSame = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance &&
                       FMath::Abs(W - Q.W) <= Tolerance;
    const bool bNegated = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance &&
                          FMath::Abs(W + Q.W) <= Tolerance;
    return bSame || bNegated;
}

void FQuat::Normalize(float Tolerance)
{
    const float SquareSum = SizeSquared();
    if (SquareSum >= Tolerance && FMath::IsFinite(SquareSum))
    {
        const float Scale = 1.0f / FMath::Sqrt(SquareSum);
        X *= Scale;
        Y *= Scale;
        Z *= Scale;
        W *= Scale;
    }
    else
    {
        *this = Identity;
    }
}

FQuat FQuat::GetNormalized(float Tolerance) const
{
    FQuat Q = *this;
    Q.Normalize(Tolerance);
    return Q;
}

FVector FQuat::RotateVector(const FVector& V) const
{
    // v' = v + w*t + q x t with t = 2 (q x v), q the vector part.
    const FVector Q(X, Y, Z);
    const FVector T = (Q ^ V) * 2.0f;
    return V + T * W + (Q ^ T);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
    return Inverse().RotateVector(V);
}

FRotator FQuat::Rotator() const
{
    // Read the angles off the rotated axes. Forward (X) gives pitch and yaw; the Z
    // components of the rotated Y and Z axes give roll.
    const FQuat N = GetNormalized();
    const double QX = N.X, QY = N.Y, QZ = N.Z, QW = N.W;
    const double FwdX = 1.0 - 2.0 * (QY * QY + QZ * QZ);
    const double FwdY = 2.0 * (QX * QY + QW * QZ);
    const double FwdZ = 2.0 * (QX * QZ - QW * QY);
    const double RightX = 2.0 * (QX * QY - QW * QZ);
    const double RightY = 1.0 - 2.0 * (QX * QX + QZ * QZ);
    const double RightZ = 2.0 * (QY * QZ + QW * QX);
    const double UpZ = 1.0 - 2.0 * (QX * QX + QY * QY);
    constexpr double RadToDeg = 180.0 / 3.14159265358979323846;

    // Within about 0.08 degrees of straight up or down, yaw and roll turn about the same
    // axis and only their difference (or sum) is defined. Pitch snaps to +-90, yaw comes
    // from what is left of the forward vector's heading, roll takes the rest from the
    // rotated Y axis, so the rotator still reproduces the rotation.
    constexpr double SingularityThreshold = 0.999999;
    FRotator R;
    R.Yaw = static_cast<float>(std::atan2(FwdY, FwdX) * RadToDeg);
    if (FMath::Abs(FwdZ) > SingularityThreshold && std::hypot(FwdX, FwdY) < 1.0e-4)
    {
        // Straight up or down the forward vector has no heading left worth reading;
        // take it from the rotated Z axis as if there were no roll.
        const double UpX = 2.0 * (QX * QZ + QW * QY);
        const double UpY = 2.0 * (QY * QZ - QW * QX);
        R.Yaw = FwdZ > 0.0 ? static_cast<float>(std::atan2(-UpY, -UpX) * RadToDeg) : static_cast<float>(std::atan2(UpY, UpX) * RadToDeg);
    }
    if (FwdZ > SingularityThreshold)
    {
        R.Pitch = 90.0f;
        R.Roll = FRotator::NormalizeAxis(R.Yaw + static_cast<float>(std::atan2(RightX, RightY) * RadToDeg));
    }
    else if (FwdZ < -SingularityThreshold)
    {
        R.Pitch = -90.0f;
        R.Roll = FRotator::NormalizeAxis(static_cast<float>(std::atan2(-RightX, RightY) * RadToDeg) - R.Yaw);
    }
    else
    {
        R.Pitch = static_cast<float>(std::asin(FwdZ) * RadToDeg);
        R.Roll = static_cast<float>(std::atan2(-RightZ, UpZ) * RadToDeg);
    }
    // A half turn comes out of atan2 as -180 as often as 180; keep (-180, 180].
    R.Yaw = FRotator::NormalizeAxis(R.Yaw);
    R.Roll = FRotator::NormalizeAxis(R.Roll);
    return R;
}

FVector FQuat::Euler() const
{
    return Rotator().Euler();
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
    return FRotator::MakeFromEuler(Euler).Quaternion();
}

float FQuat::GetAngle() const
{
    return 2.0f * FMath::Acos(W);
}

FVector FQuat::GetRotationAxis() const
{
    const float S = FMath::Sqrt(FMath::Max(1.0f - W * W, 0.0f));
    if (S >= 0.0001f)
    {
        return FVector(X / S, Y / S, Z / S);
    }
    return FVector(1.0f, 0.0f, 0.0f);
}

void FQuat::ToAxisAndAngle(FVector& Axis, float& Angle) const
{
    Angle = GetAngle();
    Axis = GetRotationAxis();
}

float FQuat::AngularDistance(const FQuat& Q) const
{
    const float InnerProd = *this | Q;
    return FMath::Acos(2.0f * InnerProd * InnerProd - 1.0f);
}

namespace
{
// Rotation turning A into B, where NormAB is |A||B| (1 for unit vectors).
FQuat FindBetweenHelper(const FVector& A, const FVector& B, float NormAB)
{
    const float W = NormAB + (A | B);
    if (W >= 1.e-6f * NormAB)
    {
        const FVector Axis = A ^ B;
        return FQuat(Axis.X, Axis.Y, Axis.Z, W).GetNormalized();
    }
    // Opposite directions: half a turn about any axis perpendicular to A.
    const FVector Axis = FMath::Abs(A.X) > FMath::Abs(A.Y) ? FVector(-A.Z, 0.0f, A.X) : FVector(0.0f, -A.Z, A.Y);
    return FQuat(Axis.X, Axis.Y, Axis.Z, 0.0f).GetNormalized();
}
} // namespace

FQuat FQuat::FindBetweenNormals(const FVector& A, const FVector& B)
{
    return FindBetweenHelper(A, B, 1.0f);
}

FQuat FQuat::FindBetweenVectors(const FVector& A, const FVector& B)
{
    return FindBetweenHelper(A, B, FMath::Sqrt(A.SizeSquared() * B.SizeSquared()));
}

FQuat FQuat::Slerp(const FQuat& A, const FQuat& B, float Alpha)
{
    float Cos = A | B;
    FQuat End = B;
    if (Cos < 0.0f)
    {
        Cos = -Cos;
        End = B * -1.0f;
    }
    float ScaleA, ScaleB;
    if (Cos < 0.9999f)
    {
        const float Omega = FMath::Acos(Cos);
        const float InvSin = 1.0f / FMath::Sin(Omega);
        ScaleA = FMath::Sin((1.0f - Alpha) * Omega) * InvSin;
        ScaleB = FMath::Sin(Alpha * Omega) * InvSin;
    }
    else
    {
        ScaleA = 1.0f - Alpha;
        ScaleB = Alpha;
    }
    return (A * ScaleA + End * ScaleB).GetNormalized();
}

std::ostream& operator<<(std::ostream& Out, const FQuat& Q)
{
    return Out << "X=" << Q.X << " Y=" << Q.Y << " Z=" << Q.Z << " W=" << Q.W;
}
