/*
 * Checks the launch solver against an independent simulation instead of against its own formula.
 * The first test feeds each solved direction to Fly, which steps the throw forward under gravity,
 * and compares where it ends with the target. The second pins which of two arcs is chosen and
 * where the solver has to refuse.
 */
#include "Runner/Aim.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Runner;

namespace
{
// Flies the throw in small time steps until it is above the target's ground point and
// returns where it is then.
FVector Fly(const FVector& Start, const FRotator& Direction, double Speed, double Gravity, const FVector& Target)
{
    const double P = Direction.Pitch * M_PI / 180.0, Y = Direction.Yaw * M_PI / 180.0;
    double X = Start.X, Yy = Start.Y, Z = Start.Z;
    const double Vx = Speed * std::cos(P) * std::cos(Y), Vy = Speed * std::cos(P) * std::sin(Y);
    double Vz = Speed * std::sin(P);
    // At 900 units a second one step covers at most 0.0009 units, so the overshoot past Reach
    // stays far below the 0.5 tolerance.
    const double Dt = 1e-6;
    const double Reach = std::hypot(Target.X - Start.X, Target.Y - Start.Y);
    // Ends on horizontal distance alone, so the direction needs some horizontal speed whenever
    // Reach is above zero.
    while (std::hypot(X - Start.X, Yy - Start.Y) < Reach)
    {
        X += Vx * Dt;
        Yy += Vy * Dt;
        // Uses Vz from before this step's loss, which together with the half g t² term is exact
        // for constant gravity.
        Z += Vz * Dt - 0.5 * Gravity * Dt * Dt;
        Vz -= Gravity * Dt;
    }
    return FVector(float(X), float(Yy), float(Z));
}
}

TEST(Aim, ThrowLandsOnTheTarget)
{
    struct FCase { FVector Start; FVector Target; };
    const FCase Cases[] = {
        {FVector(0, 0, 120), FVector(300, 0, 0)},
        {FVector(0, 0, 120), FVector(-200, 250, 0)},
        {FVector(50, 50, 100), FVector(50, -600, 0)},
        {FVector(0, 0, 10), FVector(100, 100, 40)}, // uphill
    };
    for (const FCase& C : Cases)
    {
        FRotator Dir;
        ASSERT_TRUE(SolveLaunchDirection(C.Start, C.Target, 900.0f, 980.0f, Dir));
        EXPECT_EQ(Dir.Roll, 0.0f);
        const FVector Landed = Fly(C.Start, Dir, 900.0, 980.0, C.Target);
        EXPECT_NEAR(Landed.X, C.Target.X, 0.5) << Dir.Pitch << " " << Dir.Yaw;
        EXPECT_NEAR(Landed.Y, C.Target.Y, 0.5);
        EXPECT_NEAR(Landed.Z, C.Target.Z, 0.5);
    }
}

TEST(Aim, FlatterArcAndUnreachableTargets)
{
    FRotator Dir;
    // On level ground the flatter arc is below 45 degrees.
    ASSERT_TRUE(SolveLaunchDirection(FVector(0, 0, 0), FVector(500, 0, 0), 900.0f, 980.0f, Dir));
    // Two pitches reach 500 units: sin(2 * pitch) = 500 * 980 / 900² = 0.605 gives about 18.6 and
    // 71.4 degrees.
    EXPECT_LT(Dir.Pitch, 45.0f);
    EXPECT_GT(Dir.Pitch, 0.0f);
    // Range on level ground is v²/g, about 826.5 units.
    EXPECT_TRUE(SolveLaunchDirection(FVector(0, 0, 0), FVector(826, 0, 0), 900.0f, 980.0f, Dir));
    EXPECT_FALSE(SolveLaunchDirection(FVector(0, 0, 0), FVector(828, 0, 0), 900.0f, 980.0f, Dir));
    EXPECT_FALSE(SolveLaunchDirection(FVector(0, 0, 0), FVector(0, 0, -100), 900.0f, 980.0f, Dir));
    EXPECT_FALSE(SolveLaunchDirection(FVector(0, 0, 0), FVector(100, 0, 0), 0.0f, 980.0f, Dir));
}
