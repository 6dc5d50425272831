#include "Math/Rotator.h"

#include "Math/Quat.h"
#include "Math/Vector.h"

#include <ostream>

const FRotator FRotator::ZeroRotator(0.0f, 0.0f, 0.0f);

FRotator::FRotator(const FQuat& Quat)
{
    *this = Quat.Rotator();
}

float FRotator::ClampAxis(float Angle)
{
    Angle = std::fmod(Angle, 360.0f);
    if (Angle < 0.0f)
    {
        Angle += 360.0f;
    }
    // A tiny negative angle plus 360 rounds to 360 itself.
    if (Angle >= 360.0f)
    {
        Angle = 0.0f;
    }
    return Angle;
}

float FRotator::NormalizeAxis(float Angle)
{
    Angle = ClampAxis(Angle);
    if (Angle > 180.0f)
    {
        Angle -= 360.0f;
    }
    return Angle;
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
    return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance &&
           FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
    return Equals(ZeroRotator, Tolerance);
}

void FRotator::Normalize()
{
    Pitch = NormalizeAxis(Pitch);
    Yaw = NormalizeAxis(Yaw);
    Roll = NormalizeAxis(Roll);
}

FRotator FRotator::GetNormalized() const
{
    FRotator R = *this;
    R.Normalize();
    return R;
}

FRotator FRotator::Clamp() const
{
    return {ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)};
}

FQuat FRotator::Quaternion() const
{
    // Roll about X, then pitch about Y, then yaw about Z. Positive pitch lifts X towards Z
    // and positive roll lowers Y towards -Z, which are negative turns in the quaternion's
    // own (right-hand-rule) sense; positive yaw turns X towards Y, a positive one.
    const FQuat YawQuat(FVector(0.0f, 0.0f, 1.0f), FMath::DegreesToRadians(NormalizeAxis(Yaw)));
    const FQuat PitchQuat(FVector(0.0f, 1.0f, 0.0f), -FMath::DegreesToRadians(NormalizeAxis(Pitch)));
    const FQuat RollQuat(FVector(1.0f, 0.0f, 0.0f), -FMath::DegreesToRadians(NormalizeAxis(Roll)));
    return YawQuat * PitchQuat * RollQuat;
}

FVector FRotator::Vector() const
{
    float SP, CP, SY, CY;
    FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(NormalizeAxis(Pitch)));
    FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(NormalizeAxis(Yaw)));
    return {CP * CY, CP * SY, SP};
}

FVector FRotator::RotateVector(const FVector& V) const
{
    return Quaternion().RotateVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
    return Quaternion().UnrotateVector(V);
}

FVector FRotator::Euler() const
{
    return {Roll, Pitch, Yaw};
}

FRotator FRotator::MakeFromEuler(const FVector& Euler)
{
    return {Euler.Y, Euler.Z, Euler.X};
}

std::ostream& operator<<(std::ostream& Out, const FRotator& R)
{
    return Out << "P=" << R.Pitch << " Y=" << R.Yaw << " R=" << R.Roll;
}
