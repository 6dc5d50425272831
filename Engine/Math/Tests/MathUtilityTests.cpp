/*
 * Pins down the edge behaviour of FMath: which end of an angle range is included, how clamping
 * works across the 180 degree seam, where float-to-int conversion saturates, and when
 * interpolation lands on its target. The angle tests run tables of cases, with a trace naming the
 * failing one.
 */
#include "Math/MathUtility.h"

#include <gtest/gtest.h>

#include <limits>

TEST(MathUtility, AngleHelpersStayInTheirRanges)
{
    struct Case
    {
        float In, Unwound;
    };
    // -540 shows the open lower end: fmod leaves -180, which is not above -180, so 360 is added
    // and 180 comes out.
    const Case Cases[] = {{0, 0}, {180, 180}, {-180, 180}, {190, -170}, {-190, 170}, {720, 0}, {-540, 180}, {359, -1}};
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(C.In);
        EXPECT_NEAR(FMath::UnwindDegrees(C.In), C.Unwound, 1e-4f);
        // In radians the inputs are not exact multiples of PI, so compare the direction.
        const float Rad = FMath::UnwindRadians(FMath::DegreesToRadians(C.In));
        EXPECT_GT(Rad, -PI);
        EXPECT_LE(Rad, PI);
        // Cosine alone cannot tell an angle from its negative, so the sine is compared too.
        EXPECT_NEAR(FMath::Cos(Rad), FMath::Cos(FMath::DegreesToRadians(C.Unwound)), 1e-5f);
        EXPECT_NEAR(FMath::Sin(Rad), FMath::Sin(FMath::DegreesToRadians(C.Unwound)), 1e-5f);
    }
    EXPECT_NEAR(FMath::FindDeltaAngleDegrees(170, -170), 20.0f, 1e-4f);
    EXPECT_NEAR(FMath::FindDeltaAngleDegrees(-170, 170), -20.0f, 1e-4f);
    EXPECT_NEAR(FMath::RadiansToDegrees(PI), 180.0f, 1e-4f);
}

TEST(MathUtility, ClampAngleKeepsTheShortArc)
{
    struct Case
    {
        float Angle, Min, Max, Expected;
    };
    // For 100 in [150, -150] the width is -300 + 360 = 60 and the centre 180; the offset 100 - 180
    // = -80 is cut to -30, giving 150. An angle exactly opposite the centre, as 180 in [-45, 45],
    // goes to the upper end.
    const Case Cases[] = {
        {0, -45, 45, 0},   {60, -45, 45, 45},   {-60, -45, 45, -45}, {180, -45, 45, 45},
        // An arc across 180.
        {170, 150, -150, 170}, {-160, 150, -150, -160}, {100, 150, -150, 150}, {-100, 150, -150, -150},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.Angle << " in [" << C.Min << ", " << C.Max << "]");
        EXPECT_NEAR(FMath::UnwindDegrees(FMath::ClampAngle(C.Angle, C.Min, C.Max) - C.Expected), 0.0f, 1e-3f);
    }
}

TEST(MathUtility, ConversionsAndDomainsNeverGoUndefined)
{
    EXPECT_EQ(FMath::RoundToInt(2.5f), 3);
    // Halves round towards positive infinity: floor(-2.5 + 0.5) is -2.
    EXPECT_EQ(FMath::RoundToInt(-2.5f), -2);
    EXPECT_EQ(FMath::FloorToInt(-0.5f), -1);
    EXPECT_EQ(FMath::CeilToInt(0.2f), 1);
    EXPECT_EQ(FMath::TruncToInt(-1.9f), -1);
    // Out-of-range or NaN inputs saturate instead of overflowing the int.
    EXPECT_EQ(FMath::TruncToInt(1e20f), std::numeric_limits<int32>::max());
    EXPECT_EQ(FMath::FloorToInt(-1e20f), std::numeric_limits<int32>::min());
    EXPECT_EQ(FMath::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(FMath::Fmod(5.0f, 0.0f), 0.0f);
    EXPECT_NEAR(FMath::Fmod(-7.5f, 2.0f), -1.5f, 1e-6f);
    // Rounding noise just past +-1 must not make NaN.
    EXPECT_NEAR(FMath::Asin(1.0000001f), HALF_PI, 1e-6f);
    EXPECT_NEAR(FMath::Acos(-1.0000001f), PI, 1e-6f);
}

TEST(MathUtility, ClampMinMaxAndInterpolation)
{
    EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
    EXPECT_EQ(FMath::Clamp(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(FMath::Clamp(0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(FMath::Max3(1, 7, 3), 7);
    EXPECT_EQ(FMath::Min3(4, 2, 9), 2);
    EXPECT_EQ(FMath::Abs(-3.5f), 3.5f);
    EXPECT_EQ(FMath::Sign(-2.0f), -1.0f);
    EXPECT_FLOAT_EQ(FMath::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_TRUE(FMath::IsNearlyEqual(1.0f, 1.0f + 1e-9f));
    EXPECT_FALSE(FMath::IsNearlyEqual(1.0f, 1.001f));
    EXPECT_TRUE(FMath::IsNearlyEqual(1.0f, 1.001f, 0.01f));
    EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 0.1f, 5.0f), 5.0f);
    EXPECT_FLOAT_EQ(FMath::FInterpTo(0.0f, 10.0f, 1.0f, 5.0f), 10.0f);
    // A speed of zero jumps to the target rather than standing still.
    EXPECT_FLOAT_EQ(FMath::FInterpTo(3.0f, 10.0f, 0.1f, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.0f, 10.0f, 0.5f, 4.0f), 2.0f);
    EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(9.0f, 10.0f, 0.5f, 4.0f), 10.0f);
    EXPECT_FLOAT_EQ(FMath::GetRangePct(10.0f, 20.0f, 15.0f), 0.5f);
    // An empty range gives 1 for a value at or above its end, and 0 below it.
    EXPECT_FLOAT_EQ(FMath::GetRangePct(10.0f, 10.0f, 15.0f), 1.0f);
}
