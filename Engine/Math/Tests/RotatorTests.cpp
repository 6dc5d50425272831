#include "Math/KismetMathLibrary.h"
#include "Math/Math.h"
#include "ReferenceMath.h"

#include <gtest/gtest.h>

using namespace RefMath;

namespace
{
// A spread of orientations, including pitches past the vertical and negative angles.
const FRotator SampleRotators[] = {
    {0, 0, 0},       {0, 90, 0},      {0, 0, 30},      {30, 0, 0},       {30, 60, 45},     {-45, -120, 170},
    {10, 200, -30},  {85, -10, 5},    {-70, 359, 359}, {12.5f, 33, -77}, {120, 30, 10},    {-150, 400, -200},
};
} // namespace

TEST(Rotator, AxisAnglesNormalizeAndClampIntoTheirRanges)
{
    struct Case
    {
        float In, Clamped, Normalized;
    };
    const Case Cases[] = {
        {0, 0, 0},         {90, 90, 90},       {180, 180, 180},     {-180, 180, 180},  {181, 181, -179},
        {360, 0, 0},       {-90, 270, -90},    {540, 180, 180},     {-540, 180, 180},  {725, 5, 5},
        {-725, 355, -5},   {359.5f, 359.5f, -0.5f},
        // A tiny negative angle plus 360 rounds to 360.0f itself; it must come back as 0.
        {-1e-6f, 0, -1e-6f},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(C.In);
        EXPECT_NEAR(FRotator::ClampAxis(C.In), C.Clamped, 1e-4f);
        EXPECT_NEAR(FRotator::NormalizeAxis(C.In), C.Normalized, 1e-4f);
        EXPECT_LT(FRotator::ClampAxis(C.In), 360.0f);
        EXPECT_GT(FRotator::NormalizeAxis(C.In), -180.0f);
    }
    FRotator R(-190, 370, 180);
    R.Normalize();
    EXPECT_EQ(R, FRotator(170, 10, 180));
    EXPECT_EQ(FRotator(-190, 370, -180).Clamp(), FRotator(170, 10, 180));
    EXPECT_EQ(FRotator(-190, 370, -180).GetNormalized(), FRotator(170, 10, 180));
}

TEST(Rotator, EqualsComparesAnglesModulo360)
{
    EXPECT_TRUE(FRotator(0, 360, -180).Equals(FRotator(0, 0, 180)));
    EXPECT_TRUE(FRotator(359.99999f, 0, 0).Equals(FRotator(0, 0, 0)));
    EXPECT_FALSE(FRotator(0, 90, 0).Equals(FRotator(0, 90.01f, 0)));
    EXPECT_TRUE(FRotator(0, 90, 0).Equals(FRotator(0, 90.01f, 0), 0.02f));
    EXPECT_TRUE(FRotator(720, -360, 360).IsNearlyZero());
}

TEST(Rotator, AxesFollowTheEngineConventions)
{
    // Worked by hand: yaw turns X to Y, pitch lifts X to Z, roll lowers Y to -Z.
    struct Case
    {
        FRotator R;
        FVector In, Out;
    };
    const Case Cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},     {{0, 90, 0}, {0, 1, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {1, 0, 0}, {0, 0, 1}},     {{90, 0, 0}, {0, 0, 1}, {-1, 0, 0}},
        {{0, 0, 90}, {0, 1, 0}, {0, 0, -1}},    {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}},
        {{0, 180, 0}, {1, 2, 3}, {-1, -2, 3}},  {{90, 90, 0}, {1, 0, 0}, {0, 0, 1}},
        // Roll is applied first, in the body frame: after roll 90 and yaw 90, local Y points down.
        {{0, 90, 90}, {0, 1, 0}, {0, 0, -1}},   {{0, 90, 90}, {0, 0, 1}, {-1, 0, 0}},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.R << " on " << C.In);
        EXPECT_VEC_NEAR(C.R.RotateVector(C.In), C.Out, 1e-5f);
        EXPECT_VEC_NEAR(C.R.UnrotateVector(C.Out), C.In, 1e-5f);
        EXPECT_VEC_NEAR(C.R.Quaternion().RotateVector(C.In), C.Out, 1e-5f);
    }
}

TEST(Rotator, VectorAndRotateVectorMatchTheReferenceMatrices)
{
    for (const FRotator& R : SampleRotators)
    {
        SCOPED_TRACE(testing::Message() << R);
        const M3 M = RotationMatrix(R);
        EXPECT_VEC_NEAR(R.Vector(), ToFVector(M.Column(0)), 1e-5f);
        const FVector P(3, -7, 11);
        EXPECT_VEC_NEAR(R.RotateVector(P), ToFVector(M * ToV3(P)), 1e-4f);
        EXPECT_VEC_NEAR(R.UnrotateVector(R.RotateVector(P)), P, 1e-4f);
    }
}

TEST(Rotator, QuaternionRoundTripGivesTheSameRotationInCanonicalRange)
{
    for (const FRotator& R : SampleRotators)
    {
        SCOPED_TRACE(testing::Message() << R);
        const FRotator Back = R.Quaternion().Rotator();
        // Same rotation, whatever angles it comes back as.
        const M3 M = RotationMatrix(R);
        for (int Axis = 0; Axis < 3; ++Axis)
        {
            FVector E(0.0f);
            E[Axis] = 1.0f;
            EXPECT_VEC_NEAR(Back.RotateVector(E), ToFVector(M.Column(Axis)), 1e-5f);
        }
        EXPECT_GE(Back.Pitch, -90.0f);
        EXPECT_LE(Back.Pitch, 90.0f);
        EXPECT_GT(Back.Yaw, -180.0f);
        EXPECT_LE(Back.Yaw, 180.0f);
        EXPECT_GT(Back.Roll, -180.0f);
        EXPECT_LE(Back.Roll, 180.0f);
        // Within |pitch| < 90 the angles themselves come back (modulo 360).
        if (FMath::Abs(FRotator::NormalizeAxis(R.Pitch)) < 90.0f)
        {
            EXPECT_ROT_NEAR(Back, R, 1e-3f);
        }
    }
    // Past the vertical: pitch 120 is pitch 60 looking the other way, upside down; a lid
    // opened to pitch 140 reads back as pitch 40.
    EXPECT_ROT_NEAR(FRotator(120, 30, 10).Quaternion().Rotator(), FRotator(60, 210, 190), 1e-3f);
    EXPECT_ROT_NEAR(FRotator(140, 0, 0).Quaternion().Rotator(), FRotator(40, 180, 180), 1e-3f);
}

TEST(Rotator, HalfTurnsComeBackAsPlus180)
{
    const FRotator Cases[] = {{0, 180, 0}, {0, -180, 0}, {0, 0, 180}, {0, 0, -180}, {0, 180, 180}, {0, -180, -180}};
    for (const FRotator& R : Cases)
    {
        SCOPED_TRACE(testing::Message() << R);
        const FRotator Back = R.Quaternion().Rotator();
        EXPECT_NEAR(Back.Pitch, 0.0f, 1e-4f);
        EXPECT_NEAR(FMath::Abs(Back.Yaw), FMath::Abs(R.Yaw), 1e-4f);
        EXPECT_NEAR(FMath::Abs(Back.Roll), FMath::Abs(R.Roll), 1e-4f);
        EXPECT_GT(Back.Yaw, -180.0f);
        EXPECT_GT(Back.Roll, -180.0f);
    }
}

TEST(Rotator, StraightUpOrDownKeepsTheRotationAndPrefersNoRoll)
{
    struct Case
    {
        FRotator In, Expected;
        float Tol;
    };
    const Case Cases[] = {
        // With no roll the heading is kept as yaw.
        {{90, 30, 0}, {90, 30, 0}, 2e-3f},
        {{-90, -45, 0}, {-90, -45, 0}, 2e-3f},
        {{90, 0, 0}, {90, 0, 0}, 2e-3f},
        // Straight up, yaw and roll turn about the same axis and only roll - yaw is defined
        // (yaw + roll straight down); the yaw is taken as if there were no roll.
        {{90, 30, 20}, {90, 10, 0}, 2e-3f},
        {{-90, 30, 20}, {-90, 50, 0}, 2e-3f},
        // Near the vertical, pitch snaps to 90 (a 0.05 degree change) but the heading still
        // comes from the forward vector.
        {{89.95f, 30, 20}, {90, 30, 20}, 1e-2f},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.In);
        const FRotator Back = C.In.Quaternion().Rotator();
        EXPECT_ROT_NEAR(Back, C.Expected, C.Tol);
        EXPECT_TRUE(Back.Quaternion().Equals(C.In.Quaternion(), 1e-3f));
        EXPECT_FALSE(Back.ContainsNaN());
    }
}

TEST(Rotator, ComposeRotatorsAppliesTheFirstThenTheSecond)
{
    const FRotator Pairs[][2] = {
        {{0, 90, 0}, {0, 45, 0}},
        {{30, 0, 0}, {0, 90, 0}},
        {{0, 0, 90}, {0, 90, 0}},
        {{12, -40, 70}, {-33, 120, 5}},
    };
    for (const auto& P : Pairs)
    {
        SCOPED_TRACE(testing::Message() << P[0] << " then " << P[1]);
        const FRotator Composed = UKismetMathLibrary::ComposeRotators(P[0], P[1]);
        const M3 Expected = RotationMatrix(P[1]) * RotationMatrix(P[0]);
        EXPECT_ROT_NEAR(Composed, AnglesOf(Expected), 1e-3f);
        // The same as quaternion products, the later rotation on the left.
        EXPECT_TRUE((P[1].Quaternion() * P[0].Quaternion()).Equals(Composed.Quaternion(), 1e-5f));
    }
    // Order matters: pitch then yaw looks up to the side; yaw then a world pitch only tips the right side down.
    EXPECT_ROT_NEAR(UKismetMathLibrary::ComposeRotators(FRotator(30, 0, 0), FRotator(0, 90, 0)), FRotator(30, 90, 0), 1e-3f);
    EXPECT_ROT_NEAR(UKismetMathLibrary::ComposeRotators(FRotator(0, 90, 0), FRotator(30, 0, 0)), FRotator(0, 90, 30), 1e-3f);
}

TEST(Rotator, EulerSwapsIntoRollPitchYaw)
{
    EXPECT_EQ(FRotator(1, 2, 3).Euler(), FVector(3, 1, 2));
    EXPECT_EQ(FRotator::MakeFromEuler(FVector(3, 1, 2)), FRotator(1, 2, 3));
    EXPECT_ROT_NEAR(FQuat::MakeFromEuler(FVector(30, 20, 10)).Rotator(), FRotator(20, 10, 30), 1e-3f);
}

// Teleport facing from a thumbstick: the stick direction (up, right) turned by the pawn's
// yaw, read back as a rotation.
TEST(Rotator, ThumbstickDirectionTurnedByPawnYawGivesTheTeleportYaw)
{
    struct Case
    {
        float Up, Right, PawnYaw, ExpectedYaw;
    };
    const Case Cases[] = {
        {1, 0, 90, 90},    // straight up at pawn yaw 90
        {0, 1, 90, 180},   // straight right at pawn yaw 90: 180, not -180
        {0, -1, 90, 0},    {-1, 0, 0, 180}, {0.5f, 0.5f, 0, 45}, {0, 1, -90, 0}, {0.6f, -0.8f, 30, 30 - 53.130102f},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "up " << C.Up << " right " << C.Right << " yaw " << C.PawnYaw);
        const FVector Stick = FVector(C.Up, C.Right, 0).GetSafeNormal();
        const FRotator Facing = FRotator(0, C.PawnYaw, 0).RotateVector(Stick).Rotation();
        EXPECT_NEAR(Facing.Yaw, C.ExpectedYaw, 1e-3f);
        EXPECT_EQ(Facing.Pitch, 0.0f);
        EXPECT_EQ(Facing.Roll, 0.0f);
    }
}

// Teleport facing from controller roll: the controller's rotation relative to its
// rotation when the teleporter was switched on.
TEST(Rotator, ControllerRollRelativeToItsStartRotation)
{
    struct Case
    {
        FRotator Start;
        float LocalRoll;
    };
    const Case Cases[] = {{{0, 0, 0}, 30}, {{20, 40, 0}, 30}, {{-35, 170, 15}, 30}, {{10, -60, 0}, -45}};
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.Start << " rolled " << C.LocalRoll);
        // The hand rolled about its own forward axis, built from the reference matrices.
        const FRotator Now = AnglesOf(RotationMatrix(C.Start) * RollMatrix(C.LocalRoll));
        const FTransform Controller(Now, FVector(12, -4, 90));
        const FRotator Relative = Controller.GetRelativeTransform(FTransform(C.Start)).Rotator();
        EXPECT_NEAR(Relative.Roll, C.LocalRoll, 1e-3f);
        const float PawnYaw = 90.0f;
        // 30 degrees of roll turn the teleport yaw by 90.
        EXPECT_NEAR(PawnYaw + 3.0f * Relative.Roll, PawnYaw + 3.0f * C.LocalRoll, 3e-3f);
    }
}
