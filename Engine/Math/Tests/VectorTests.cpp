/*
 * Checks FVector, and a handful of FVector2D operations, against hand-worked values, with no state
 * shared between the tests. Results that floats hold exactly are compared with EXPECT_EQ, while
 * those that pass through a root or a trigonometric function mostly get a small margin. The
 * table-driven tests loop over rows and put the input into the trace, so a failure names the row
 * that caused it.
 */
#include "Math/Math.h"
#include "ReferenceMath.h"

#include <gtest/gtest.h>

TEST(Vector, CrossProductFollowsXYZOrder)
{
    // The axes multiply in cyclic order; swapping two operands would flip the sign of the result.
    EXPECT_EQ(FVector::ForwardVector ^ FVector::RightVector, FVector::UpVector);
    EXPECT_EQ(FVector::RightVector ^ FVector::UpVector, FVector::ForwardVector);
    EXPECT_EQ(FVector::UpVector ^ FVector::ForwardVector, FVector::RightVector);
    EXPECT_EQ(FVector(1, 2, 3) | FVector(4, -5, 6), 12.0f);
    // By components: 2 * 6 - 3 * 5 = -3, 3 * 4 - 1 * 6 = 6 and 1 * 5 - 2 * 4 = -3.
    EXPECT_EQ(FVector::CrossProduct(FVector(1, 2, 3), FVector(4, 5, 6)), FVector(-3, 6, -3));
}

TEST(Vector, SizesAndDistances)
{
    // 9 + 16 + 144 = 169 gives length 13, and X and Y alone give 5.
    const FVector V(3, 4, 12);
    EXPECT_FLOAT_EQ(V.Size(), 13.0f);
    EXPECT_FLOAT_EQ(V.SizeSquared(), 169.0f);
    EXPECT_FLOAT_EQ(V.Size2D(), 5.0f);
    EXPECT_FLOAT_EQ(V.SizeSquared2D(), 25.0f);
    // These points differ by (3, 4, 12), so the same lengths apply again.
    EXPECT_FLOAT_EQ(FVector::Dist(FVector(1, 1, 1), FVector(4, 5, 13)), 13.0f);
    EXPECT_FLOAT_EQ(FVector::Distance(FVector(1, 1, 1), FVector(4, 5, 13)), 13.0f);
    EXPECT_FLOAT_EQ(FVector::DistSquared(FVector(1, 1, 1), FVector(4, 5, 13)), 169.0f);
    // The heights differ by 107, which must not count.
    EXPECT_FLOAT_EQ(FVector::Dist2D(FVector(1, 1, 100), FVector(4, 5, -7)), 5.0f);
    EXPECT_EQ(FVector(1, -5, 3).ComponentMin(FVector(2, -6, 3)), FVector(1, -6, 3));
    EXPECT_EQ(FVector(1, -5, 3).ComponentMax(FVector(2, -6, 3)), FVector(2, -5, 3));
    // -5 wins by magnitude, although 3 is the largest signed component.
    EXPECT_EQ(FVector(1, -5, 3).GetAbsMax(), 5.0f);
}

TEST(Vector, SafeNormalsOfShortAndLongVectors)
{
    struct Case
    {
        // A zero Normal marks an input without a direction; the loop also derives from it what
        // Normalize must return.
        FVector In, Normal, Normal2D;
    };
    const Case Cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        // Squared length under the tolerance (1e-8) has no direction.
        {{1e-5f, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{3, 0, 4}, {0.6f, 0, 0.8f}, {1, 0, 0}},
        {{0, 0, 7}, {0, 0, 1}, {0, 0, 0}},
        {{-2, 2, 1}, {-2.0f / 3, 2.0f / 3, 1.0f / 3}, {-0.70710678f, 0.70710678f, 0}},
        {{1e-3f, 0, 0}, {1, 0, 0}, {1, 0, 0}},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.In);
        EXPECT_VEC_NEAR(C.In.GetSafeNormal(), C.Normal, 1e-6f);
        EXPECT_VEC_NEAR(C.In.GetSafeNormal2D(), C.Normal2D, 1e-6f);
        // Normalize changes its object, so it runs on a copy; where it refuses, the copy must
        // still hold the input.
        FVector Copy = C.In;
        EXPECT_EQ(Copy.Normalize(), !C.Normal.IsZero());
        EXPECT_VEC_NEAR(Copy, C.Normal.IsZero() ? C.In : C.Normal, 1e-6f);
    }
    // A caller's looser tolerance applies to the squared length; only a squared length below
    // it has no direction (at it, Normalize still refuses).
    EXPECT_TRUE(FVector(0.009f, 0, 0).GetSafeNormal(1e-4f).IsZero());
    // 0.011 squared is 1.21e-4, just over the tolerance, whereas 0.009 squared is 8.1e-5.
    EXPECT_VEC_NEAR(FVector(0.011f, 0, 0).GetSafeNormal(1e-4f), FVector(1, 0, 0), 1e-6f);
    // 0.5 squared is exactly 0.25 in binary, so this check and the next two land on the boundary
    // itself.
    EXPECT_EQ(FVector(0.5f, 0, 0).GetSafeNormal(0.25f), FVector(1, 0, 0));
    EXPECT_EQ(FVector(0.5f, 0, 0).GetSafeNormal2D(0.25f), FVector(1, 0, 0));
    FVector AtTolerance(0.5f, 0, 0);
    EXPECT_FALSE(AtTolerance.Normalize(0.25f));
}

TEST(Vector, RotationPointsForwardAlongTheVector)
{
    struct Case
    {
        FVector Dir;
        float Pitch, Yaw;
    };
    // Vertical rows expect yaw 0 because atan2(0, 0) is 0. In the last row the horizontal length
    // equals Z, hence pitch 45.
    const Case Cases[] = {
        {{1, 0, 0}, 0, 0},       {{0, 1, 0}, 0, 90},      {{0, -1, 0}, 0, -90},     {{-1, 0, 0}, 0, 180},
        // Heading straight back with a negative-zero Y is still 180, not -180.
        {{-1, -0.0f, 0}, 0, 180}, {{0, 0, 1}, 90, 0},     {{0, 0, -5}, -90, 0},     {{1, 0, 1}, 45, 0},
        {{-3, -3, 0}, 0, -135},  {{1, 1, 1.41421356f}, 45, 45},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.Dir);
        const FRotator R = C.Dir.Rotation();
        EXPECT_NEAR(R.Pitch, C.Pitch, 1e-4f);
        EXPECT_NEAR(R.Yaw, C.Yaw, 1e-4f);
        EXPECT_EQ(R.Roll, 0.0f);
        EXPECT_EQ(C.Dir.ToOrientationRotator(), R);
        if (!C.Dir.IsZero())
        {
            // Round trip: the angles must lead back to the direction, with the length lost.
            EXPECT_VEC_NEAR(R.Vector(), C.Dir.GetSafeNormal(), 1e-5f);
            EXPECT_VEC_NEAR(C.Dir.ToOrientationQuat().GetForwardVector(), C.Dir.GetSafeNormal(), 1e-5f);
        }
    }
}

TEST(Vector, RotateAngleAxisTurnsLikeTheMatchingRotator)
{
    const FVector P(2, -1, 3);
    EXPECT_VEC_NEAR(P.RotateAngleAxis(90, FVector::UpVector), FRotator(0, 90, 0).RotateVector(P), 1e-5f);
    // Positive pitch lifts X towards Z, but a positive angle about Y turns X towards -Z, so the
    // sign is reversed; roll about X is reversed likewise.
    EXPECT_VEC_NEAR(P.RotateAngleAxis(-30, FVector::RightVector), FRotator(30, 0, 0).RotateVector(P), 1e-5f);
    EXPECT_VEC_NEAR(P.RotateAngleAxis(-45, FVector::ForwardVector), FRotator(0, 0, 45).RotateVector(P), 1e-5f);
}

TEST(Vector, ClampedToMaxSize)
{
    // Length 50 is scaled by 10 / 50, giving (6, 8, 0). The next vector is short enough to come
    // back untouched, so it can be compared exactly.
    EXPECT_VEC_NEAR(FVector(30, 40, 0).GetClampedToMaxSize(10), FVector(6, 8, 0), 1e-5f);
    EXPECT_EQ(FVector(3, 4, 0).GetClampedToMaxSize(10), FVector(3, 4, 0));
    EXPECT_EQ(FVector(3, 4, 0).GetClampedToMaxSize(0), FVector::ZeroVector);
}

TEST(Vector, ComparisonsAndTwoDimensionalForms)
{
    EXPECT_TRUE(FVector(1, 2, 3).Equals(FVector(1.00005f, 2, 3)));
    EXPECT_FALSE(FVector(1, 2, 3).Equals(FVector(1.001f, 2, 3)));
    EXPECT_TRUE(FVector(1e-5f, -1e-5f, 0).IsNearlyZero());
    EXPECT_FALSE(FVector(1e-5f, -1e-5f, 0).IsZero());
    EXPECT_EQ(FVector(FVector2D(1, 2), 3), FVector(1, 2, 3));
    EXPECT_EQ(FVector2D(FVector(1, 2, 3)), FVector2D(1, 2));
    EXPECT_FLOAT_EQ(FVector2D(3, 4).Size(), 5.0f);
    EXPECT_EQ(FVector2D(1, 0) ^ FVector2D(0, 1), 1.0f);
    // The squared length is 1e-10, too short to have a direction.
    EXPECT_TRUE(FVector2D(1e-5f, 0).GetSafeNormal().IsZero());
    EXPECT_TRUE(FVector2D(3, 4).GetSafeNormal().Equals(FVector2D(0.6f, 0.8f)));
}
