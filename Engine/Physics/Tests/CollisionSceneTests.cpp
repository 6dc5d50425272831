/*
 * Exercises the collision scene directly, without components: shapes are added with a pose and a
 * user key, then examined by pair tests, candidate queries and ray casts. Each test builds its own
 * scene, so ids and hits never carry over from one test to another. Expected values follow from
 * the geometry, with lengths in centimetres and box sizes given as half extents. Pair and ray
 * cases sit in tables whose names are printed when a check fails.
 */
#include "Physics/Backend/CollisionScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Phys;

namespace
{
Pose At(float X, float Y, float Z) { return {{X, Y, Z}, {}}; }

Pose YawedAt(float X, float Y, float Z, float YawDegrees)
{
    // Dividing by 360 converts degrees to radians and halves them in one step, as a quaternion
    // needs: 90 degrees gives sin and cos of 45 degrees, both about 0.707.
    const float Half = YawDegrees * std::numbers::pi_v<float> / 360.f;
    return {{X, Y, Z}, {0.f, 0.f, std::sin(Half), std::cos(Half)}};
}

Shape Box(float X, float Y, float Z) { return {{Primitive::MakeBox({X, Y, Z})}}; }
Shape Sphere(float R) { return {{Primitive::MakeSphere(R)}}; }
// H is the half height with the cap included: radius 22 and H 44 leave a core segment from Z -22
// to 22.
Shape Capsule(float R, float H) { return {{Primitive::MakeCapsule(R, H)}}; }

struct PairCase
{
    const char* Name;
    Shape A;
    Pose PA;
    Shape B;
    Pose PB;
    bool bExpected;
};
} // namespace

TEST(CollisionScene, PairTestsFollowTheTrueShapesNotTheirBounds)
{
    // Two boxes of extent 10 at X 0 and X 25 leave a 5 cm gap; a box turned
    // by 45 degrees reaches 14.1 cm along X, so it crosses that gap.
    const PairCase Cases[] = {
        {"boxes apart", Box(10, 10, 10), At(0, 0, 0), Box(10, 10, 10), At(25, 0, 0), false},
        {"boxes interpenetrating", Box(10, 10, 10), At(0, 0, 0), Box(10, 10, 10), At(19, 0, 0), true},
        {"turned box reaches across the gap", Box(10, 10, 10), At(0, 0, 0), Box(10, 10, 10), YawedAt(23, 0, 0, 45), true},
        {"spheres apart", Sphere(10), At(0, 0, 0), Sphere(10), At(20.5f, 0, 0), false},
        {"spheres interpenetrating", Sphere(10), At(0, 0, 0), Sphere(10), At(19.5f, 0, 0), true},
        // Sphere near a box corner: inside the bounds, outside the corner.
        {"sphere off a box corner", Box(10, 10, 10), At(0, 0, 0), Sphere(5), At(14, 14, 0), false},
        {"sphere on a box face", Box(10, 10, 10), At(0, 0, 0), Sphere(5), At(14, 0, 0), true},
        // A capsule is a sphere-swept segment: its top cap reaches Z 44.
        {"capsule cap reaches a sphere", Capsule(22, 44), At(0, 0, 0), Sphere(5), At(0, 0, 48), true},
        {"capsule cap misses beside", Capsule(22, 44), At(0, 0, 0), Sphere(5), At(22, 0, 40), false},
        {"capsule side touches a box", Capsule(22, 44), At(0, 0, 0), Box(5, 5, 5), At(26, 0, 0), true},
    };
    // Near misses are decided by distance. The box corner (10, 10) lies 5.7 from the sphere centre
    // (14, 14), beyond radius 5. The capsule's segment ends at Z 22: a sphere at Z 48 is 26 away,
    // within 22 + 5 = 27, while one at (22, 0, 40) is 28.4 away. The turned box reaches back to 23
    // - 14.1 = 8.9, inside the other's face at 10.
    for (const PairCase& C : Cases)
    {
        CollisionScene Scene;
        const ObjectId A = Scene.Add(C.A, C.PA, 1);
        const ObjectId B = Scene.Add(C.B, C.PB, 2);
        EXPECT_EQ(Scene.Intersect(A, B), C.bExpected) << C.Name;
        // The answer must not depend on which shape is named first, even when the two are of
        // different kinds.
        EXPECT_EQ(Scene.Intersect(B, A), C.bExpected) << C.Name << " (swapped)";
    }
}

TEST(CollisionScene, CompoundPartsKeepTheirPlaceInTheOwnerFrame)
{
    // Two boxes 100 cm apart on the owner's X; the owner is turned 90 degrees,
    // so its parts lie on world Y.
    Shape Dumbbell;
    Dumbbell.Primitives.push_back(Primitive::MakeBox({5, 5, 5}, At(-50, 0, 0)));
    Dumbbell.Primitives.push_back(Primitive::MakeBox({5, 5, 5}, At(50, 0, 0)));
    CollisionScene Scene;
    // The yaw carries the part at (50, 0, 0) to (0, 50, 0). A part posed in world space instead
    // would hit OnX and miss OnY.
    const ObjectId Owner = Scene.Add(Dumbbell, YawedAt(0, 0, 0, 90), 1);
    const ObjectId OnY = Scene.Add(Sphere(2), At(0, 50, 0), 2);
    const ObjectId Middle = Scene.Add(Sphere(2), At(0, 0, 0), 3);
    const ObjectId OnX = Scene.Add(Sphere(2), At(50, 0, 0), 4);
    EXPECT_TRUE(Scene.Intersect(Owner, OnY));
    // The bounds of the whole compound cover the origin, but its parts span only 45 to 55 on
    // either side, so the small sphere in the middle is free.
    EXPECT_FALSE(Scene.Intersect(Owner, Middle));
    EXPECT_FALSE(Scene.Intersect(Owner, OnX));
}

TEST(CollisionScene, CandidatesFollowMovesRemovalsAndShapeChanges)
{
    CollisionScene Scene;
    const ObjectId Mover = Scene.Add(Box(10, 10, 10), At(0, 0, 0), 7);
    const ObjectId Near = Scene.Add(Box(10, 10, 10), At(15, 0, 0), 8);
    const ObjectId Far = Scene.Add(Box(10, 10, 10), At(500, 0, 0), 9);
    auto Candidates = [&](ObjectId Id) {
        std::vector<ObjectId> Out;
        Scene.QueryCandidates(Id, Out);
        // Sorted by id, so the comparisons don't rely on the order in which the scene gives
        // candidates. Expected lists must be ascending too.
        std::sort(Out.begin(), Out.end());
        return Out;
    };
    // The mover ends at X 10 and Near begins at 5, while Far begins at 490. The object asked about
    // is not its own candidate.
    EXPECT_EQ(Candidates(Mover), std::vector<ObjectId>{Near});

    // The mover now spans X 480 to 500, clear of Near, which ends at 25, and 10 deep into Far.
    Scene.SetPose(Mover, At(490, 0, 0));
    EXPECT_EQ(Candidates(Mover), std::vector<ObjectId>{Far});
    EXPECT_TRUE(Scene.Intersect(Mover, Far));

    // Growing the near box to reach X 500 makes it a candidate too.
    Scene.SetShape(Near, Box(480, 10, 10));
    // Near, centred on X 15, now ends at 495, past the mover's near side at 480.
    EXPECT_EQ(Candidates(Mover), (std::vector<ObjectId>{Near, Far}));

    Scene.Remove(Far);
    EXPECT_FALSE(Scene.IsValid(Far));
    EXPECT_EQ(Candidates(Mover), std::vector<ObjectId>{Near});
    EXPECT_EQ(Scene.Num(), 2);

    // A freed id is reused by the next object, with the new object's key.
    const ObjectId Again = Scene.Add(Sphere(1), At(0, 0, 100), 42);
    // An id kept after its object's removal can therefore come to name a different object.
    EXPECT_EQ(Again, Far);
    EXPECT_EQ(Scene.GetUser(Again), 42u);
    // This sphere starts at Z 99, far above the boxes, which end at 10. Nothing of Far's old place
    // may linger under the reused id.
    EXPECT_TRUE(Candidates(Again).empty());
}

TEST(CollisionScene, RayCastReportsNearestSurfacePointsInOrder)
{
    CollisionScene Scene;
    const ObjectId Floor = Scene.Add(Box(100, 100, 10), At(0, 0, -10), 1); // top at Z 0
    const ObjectId Ball = Scene.Add(Sphere(10), At(0, 0, 50), 2);       // spans Z 40..60
    Scene.Add(Box(5, 5, 5), At(300, 0, 0), 3);                             // off the ray

    std::vector<RayHit> Hits;
    Scene.RayCast({0, 0, 100}, {0, 0, -100}, Hits);
    ASSERT_EQ(Hits.size(), 2u);
    // Ball comes first although Floor was added first: hits are ordered along the ray. Each object
    // gives one hit, where the ray enters, so leaving the ball at Z 40 adds none.
    EXPECT_EQ(Hits[0].Object, Ball);
    EXPECT_NEAR(Hits[0].Point.Z, 60.f, 0.05f);
    // The ray is 200 long and meets the ball after 40, from Z 100 to Z 60.
    EXPECT_NEAR(Hits[0].Fraction, 40.f / 200.f, 1e-3f);
    EXPECT_NEAR(Hits[0].Normal.Z, 1.f, 1e-3f);
    EXPECT_EQ(Hits[1].Object, Floor);
    EXPECT_NEAR(Hits[1].Point.Z, 0.f, 0.05f);
    EXPECT_NEAR(Hits[1].Normal.Z, 1.f, 1e-3f);

    // A slanted ray onto the floor's top face, and one that ends short of it.
    Hits.clear();
    // Z falls from 30 to -30 and crosses 0 halfway, where X is -50 + 30 = -20.
    Scene.RayCast({-50, 20, 30}, {10, 20, -30}, Hits);
    ASSERT_EQ(Hits.size(), 1u);
    EXPECT_NEAR(Hits[0].Point.X, -20.f, 0.1f);
    EXPECT_NEAR(Hits[0].Point.Y, 20.f, 0.1f);
    EXPECT_NEAR(Hits[0].Point.Z, 0.f, 0.05f);
    Hits.clear();
    // This ray stops 1 above the floor's top, so the cast must respect the end point and not run
    // on along the line.
    Scene.RayCast({0, 0, 30}, {0, 0, 1}, Hits);
    EXPECT_TRUE(Hits.empty());
}

TEST(CollisionScene, RayStartingInsideAShapeHitsItAtItsStart)
{
    CollisionScene Scene;
    const ObjectId Floor = Scene.Add(Box(100, 100, 10), At(0, 0, -10), 1);     // Z -20..0
    const ObjectId Ball = Scene.Add(Sphere(20), At(300, 0, 0), 2);             // centre (300, 0, 0)
    const ObjectId Pill = Scene.Add(Capsule(10, 40), YawedAt(600, 0, 0, 30), 3); // Z -40..40
    const ObjectId Turned = Scene.Add(Box(10, 50, 10), YawedAt(900, 0, 0, 90), 4); // reaches 50 along X

    struct FCase
    {
        const char* Name;
        Vec3 From, To;
        ObjectId Expected; // InvalidObject: no hit at the start
    };
    // On a surface the direction decides: going into the floor counts as a start inside, leaving
    // it doesn't. The capsule's lower segment end is at Z -30, so (600, 0, -35) is 5 away and
    // inside radius 10, while (608, 0, -38) is 11.3 away and outside. The turned box reaches 50
    // along X but only 10 along Y, so X 940 is inside and Y 20 is not.
    const FCase Cases[] = {
        {"inside the floor, going down", {0, 0, -5}, {0, 0, -200}, Floor},
        {"inside the floor, going up", {0, 0, -5}, {0, 0, 100}, Floor},
        {"on the floor's top, going down", {0, 0, 0}, {0, 0, -100}, Floor},
        {"on the floor's top, going up", {0, 0, 0}, {0, 0, 100}, InvalidObject},
        {"inside the ball", {310, 0, 0}, {310, 0, -100}, Ball},
        {"inside the capsule's end cap", {600, 0, -35}, {600, 0, -100}, Pill},
        {"beside the capsule's end cap", {608, 0, -38}, {608, 0, -100}, InvalidObject},
        {"inside the turned box, along its length", {940, 0, 0}, {940, 0, 100}, Turned},
        {"beside the turned box", {900, 20, 0}, {900, 20, 100}, InvalidObject},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::vector<RayHit> Hits;
        Scene.RayCast(Case.From, Case.To, Hits);
        // Searches the whole list, so a start hit in the wrong place fails the order check below
        // instead of going unnoticed.
        const auto AtStart = std::find_if(Hits.begin(), Hits.end(), [](const RayHit& H) { return H.bStartInside; });
        if (Case.Expected == InvalidObject)
        {
            EXPECT_EQ(AtStart, Hits.end());
            continue;
        }
        ASSERT_NE(AtStart, Hits.end());
        EXPECT_EQ(AtStart, Hits.begin());
        EXPECT_EQ(AtStart->Object, Case.Expected);
        // Compared exactly, without a tolerance: the hit lies on the ray's own start point.
        EXPECT_EQ(AtStart->Fraction, 0.f);
        EXPECT_EQ(AtStart->Point.X, Case.From.X);
        EXPECT_EQ(AtStart->Point.Z, Case.From.Z);
        // Against the direction of the ray.
        const float Dz = Case.To.Z - Case.From.Z;
        // The rays in the table are all vertical, so Z alone carries the normal: going down gives
        // +1, going up gives -1.
        EXPECT_NEAR(AtStart->Normal.Z, Dz > 0 ? -1.f : 1.f, 1e-6f);
    }

    // A zero-length ray finds only what holds its point.
    std::vector<RayHit> Hits;
    // With no direction to go by, only containment counts: Z -5 is inside the floor, Z 5 is above
    // it.
    Scene.RayCast({0, 0, -5}, {0, 0, -5}, Hits);
    ASSERT_EQ(Hits.size(), 1u);
    EXPECT_EQ(Hits[0].Object, Floor);
    Hits.clear();
    Scene.RayCast({0, 0, 5}, {0, 0, 5}, Hits);
    EXPECT_TRUE(Hits.empty());
}

TEST(CollisionScene, RayCastMeetsExactSurfacesAlsoJustAheadOfItsStart)
{
    CollisionScene Scene;
    const ObjectId Floor = Scene.Add(Box(500, 500, 10), At(0, 0, -10), 1);      // top at Z 0
    const ObjectId Ball = Scene.Add(Sphere(20), At(1000, 0, 0), 2);
    const ObjectId Pill = Scene.Add(Capsule(10, 40), At(2000, 0, 0), 3);        // side X +-10, caps to Z +-40
    const ObjectId Turned = Scene.Add(Box(10, 50, 10), YawedAt(3000, 0, 0, 90), 4); // reaches X +-50
    // Two parts: a box and, in the owner's frame 100 up, a sphere.
    const ObjectId Compound = Scene.Add({{Primitive::MakeBox({10, 10, 10}), Primitive::MakeSphere(10, At(0, 0, 100))}},
        At(4000, 0, 0), 5);

    struct FCase
    {
        const char* Name;
        Vec3 From, To;
        ObjectId Expected;
        Vec3 Point, Normal;
    };
    // The ray drops 0.775 + 22.5 = 23.275 in all and reaches Z 0 after 0.775 of it, about 0.033 of
    // the way, so at X 225.83.
    const float Slant = 0.775f / 23.275f; // fraction where the slanted ray meets the floor
    const FCase Cases[] = {
        {"straight down from 2 mm", {0, 0, 0.2f}, {0, 0, -50}, Floor, {0, 0, 0}, {0, 0, 1}},
        {"slanted from 7.75 mm", {225, 0, 0.775f}, {250, 0, -22.5f}, Floor, {225 + 25 * Slant, 0, 0}, {0, 0, 1}},
        {"the ball from 1 mm", {1000, 0, 20.1f}, {1000, 0, -100}, Ball, {1000, 0, 20}, {0, 0, 1}},
        {"the ball off centre", {1012, 0, 100}, {1012, 0, -100}, Ball, {1012, 0, 16}, {0.6f, 0, 0.8f}},
        {"the capsule's side", {1950, 0, 20}, {2050, 0, 20}, Pill, {1990, 0, 20}, {-1, 0, 0}},
        {"the capsule's top cap from 5 mm", {2000, 0, 40.5f}, {2000, 0, 0}, Pill, {2000, 0, 40}, {0, 0, 1}},
        {"the capsule's cap, aside", {2006, 0, 100}, {2006, 0, 0}, Pill, {2006, 0, 38}, {0.6f, 0, 0.8f}},
        {"the turned box along its length", {3100, 0, 0}, {3000, 0, 0}, Turned, {3050, 0, 0}, {1, 0, 0}},
        {"the compound's upper part", {4000, 0, 200}, {4000, 0, 0}, Compound, {4000, 0, 110}, {0, 0, 1}},
        {"the compound's lower part from below", {4000, 0, -50}, {4000, 0, 50}, Compound, {4000, 0, -10}, {0, 0, -1}},
        {"past the compound's gap", {3950, 0, 50}, {4050, 0, 50}, InvalidObject, {}, {}},
    };
    // Off-centre hits follow from right triangles. On the ball, 12 aside with radius 20 leaves
    // height 16 and normal (0.6, 0, 0.8). On the capsule, 6 aside with radius 10 leaves 8 above
    // the segment end at 30, so Z 38. The compound's gap runs from Z 10 to 90, and a ray at Z 50
    // passes through.
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::vector<RayHit> Hits;
        Scene.RayCast(Case.From, Case.To, Hits);
        if (Case.Expected == InvalidObject)
        {
            EXPECT_TRUE(Hits.empty());
            continue;
        }
        // One hit even for the ray that goes down through the compound's sphere and on into its
        // box: an object reports its nearest part only.
        ASSERT_EQ(Hits.size(), 1u);
        EXPECT_EQ(Hits[0].Object, Case.Expected);
        // A start just 1 mm off the surface is still outside and must give a true surface hit.
        EXPECT_FALSE(Hits[0].bStartInside);
        // The point tolerance is 0.001, far tighter than the 0.05 to 0.1 of the nearest-surface
        // test.
        EXPECT_NEAR(Hits[0].Point.X, Case.Point.X, 1e-3f);
        EXPECT_NEAR(Hits[0].Point.Y, Case.Point.Y, 1e-3f);
        EXPECT_NEAR(Hits[0].Point.Z, Case.Point.Z, 1e-3f);
        EXPECT_NEAR(Hits[0].Normal.X, Case.Normal.X, 1e-4f);
        EXPECT_NEAR(Hits[0].Normal.Y, Case.Normal.Y, 1e-4f);
        EXPECT_NEAR(Hits[0].Normal.Z, Case.Normal.Z, 1e-4f);
    }
}
