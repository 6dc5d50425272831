#include "Physics/Backend/RigidBodyScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Phys;

namespace
{
constexpr float Dt = 1.f / 90.f;
Pose At(float X, float Y, float Z) { return {{X, Y, Z}, {}}; }
Shape Box(float X, float Y, float Z) { return {{Primitive::MakeBox({X, Y, Z})}}; }

void StepFor(RigidBodyScene& Scene, int Steps)
{
    for (int i = 0; i < Steps; ++i)
    {
        Scene.Step(Dt);
    }
}
} // namespace

TEST(RigidBodyScene, FreeFallFollowsGravityInCentimetres)
{
    RigidBodyScene Scene;
    const BodyId Body = Scene.Add(Box(5, 5, 5), At(0, 0, 1000), true, 1);
    StepFor(Scene, 90);
    // Semi-implicit Euler: after n steps the drop is g dt^2 n (n + 1) / 2.
    const float Drop = 980.f * Dt * Dt * 90.f * 91.f / 2.f;
    EXPECT_NEAR(Scene.GetPose(Body).P.Z, 1000.f - Drop, 0.5f);
    EXPECT_NEAR(Scene.GetLinearVelocity(Body).Z, -980.f, 1.f);
    EXPECT_NEAR(Scene.GetPose(Body).P.X, 0.f, 1e-3f);
}

TEST(RigidBodyScene, BodyComesToRestOnAPlacedFloorAndSleeps)
{
    RigidBodyScene Scene;
    Scene.Add(Box(500, 500, 10), At(0, 0, -10), false, 1); // top at Z 0
    const BodyId Crate = Scene.Add(Box(10, 10, 10), At(0, 0, 100), true, 2);
    StepFor(Scene, 90 * 5);
    const Pose Rest = Scene.GetPose(Crate);
    EXPECT_NEAR(Rest.P.Z, 10.f, 0.6f);
    EXPECT_NEAR(Rest.P.X, 0.f, 0.5f);
    EXPECT_NEAR(Scene.GetLinearVelocity(Crate).Z, 0.f, 1.f);
    EXPECT_FALSE(Scene.IsAwake(Crate));
    std::vector<BodyId> Moved;
    Scene.GetMovedBodies(Moved);
    EXPECT_TRUE(Moved.empty());
}

TEST(RigidBodyScene, PairFilterDecidesWhichBodiesCollide)
{
    RigidBodyScene Scene;
    Scene.SetPairFilter([](uint64_t A, uint64_t B) { return A != 3 && B != 3; }); // key 3 collides with nothing
    Scene.Add(Box(500, 500, 10), At(0, 0, -10), false, 1);
    const BodyId Solid = Scene.Add(Box(10, 10, 10), At(0, 0, 100), true, 2);
    const BodyId Ghost = Scene.Add(Box(10, 10, 10), At(100, 0, 100), true, 3);
    StepFor(Scene, 90 * 2);
    EXPECT_NEAR(Scene.GetPose(Solid).P.Z, 10.f, 0.6f);
    EXPECT_LT(Scene.GetPose(Ghost).P.Z, -1000.f);

    // Once the filter lets the ghost collide, a fresh ghost lands as well.
    Scene.SetPairFilter([](uint64_t, uint64_t) { return true; });
    Scene.SetPose(Ghost, At(100, 0, 100), true);
    Scene.SetSimulate(Ghost, false);
    Scene.SetSimulate(Ghost, true);
    Scene.RefreshPairs(Ghost);
    StepFor(Scene, 90 * 2);
    EXPECT_NEAR(Scene.GetPose(Ghost).P.Z, 10.f, 0.6f);
}

TEST(RigidBodyScene, SwitchingSimulationOffFreezesAndOnRestartsAtRest)
{
    RigidBodyScene Scene;
    const BodyId Body = Scene.Add(Box(5, 5, 5), At(0, 0, 1000), true, 1);
    StepFor(Scene, 45);
    const Pose Frozen = Scene.GetPose(Body);
    Scene.SetSimulate(Body, false);
    EXPECT_FALSE(Scene.IsSimulating(Body));
    StepFor(Scene, 45);
    EXPECT_EQ(Scene.GetPose(Body).P.Z, Frozen.P.Z);

    Scene.SetSimulate(Body, true);
    EXPECT_EQ(Scene.GetLinearVelocity(Body).Z, 0.f);
    Scene.Step(Dt);
    EXPECT_NEAR(Scene.GetPose(Body).P.Z, Frozen.P.Z - 980.f * Dt * Dt, 1e-2f);
}

TEST(RigidBodyScene, ABodyFrozenUnderAStackHoldsItAndWakesItWhenLowered)
{
    // Resting bodies and placed ones are left alone by the step; one that stops
    // simulating under a stack must still carry it, and wake it once moved.
    RigidBodyScene Scene;
    Scene.Add(Box(500, 500, 10), At(0, 0, -10), false, 1);
    for (int i = 0; i < 50; ++i)
    {
        Scene.Add(Box(2, 2, 2), At(100.f + 5.f * float(i % 10), 100.f + 5.f * float(i / 10), 2.f), false, uint64_t(10 + i));
    }
    const BodyId Crate = Scene.Add(Box(10, 10, 10), At(0, 0, 31), true, 3);
    const BodyId Base = Scene.Add(Box(10, 10, 10), At(0, 0, 10), true, 2);
    StepFor(Scene, 90 * 4);
    ASSERT_FALSE(Scene.IsAwake(Crate));
    ASSERT_NEAR(Scene.GetPose(Crate).P.Z, 30.f, 0.6f);

    Scene.SetSimulate(Base, false);
    Scene.SetLinearVelocity(Crate, {0, 0, -1}); // awake: its contact with the base is solved again
    StepFor(Scene, 90);
    EXPECT_NEAR(Scene.GetPose(Crate).P.Z, 30.f, 0.6f);

    // Lowered into the floor (placed bodies pass through each other), the base leaves
    // the crate to fall onto the floor.
    for (int i = 1; i <= 25; ++i)
    {
        Scene.SetPose(Base, At(0, 0, 10.f - float(i)), false);
        Scene.Step(Dt);
    }
    StepFor(Scene, 90 * 2);
    EXPECT_NEAR(Scene.GetPose(Crate).P.Z, 10.f, 0.6f);
}

TEST(RigidBodyScene, OffCentreShapeKeepsTheOwnerPoseAndTipsOverAnEdge)
{
    // The mass sits 40 cm out along X: placed on a narrow pillar it falls
    // off to +X, while the pose read back is the owner's, not the centre's.
    Shape Hammer;
    Hammer.Primitives.push_back(Primitive::MakeBox({2, 2, 2}, At(0, 0, 0)));
    Hammer.Primitives.push_back(Primitive::MakeBox({10, 10, 10}, At(40, 0, 0)));
    RigidBodyScene Scene;
    Scene.Add(Box(5, 5, 50), At(0, 0, 0), false, 1); // pillar top at Z 50
    const BodyId Body = Scene.Add(Hammer, At(0, 0, 52), true, 2);
    EXPECT_NEAR(Scene.GetPose(Body).P.X, 0.f, 1e-4f);
    EXPECT_NEAR(Scene.GetPose(Body).P.Z, 52.f, 1e-4f);
    StepFor(Scene, 90 * 2);
    EXPECT_LT(Scene.GetPose(Body).P.Z, 0.f);
}

TEST(RigidBodyScene, SameInputsGiveBitIdenticalResults)
{
    auto Simulate = [] {
        RigidBodyScene Scene;
        Scene.Add(Box(500, 500, 10), At(0, 0, -10), false, 1);
        std::vector<BodyId> Bodies;
        for (int i = 0; i < 6; ++i)
        {
            Bodies.push_back(Scene.Add(Box(10, 10, 10), At(float(i) * 3.f, float(i % 2), 30.f + 25.f * float(i)), true, uint64_t(i + 2)));
        }
        StepFor(Scene, 180);
        std::vector<float> Out;
        for (BodyId B : Bodies)
        {
            const Pose P = Scene.GetPose(B);
            Out.insert(Out.end(), {P.P.X, P.P.Y, P.P.Z, P.Q.X, P.Q.Y, P.Q.Z, P.Q.W});
        }
        return Out;
    };
    EXPECT_EQ(Simulate(), Simulate());
}

TEST(RigidBodyScene, KinematicMoveWithoutTeleportPushesTeleportDoesNot)
{
    auto PushedBy = [](bool bTeleport) {
        RigidBodyScene Scene;
        Scene.SetGravityZ(0.f);
        const BodyId Paddle = Scene.Add(Box(5, 50, 50), At(-30, 0, 0), false, 1);
        const BodyId Ball = Scene.Add(Box(10, 10, 10), At(0, 0, 0), true, 2);
        for (int i = 1; i <= 10; ++i)
        {
            Scene.SetPose(Paddle, At(-30.f + 2.f * float(i), 0, 0), bTeleport);
            Scene.Step(Dt);
        }
        return Scene.GetLinearVelocity(Ball).X;
    };
    // The paddle travels 180 cm/s; teleported, it only pushes the ball out of
    // its way and gives it far less.
    EXPECT_NEAR(PushedBy(false), 180.f, 25.f);
    EXPECT_LT(PushedBy(true), 0.5f * PushedBy(false));
}

TEST(RigidBodyScene, APlacedBodyMadeAgainInAFreedSlotPushesAsTheOneItReplaces)
{
    // Each step the paddle is moved, removed and made again where it stood, then moved on:
    // the new one takes the freed id, and its move pushes as a plain move does.
    RigidBodyScene Scene;
    Scene.SetGravityZ(0.f);
    BodyId Paddle = Scene.Add(Box(5, 50, 50), At(-30, 0, 0), false, 1);
    const BodyId Ball = Scene.Add(Box(10, 10, 10), At(0, 0, 0), true, 2);
    for (int i = 1; i <= 10; ++i)
    {
        const float X = -30.f + 2.f * float(i);
        Scene.SetPose(Paddle, At(X - 1.f, 0, 0), false);
        Scene.Remove(Paddle);
        const BodyId Again = Scene.Add(Box(5, 50, 50), At(X - 2.f, 0, 0), false, 1);
        ASSERT_EQ(Again, Paddle) << "the freed id is handed out again";
        Scene.SetPose(Paddle, At(X, 0, 0), false);
        Scene.Step(Dt);
    }
    EXPECT_NEAR(Scene.GetLinearVelocity(Ball).X, 180.f, 25.f);
}

TEST(RigidBodyScene, PairFilterSeesEveryUserValueWhole)
{
    // User values are object addresses: any bit pattern must come back unchanged, also a
    // low half with its top bit set.
    const uint64_t Values[] = {1, 0x00005555cefb49f0ull, 0x0000555580000000ull, 0xffffffff00000001ull,
        0x7fffffffffffffffull, 0xfffffffffffffffeull};
    for (const uint64_t Value : Values)
    {
        RigidBodyScene Scene;
        std::vector<uint64_t> Seen;
        Scene.SetPairFilter([&Seen](uint64_t A, uint64_t B) {
            Seen.push_back(A);
            Seen.push_back(B);
            return true;
        });
        Scene.Add(Box(500, 500, 10), At(0, 0, -10), false, 7);
        Scene.Add(Box(10, 10, 10), At(0, 0, 5), true, Value);
        StepFor(Scene, 2);
        ASSERT_FALSE(Seen.empty()) << std::hex << Value;
        for (const uint64_t User : Seen)
        {
            EXPECT_TRUE(User == 7 || User == Value) << std::hex << "saw " << User << " for " << Value;
        }
    }
}
