/*
 * Pins down the engine's quaternion conventions: axis-angle sense, product order, frame axes,
 * equality, normalization and interpolation. Expected values come from rotators, from hand-worked
 * cases and from the double-precision matrices of RefMath, so a convention shared by FQuat and
 * FRotator still gets an outside check. The tests share no state; each builds its own quaternions
 * and compares mostly by effect on vectors, since a rotation has two quaternions, Q and -Q.
 */
#include "Math/Math.h"
#include "ReferenceMath.h"

#include <gtest/gtest.h>

using namespace RefMath;

TEST(Quat, AxisAngleTurnsByTheRightHandRuleAndMatchesRotators)
{
    struct Case
    {
        FVector Axis;
        float AngleDeg;
        FRotator Same;
    };
    // About Z a positive angle is a positive yaw; about Y or X it is a negative pitch or roll.
    const Case Cases[] = {
        {{0, 0, 1}, 90, {0, 90, 0}},  {{0, 0, 1}, -30, {0, -30, 0}}, {{0, 1, 0}, 30, {-30, 0, 0}},
        {{1, 0, 0}, 45, {0, 0, -45}}, {{0, 0, 1}, 180, {0, 180, 0}},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.Axis << " by " << C.AngleDeg);
        const FQuat Q(C.Axis, FMath::DegreesToRadians(C.AngleDeg));
        EXPECT_TRUE(Q.Equals(C.Same.Quaternion(), 1e-6f)) << Q << " vs " << C.Same.Quaternion();
        EXPECT_VEC_NEAR(Q.RotateVector(FVector(1, 2, 3)), C.Same.RotateVector(FVector(1, 2, 3)), 1e-5f);
        EXPECT_NEAR(FMath::RadiansToDegrees(Q.GetAngle()), FMath::Abs(C.AngleDeg), 1e-3f);
        // The angle reads back non-negative, so the axis carries the sign: -30 degrees about +Z
        // returns as 30 about -Z.
        EXPECT_VEC_NEAR(Q.GetRotationAxis(), C.AngleDeg < 0 ? -C.Axis : C.Axis, 1e-5f);
    }
    EXPECT_VEC_NEAR(FQuat(FVector::UpVector, HALF_PI) * FVector::ForwardVector, FVector::RightVector, 1e-6f);
}

TEST(Quat, ProductAppliesTheRightOperandFirst)
{
    const FRotator A(12, -40, 70), B(-33, 120, 5);
    const FQuat AB = A.Quaternion() * B.Quaternion();
    const FVector P(4, -2, 9);
    EXPECT_VEC_NEAR(AB.RotateVector(P), A.RotateVector(B.RotateVector(P)), 1e-4f);
    // The line above uses engine code on both sides; this one ties the order to the matrices,
    // where the right factor also acts first.
    EXPECT_VEC_NEAR(AB.RotateVector(P), ToFVector((RotationMatrix(A) * RotationMatrix(B)) * ToV3(P)), 1e-4f);
    EXPECT_VEC_NEAR(AB.UnrotateVector(AB.RotateVector(P)), P, 1e-4f);
    EXPECT_TRUE((AB * AB.Inverse()).IsIdentity(1e-6f));
    FQuat C = A.Quaternion();
    C *= B.Quaternion();
    EXPECT_EQ(C, AB);
}

TEST(Quat, AxesOfARotatedFrame)
{
    const FRotator R(30, 60, 45);
    const M3 M = RotationMatrix(R);
    const FQuat Q(R);
    EXPECT_VEC_NEAR(Q.GetForwardVector(), ToFVector(M.Column(0)), 1e-5f);
    EXPECT_VEC_NEAR(Q.GetRightVector(), ToFVector(M.Column(1)), 1e-5f);
    EXPECT_VEC_NEAR(Q.GetUpVector(), ToFVector(M.Column(2)), 1e-5f);
    EXPECT_ROT_NEAR(FRotator(Q), R, 1e-3f);
}

TEST(Quat, EqualsTreatsTheNegatedQuaternionAsTheSameRotation)
{
    const FQuat Q = FRotator(10, 20, 30).Quaternion();
    EXPECT_TRUE(Q.Equals(Q * -1.0f));
    // One degree of roll moves the components by less than 0.009, so the default tolerance has to
    // be tighter than that.
    EXPECT_FALSE(Q.Equals(FRotator(10, 20, 31).Quaternion()));
    EXPECT_TRUE(FQuat::Identity.IsIdentity());
    EXPECT_TRUE(FQuat().IsIdentity());
}

TEST(Quat, NormalizeRescalesAndFallsBackToIdentity)
{
    // Length is sqrt(8); dividing gives Z = W = 0.7071, the sine and cosine of 45, half of the 90
    // degree yaw.
    FQuat Q(0, 0, 2, 2);
    Q.Normalize();
    EXPECT_NEAR(Q.Size(), 1.0f, 1e-6f);
    EXPECT_TRUE(Q.Equals(FRotator(0, 90, 0).Quaternion(), 1e-6f));
    FQuat Zero(0, 0, 0, 0);
    Zero.Normalize();
    EXPECT_EQ(Zero, FQuat::Identity);
    // A scaled quaternion still converts to the rotation it stands for.
    EXPECT_ROT_NEAR((FRotator(10, 20, 30).Quaternion() * 3.0f).Rotator(), FRotator(10, 20, 30), 1e-3f);
}

TEST(Quat, FindBetweenTurnsOneDirectionOntoAnother)
{
    struct Case
    {
        FVector A, B;
    };
    // Opposite directions have a zero cross product and no unique axis, so only where A lands is
    // checked. Lengths differ in the last two rows because FindBetween must ignore them.
    const Case Cases[] = {
        {{1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {-1, 0, 0}}, {{0, 0, 1}, {0, 0, -1}},
        {{1, 2, 3}, {-3, 1, 0.5f}}, {{0, 3, 0}, {0, -7, 0}},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.A << " -> " << C.B);
        const FQuat Q = FQuat::FindBetween(C.A, C.B);
        EXPECT_NEAR(Q.Size(), 1.0f, 1e-5f);
        EXPECT_VEC_NEAR(Q.RotateVector(C.A.GetSafeNormal()), C.B.GetSafeNormal(), 1e-5f);
        EXPECT_VEC_NEAR(FQuat::FindBetweenNormals(C.A.GetSafeNormal(), C.B.GetSafeNormal()).RotateVector(C.A.GetSafeNormal()),
                        C.B.GetSafeNormal(), 1e-5f);
    }
}

TEST(Quat, SlerpRunsTheShortArcAtConstantSpeed)
{
    const FQuat A = FRotator(0, 10, 0).Quaternion();
    const FQuat B = FRotator(0, 100, 0).Quaternion();
    EXPECT_TRUE(FQuat::Slerp(A, B, 0.0f).Equals(A, 1e-6f));
    EXPECT_TRUE(FQuat::Slerp(A, B, 1.0f).Equals(B, 1e-6f));
    // A third of the 90 degree arc from 10 is 40. A normalized linear blend would give about 39.3,
    // outside the tolerance.
    EXPECT_NEAR(FQuat::Slerp(A, B, 1.0f / 3).Rotator().Yaw, 40.0f, 1e-3f);
    // The negated end is the same rotation; the path must not go the long way round.
    EXPECT_NEAR(FQuat::Slerp(A, B * -1.0f, 0.5f).Rotator().Yaw, 55.0f, 1e-3f);
    // The full turn between the rotations, not the 45 degrees between the quaternions as 4D
    // vectors.
    EXPECT_NEAR(FMath::RadiansToDegrees(A.AngularDistance(B)), 90.0f, 1e-2f);
}
