#include "Math/Math.h"
#include "ReferenceMath.h"

#include <gtest/gtest.h>

using namespace RefMath;

namespace
{
struct TRS
{
    FRotator R;
    FVector T, S;
    FTransform Make() const { return FTransform(R, T, S); }
    Affine Ref() const { return Affine::Make(R, T, S); }
};

const FVector Probes[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {3, -7, 11}, {-20, 5, 0.5f}};

// The transform maps every probe point where the reference affine map does.
void ExpectSameMapping(const FTransform& Actual, const Affine& Expected, float Tol)
{
    for (const FVector& P : Probes)
    {
        EXPECT_VEC_NEAR(Actual.TransformPosition(P), ToFVector(Expected.Apply(ToV3(P))), Tol) << "at " << P;
    }
}

// Child/parent pairs whose composition a scale-rotate-translate transform can hold exactly:
// the parent's scale is uniform in size (any signs), or the child is not rotated against it.
const TRS ExactPairs[][2] = {
    {{{10, 20, 30}, {1, 2, 3}, {1, 1, 1}}, {{-5, 90, 0}, {100, 0, -50}, {1, 1, 1}}},
    {{{0, 45, 0}, {10, 0, 0}, {2, 0.5f, 3}}, {{0, 90, 0}, {0, 0, 100}, {1.5f, 1.5f, 1.5f}}},
    {{{0, 0, 0}, {4, 5, 6}, {1, 2, 3}}, {{0, 0, 0}, {1, 1, 1}, {2, -1, 0.5f}}},
    {{{0, 0, 90}, {-12.8f, -0.03f, -1.8f}, {0.8f, 0.8f, -0.8f}}, {{10, -15, 5}, {40, -20, 150}, {1, 1, 1}}},
    {{{35, -70, 15}, {3, 0, -2}, {1, 1, 1}}, {{20, 30, 40}, {0, 5, 0}, {0.8f, 0.8f, -0.8f}}},
    {{{35, -70, 15}, {3, 0, -2}, {1, 2, 0.5f}}, {{20, 30, 40}, {0, 5, 0}, {-1, -1, -1}}},
    {{{0, 30, 0}, {1, 1, 1}, {1, 1, -1}}, {{0, 0, 60}, {0, 0, 0}, {1, 1, -1}}},
    {{{-60, 10, 200}, {7, 8, 9}, {-2, 1, 1}}, {{5, 5, 5}, {-3, 0, 3}, {-2, -2, 2}}},
};
} // namespace

TEST(Transform, ScaleThenRotateThenTranslate)
{
    const FTransform T(FRotator(0, 90, 0), FVector(10, 20, 30), FVector(2, 3, 4));
    // Worked by hand: scale (1,1,1) to (2,3,4), yaw 90 sends (x,y,z) to (-y,x,z), then add.
    EXPECT_VEC_NEAR(T.TransformPosition(FVector(1, 1, 1)), FVector(7, 22, 34), 1e-4f);
    EXPECT_VEC_NEAR(T.TransformVector(FVector(1, 1, 1)), FVector(-3, 2, 4), 1e-4f);
    EXPECT_VEC_NEAR(T.TransformPositionNoScale(FVector(1, 1, 1)), FVector(9, 21, 31), 1e-4f);
    EXPECT_VEC_NEAR(T.TransformVectorNoScale(FVector(1, 1, 1)), FVector(-1, 1, 1), 1e-4f);
    EXPECT_VEC_NEAR(T.GetScaledAxis(EAxis::X), FVector(0, 2, 0), 1e-5f);
    EXPECT_VEC_NEAR(T.GetUnitAxis(EAxis::Y), FVector(-1, 0, 0), 1e-5f);
    EXPECT_EQ(T.GetLocation(), FVector(10, 20, 30));
    EXPECT_EQ(T.GetScale3D(), FVector(2, 3, 4));
    EXPECT_ROT_NEAR(T.Rotator(), FRotator(0, 90, 0), 1e-4f);
    EXPECT_TRUE(FTransform::Identity.Equals(FTransform()));
    EXPECT_EQ(FTransform().GetScale3D(), FVector(1, 1, 1));
}

TEST(Transform, InverseTransformUndoesAnyScaleExactly)
{
    const TRS Cases[] = {
        {{30, 60, 45}, {1, 2, 3}, {2, 0.5f, 3}},
        {{-80, 10, 170}, {-50, 0, 5}, {0.8f, 0.8f, -0.8f}},
        {{0, 0, 0}, {0, 0, 0}, {-1, 2, -3}},
    };
    for (const TRS& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.Make());
        const FTransform T = C.Make();
        for (const FVector& P : Probes)
        {
            EXPECT_VEC_NEAR(T.InverseTransformPosition(T.TransformPosition(P)), P, 1e-4f);
            EXPECT_VEC_NEAR(T.InverseTransformVector(T.TransformVector(P)), P, 1e-4f);
            EXPECT_VEC_NEAR(T.InverseTransformPositionNoScale(T.TransformPositionNoScale(P)), P, 1e-4f);
        }
    }
}

TEST(Transform, ZeroScaleAxisCollapsesWithoutNaN)
{
    const FTransform Flat(FRotator(0, 90, 0), FVector(5, 5, 5), FVector(1, 0, 1));
    const FVector Back = Flat.InverseTransformPosition(FVector(7, 8, 9));
    EXPECT_FALSE(Back.ContainsNaN());
    EXPECT_EQ(Back.Y, 0.0f);
    EXPECT_FALSE(FTransform(FVector(1, 2, 3)).GetRelativeTransform(Flat).ContainsNaN());
    EXPECT_FALSE(Flat.Inverse().ContainsNaN());
    // A collapsed axis together with a mirror still composes to a usable rotation.
    const FTransform Mixed = FTransform(FRotator(10, 20, 30), FVector(1, 2, 3), FVector(0, 1, -1)) * FTransform(FRotator(0, 45, 0));
    EXPECT_FALSE(Mixed.ContainsNaN());
    EXPECT_TRUE(Mixed.IsRotationNormalized());
    EXPECT_VEC_NEAR(Mixed.TransformPosition(FVector(0, 1, 1)),
                    ToFVector(Affine::Make({10, 20, 30}, {1, 2, 3}, {0, 1, -1}).Then(Affine::Make({0, 45, 0}, {0, 0, 0}, {1, 1, 1})).Apply({0, 1, 1})),
                    1e-4f);
}

TEST(Transform, ProductAppliesTheLeftOperandFirst)
{
    for (const auto& Pair : ExactPairs)
    {
        const FTransform Child = Pair[0].Make(), Parent = Pair[1].Make();
        SCOPED_TRACE(testing::Message() << "child " << Child << "\nparent " << Parent);
        const FTransform World = Child * Parent;
        ExpectSameMapping(World, Pair[0].Ref().Then(Pair[1].Ref()), 2e-3f);
        EXPECT_VEC_NEAR(World.GetScale3D(), Child.GetScale3D() * Parent.GetScale3D(), 1e-5f);
        EXPECT_TRUE(World.IsRotationNormalized());
        for (const FVector& P : Probes)
        {
            EXPECT_VEC_NEAR(World.TransformPosition(P), Parent.TransformPosition(Child.TransformPosition(P)), 2e-3f);
        }
        FTransform Accumulated = Child;
        Accumulated *= Parent;
        EXPECT_TRUE(Accumulated.Equals(World));
    }
}

TEST(Transform, RelativeTransformRecomposesTheChild)
{
    for (const auto& Pair : ExactPairs)
    {
        const FTransform Child = Pair[0].Make(), Parent = Pair[1].Make();
        SCOPED_TRACE(testing::Message() << "child " << Child << "\nparent " << Parent);
        const FTransform World = Child * Parent;
        const FTransform Relative = World.GetRelativeTransform(Parent);
        // The same map as the child, even when the rotation comes back as a different
        // but equivalent one (a mirror on two axes is a half turn).
        ExpectSameMapping(Relative, Pair[0].Ref(), 2e-3f);
        ExpectSameMapping(Relative * Parent, Pair[0].Ref().Then(Pair[1].Ref()), 2e-3f);
    }
}

TEST(Transform, InverseOfAUniformScaleTransform)
{
    const FTransform T(FRotator(25, -130, 60), FVector(10, -20, 30), FVector(2.5f));
    const FTransform Inv = T.Inverse();
    EXPECT_TRUE((T * Inv).Equals(FTransform::Identity, 1e-4f)) << T * Inv;
    EXPECT_TRUE((Inv * T).Equals(FTransform::Identity, 1e-4f)) << Inv * T;
    for (const FVector& P : Probes)
    {
        EXPECT_VEC_NEAR(Inv.TransformPosition(T.TransformPosition(P)), P, 1e-4f);
    }
    EXPECT_VEC_NEAR(Inv.GetScale3D(), FVector(0.4f), 1e-6f);
}

TEST(Transform, RotationOnlyProductRotatesAfterwards)
{
    const FTransform T(FRotator(0, 0, 0), FVector(10, 0, 0));
    const FTransform Turned = T * FRotator(0, 90, 0).Quaternion();
    EXPECT_VEC_NEAR(Turned.GetLocation(), FVector(0, 10, 0), 1e-5f);
    EXPECT_ROT_NEAR(Turned.Rotator(), FRotator(0, 90, 0), 1e-4f);
    EXPECT_TRUE(T.TransformRotation(FQuat::Identity).Equals(T.GetRotation()));
    EXPECT_TRUE(Turned.InverseTransformRotation(Turned.GetRotation()).IsIdentity(1e-6f));
}

// Where the pawn goes so that the head, at its horizontal offset from the tracking origin,
// stands over the destination cylinder.
TEST(Transform, TeleportPutsTheHeadOverTheCylinder)
{
    struct Case
    {
        FVector Head;
        FRotator Facing;
        FVector Cylinder, Expected;
    };
    const Case Cases[] = {
        // Head (30, 0, 160), facing yaw 90: the offset (30, 0, 0) turns to (0, 30, 0).
        {{30, 0, 160}, {0, 90, 0}, {250, -40, 2}, {250, -70, 2}},
        // Head 50 to the right, facing yaw 0: the pawn lands 50 to the left.
        {{0, 50, 170}, {0, 0, 0}, {100, 100, 0}, {100, 50, 0}},
        {{0, 50, 170}, {0, 180, 0}, {100, 100, 0}, {100, 150, 0}},
        // Yaw -90 sends (x, y) to (y, -x): (20, -10) becomes (-10, -20).
        {{20, -10, 150}, {0, -90, 0}, {0, 0, 10}, {10, 20, 10}},
    };
    for (const Case& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "head " << C.Head << " facing " << C.Facing);
        const FVector Horizontal(C.Head.X, C.Head.Y, 0);
        const FVector Destination = C.Cylinder - C.Facing.RotateVector(Horizontal);
        EXPECT_VEC_NEAR(Destination, C.Expected, 1e-4f);
        // After the move the head is straight above the cylinder.
        const FTransform Pawn(C.Facing, Destination);
        EXPECT_VEC_NEAR(Pawn.TransformPosition(Horizontal), C.Cylinder, 1e-4f);
    }
}

// The left hand shows the right-hand mesh mirrored: world scale (0.8, 0.8, -0.8) on the hand
// mesh, under the pawn, the raised tracking origin and the tracked controller.
class MirroredHand : public testing::Test
{
protected:
    const TRS Pawn{{0, 30, 0}, {100, 200, 0}, {1, 1, 1}};
    const TRS Origin{{0, 0, 0}, {0, 0, 180}, {1, 1, 1}};
    const TRS Controller{{10, -15, 5}, {40, -20, -30}, {1, 1, 1}};
    const TRS Mesh{{0, 0, 90}, {-12.8f, -0.03f, -1.8f}, {0.8f, 0.8f, -0.8f}};

    FTransform ControllerWorld() const { return Controller.Make() * (Origin.Make() * Pawn.Make()); }
    Affine ControllerRef() const { return Controller.Ref().Then(Origin.Ref()).Then(Pawn.Ref()); }
    FTransform MeshWorld() const { return Mesh.Make() * ControllerWorld(); }
    Affine MeshRef() const { return Mesh.Ref().Then(ControllerRef()); }
};

TEST_F(MirroredHand, MeshCarriesTheMirroredScaleAndMapsLikeTheMatrices)
{
    const FTransform World = MeshWorld();
    EXPECT_VEC_NEAR(World.GetScale3D(), FVector(0.8f, 0.8f, -0.8f), 1e-6f);
    ExpectSameMapping(World, MeshRef(), 2e-3f);
    // A mirror: the mesh's axes form a left-handed set in the world.
    EXPECT_LT((World.GetScaledAxis(EAxis::X) ^ World.GetScaledAxis(EAxis::Y)) | World.GetScaledAxis(EAxis::Z), 0.0f);
    EXPECT_ROT_NEAR(World.GetRelativeTransform(ControllerWorld()).Rotator(), Mesh.R, 1e-3f);
    EXPECT_VEC_NEAR(World.GetRelativeTransform(ControllerWorld()).GetScale3D(), Mesh.S, 1e-5f);
    // The right hand keeps the plain relative scale.
    EXPECT_VEC_NEAR((FTransform(Mesh.R, Mesh.T, FVector(0.8f)) * ControllerWorld()).GetScale3D(), FVector(0.8f), 1e-6f);
}

TEST_F(MirroredHand, ChildrenOfTheMeshAreMirroredWithIt)
{
    // The grab sphere's place on the mesh.
    const TRS Sphere{{0, 0, 0}, {14.286342f, 0.224237f, 1.484932f}, {1, 1, 1}};
    const FTransform SphereWorld = Sphere.Make() * MeshWorld();
    const Affine SphereRef = Sphere.Ref().Then(MeshRef());
    EXPECT_VEC_NEAR(SphereWorld.GetLocation(), ToFVector(SphereRef.T), 1e-3f);
    EXPECT_VEC_NEAR(SphereWorld.GetScale3D(), FVector(0.8f, 0.8f, -0.8f), 1e-6f);
    ExpectSameMapping(SphereWorld, SphereRef, 2e-3f);
    // Worked by hand in the controller's frame: the mirrored, scaled offset is
    // (14.286342, 0.224237, -1.484932) * 0.8 = (11.429074, 0.179390, -1.187946); roll 90 sends
    // (x, y, z) to (x, z, -y), giving (11.429074, -1.187946, -0.179390); plus the mesh's place.
    EXPECT_VEC_NEAR(ControllerWorld().InverseTransformPosition(SphereWorld.GetLocation()), FVector(-1.370926f, -1.217946f, -1.979390f), 1e-4f);
    // Unmirrored, the sphere would sit on the other side of the palm.
    EXPECT_VEC_NEAR((Sphere.Make() * (FTransform(Mesh.R, Mesh.T, FVector(0.8f)) * ControllerWorld())).GetLocation(),
                    ControllerWorld().TransformPosition(FVector(-1.370926f, 1.157946f, -1.979390f)), 1e-3f);
}

TEST_F(MirroredHand, PropSnappedToAHandSocketKeepsItsWorldScale)
{
    // A prop snapped onto a socket of the mirrored mesh, its world scale kept at 1: its
    // relative scale undoes the mesh's, and the world result is a proper rotation.
    const TRS Socket{{0, 90, -20}, {5, 2, -3}, {1, 1, 1}};
    const FTransform Mesh = MeshWorld();
    const FVector RelativeScale = FVector(1, 1, 1) / Mesh.GetScale3D();
    const TRS Prop{Socket.R, Socket.T, RelativeScale};
    const FTransform PropWorld = Prop.Make() * Mesh;
    EXPECT_VEC_NEAR(PropWorld.GetScale3D(), FVector(1, 1, 1), 1e-5f);
    ExpectSameMapping(PropWorld, Prop.Ref().Then(MeshRef()), 2e-3f);
    const FVector X = PropWorld.GetScaledAxis(EAxis::X), Y = PropWorld.GetScaledAxis(EAxis::Y), Z = PropWorld.GetScaledAxis(EAxis::Z);
    EXPECT_GT((X ^ Y) | Z, 0.0f);
    // Setting the world rotation back through the parent gives the same relative transform.
    const FTransform Relative = PropWorld.GetRelativeTransform(Mesh);
    EXPECT_VEC_NEAR(Relative.GetScale3D(), RelativeScale, 1e-4f);
    ExpectSameMapping(Relative * Mesh, Prop.Ref().Then(MeshRef()), 2e-3f);
}
