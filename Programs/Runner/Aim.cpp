/*
 * Solves the projectile equation for the tangent of the launch pitch and takes the yaw from the
 * horizontal offset.
 */
#include "Runner/Aim.h"

#include <cmath>

namespace Runner
{
bool SolveLaunchDirection(const FVector& Start, const FVector& Target, float Speed, float Gravity, FRotator& OutDirection)
{
    const double Dx = double(Target.X) - Start.X;
    const double Dy = double(Target.Y) - Start.Y;
    const double Dz = double(Target.Z) - Start.Z;
    const double D = std::sqrt(Dx * Dx + Dy * Dy);
    // These guards also keep A above zero for the division below.
    if (D < 1e-3 || Speed <= 0.0f || Gravity <= 0.0f)
        return false;
    // With u = tan(pitch): Dz = D u - A (1 + u²), A = g D² / (2 v²).
    const double A = double(Gravity) * D * D / (2.0 * double(Speed) * Speed);
    const double Discriminant = D * D - 4.0 * A * (Dz + A);
    if (Discriminant < 0.0)
        return false;
    // The smaller root is the flatter arc: D 100, Dz 0, Speed 400, Gravity 980 give U 0.34, about
    // 19 degrees.
    const double U = (D - std::sqrt(Discriminant)) / (2.0 * A);
    OutDirection = FRotator(static_cast<float>(std::atan(U) * 180.0 / M_PI), static_cast<float>(std::atan2(Dy, Dx) * 180.0 / M_PI), 0.0f);
    return true;
}
}
