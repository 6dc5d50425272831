#include "Physics/MinimumAreaRectangle.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct FRect
{
    FVector Center;
    FQuat Rotation;
    float X = -1.f, Y = -1.f;
};

FRect Fit(const std::vector<FVector>& Points, const FVector& Normal = FVector::UpVector)
{
    FRect R;
    FMinimumAreaRectangle::Calculate(Points.data(), int32(Points.size()), Normal, R.Center, R.Rotation, R.X, R.Y);
    return R;
}

// Corners of a W x H rectangle centred on C, turned by Yaw, plus points inside.
std::vector<FVector> Corners(float W, float H, float Yaw = 0.f, FVector C = FVector::ZeroVector)
{
    const FQuat Q(FVector::UpVector, FMath::DegreesToRadians(Yaw));
    std::vector<FVector> Out;
    for (const FVector Local : {FVector(-W / 2, -H / 2, 0), FVector(W / 2, -H / 2, 0), FVector(W / 2, H / 2, 0),
             FVector(-W / 2, H / 2, 0), FVector(W / 5, H / 7, 0), FVector(0, 0, 0)})
    {
        Out.push_back(C + Q.RotateVector(Local));
    }
    return Out;
}
} // namespace

TEST(MinimumAreaRectangle, RecoversSidesTurnAndCentreOfRectangles)
{
    struct Case
    {
        const char* Name;
        float W, H, Yaw;
        FVector Centre;
        float ExpectX, ExpectY, ExpectYaw;
    };
    const Case Cases[] = {
        {"play area 300 x 250", 300, 250, 0, FVector(0, 0, 0), 300, 250, 0},
        {"just off the default square", 100.005f, 100.f, 0, FVector(0, 0, 0), 100.005f, 100.f, 0},
        {"off centre", 200, 120, 0, FVector(40, -70, 3), 200, 120, 0},
        {"turned 30 degrees", 200, 100, 30, FVector(10, 20, 0), 200, 100, 30},
        // Turned by 120 degrees it is also a 100 x 200 rectangle turned by 30,
        // the smaller turn.
        {"turned 120 degrees", 200, 100, 120, FVector(0, 0, 0), 100, 200, 30},
    };
    for (const Case& C : Cases)
    {
        const FRect R = Fit(Corners(C.W, C.H, C.Yaw, C.Centre));
        EXPECT_NEAR(R.X, C.ExpectX, 1e-3f) << C.Name;
        EXPECT_NEAR(R.Y, C.ExpectY, 1e-3f) << C.Name;
        EXPECT_NEAR(R.Rotation.Rotator().Yaw, C.ExpectYaw, 1e-3f) << C.Name;
        EXPECT_TRUE(R.Center.Equals(C.Centre, 1e-3f)) << C.Name;
    }
}

TEST(MinimumAreaRectangle, FitsAHullThatIsNoRectangle)
{
    // A flat triangle (base 300, height 50) turned by 40 degrees: the best
    // rectangle lies along its base, not along the world axes.
    const FQuat Turn(FVector::UpVector, FMath::DegreesToRadians(40.f));
    const FRect R = Fit({Turn.RotateVector(FVector(0, 0, 0)), Turn.RotateVector(FVector(300, 0, 0)),
        Turn.RotateVector(FVector(150, 50, 0)), Turn.RotateVector(FVector(150, 10, 0))});
    EXPECT_NEAR(R.X, 300.f, 1e-2f);
    EXPECT_NEAR(R.Y, 50.f, 1e-2f);
    EXPECT_NEAR(R.Rotation.Rotator().Yaw, 40.f, 1e-3f);
}

TEST(MinimumAreaRectangle, DegenerateInputsGiveFlatOrEmptyRectangles)
{
    const FRect None = Fit({});
    EXPECT_EQ(None.X, 0.f);
    EXPECT_EQ(None.Y, 0.f);
    EXPECT_TRUE(None.Center.IsZero());

    const FRect One = Fit({FVector(5, 6, 7)});
    EXPECT_EQ(One.X, 0.f);
    EXPECT_EQ(One.Y, 0.f);
    EXPECT_TRUE(One.Center.Equals(FVector(5, 6, 7), 1e-4f));

    const FRect Line = Fit({FVector(0, 0, 0), FVector(30, 40, 0), FVector(15, 20, 0)});
    EXPECT_NEAR(Line.X, 50.f, 1e-3f);
    EXPECT_NEAR(Line.Y, 0.f, 1e-3f);

    // Heights are ignored for the sides; the centre sits at their mean.
    const FRect Tilted = Fit({FVector(0, 0, 10), FVector(100, 0, 30), FVector(100, 50, 10), FVector(0, 50, 30)});
    EXPECT_NEAR(Tilted.X, 100.f, 1e-3f);
    EXPECT_NEAR(Tilted.Y, 50.f, 1e-3f);
    EXPECT_TRUE(Tilted.Center.Equals(FVector(50, 25, 20), 1e-3f));
}
