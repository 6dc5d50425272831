/*
 * Builds navigation meshes from boxes turned into triangles and checks which points project onto
 * them. Two tests share the floor-and-ledge level and vary the point, the search extent and the
 * build bounds; a tilted slab covers the slope limit. Box sizes are half extents in centimetres.
 */
#include "Physics/Backend/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Phys;

namespace
{
Pose At(float X, float Y, float Z) { return {{X, Y, Z}, {}}; }
Shape Box(float X, float Y, float Z) { return {{Primitive::MakeBox({X, Y, Z})}}; }

// A 10 m square floor with its top at Z 0, and a 4 m ledge 150 cm lower.
TriangleSoup Level()
{
    TriangleSoup Soup;
    // A half height of 10 at Z -10 puts the floor's top at 0, and the ledge's at -160 + 10 = -150.
    // The ledge starts at X 700, 200 cm past the floor's edge.
    Soup.AppendShape(Box(500, 500, 10), At(0, 0, -10));
    Soup.AppendShape(Box(200, 200, 10), At(900, 0, -160));
    return Soup;
}

const Bounds Everything{{-600, -600, -300}, {1200, 600, 300}};
} // namespace

TEST(NavMesh, ProjectsOntoTheWalkableTopWithinTheExtent)
{
    NavMesh Nav;
    ASSERT_TRUE(Nav.Build(Level(), Everything));
    EXPECT_GT(Nav.NumPolygons(), 0);

    struct Case
    {
        const char* Name;
        Vec3 Point, Extent;
        bool bFound;
        Vec3 Expected;
    };
    const Case Cases[] = {
        {"above the floor", {100, -50, 80}, {100, 100, 100}, true, {100, -50, 0}},
        {"too high for the extent", {100, -50, 250}, {100, 100, 100}, false, {}},
        {"below the floor", {0, 0, -60}, {50, 50, 100}, true, {0, 0, 0}},
        // The agent radius (34 cm, two cells) keeps the mesh inside the edge.
        {"beyond the edge, pulled in", {495, 0, 5}, {100, 100, 100}, true, {450, 0, 0}},
        {"on the lower ledge", {900, 0, -100}, {100, 100, 100}, true, {900, 0, -150}},
        {"over the gap", {600, 0, 0}, {20, 20, 500}, false, {}},
    };
    for (const Case& C : Cases)
    {
        Vec3 Out;
        ASSERT_EQ(Nav.ProjectPoint(C.Point, C.Extent, Out), C.bFound) << C.Name;
        if (C.bFound)
        {
            // Recast voxelises at 19 x 10 cm; positions are good to a cell.
            EXPECT_NEAR(Out.X, C.Expected.X, 19.f) << C.Name;
            EXPECT_NEAR(Out.Y, C.Expected.Y, 19.f) << C.Name;
            EXPECT_NEAR(Out.Z, C.Expected.Z, 10.f) << C.Name;
        }
    }
}

TEST(NavMesh, OnlyGeometryInsideTheBoundsCounts)
{
    NavMesh Nav;
    // The bounds begin at X 600, past the floor's edge at 500, so only the ledge goes into the
    // mesh.
    ASSERT_TRUE(Nav.Build(Level(), {{600, -300, -300}, {1200, 300, 0}}));
    Vec3 Out;
    EXPECT_TRUE(Nav.ProjectPoint({900, 0, -150}, {50, 50, 50}, Out));
    EXPECT_FALSE(Nav.ProjectPoint({0, 0, 0}, {50, 50, 50}, Out));

    NavMesh Empty;
    EXPECT_FALSE(Empty.Build(Level(), {{3000, 3000, 0}, {4000, 4000, 100}}));
    EXPECT_FALSE(Empty.IsValid());
    EXPECT_FALSE(Empty.ProjectPoint({3500, 3500, 50}, {500, 500, 500}, Out));
}

TEST(NavMesh, SlopesSteeperThanTheAgentLimitAreNotWalkable)
{
    auto Ramp = [](float Degrees) {
        // A quaternion takes half the angle, in radians: 30 degrees gives 30 * pi / 360 = 0.262,
        // which is 15 degrees.
        const float Half = Degrees * std::numbers::pi_v<float> / 360.f;
        TriangleSoup Soup;
        // Tilted about Y: a rotation of Degrees of pitch.
        Soup.AppendShape(Box(300, 300, 5), {{0, 0, 0}, {0, std::sin(Half), 0, std::cos(Half)}});
        return Soup;
    };
    Vec3 Out;
    NavMesh Gentle;
    ASSERT_TRUE(Gentle.Build(Ramp(30.f), {{-400, -400, -400}, {400, 400, 400}}));
    EXPECT_TRUE(Gentle.ProjectPoint({0, 0, 20}, {50, 50, 100}, Out));
    NavMesh Steep;
    // With nothing walkable the build itself fails. The slab's upper end face tilts only 30
    // degrees here, but it is 10 cm wide, too narrow for the agent radius.
    EXPECT_FALSE(Steep.Build(Ramp(60.f), {{-400, -400, -400}, {400, 400, 400}}));
}
