/*
 * Turns a Shape in centimetres into Bullet shapes in metres, one per primitive. A lone primitive
 * without offset or local pose is used directly; otherwise the parts are gathered in a compound
 * that points at them, so they must live as long as it does.
 */
#include "Physics/Backend/BulletShapes.h"

#include <algorithm>
#include <cmath>

namespace Phys::Bt
{
namespace
{
// Degenerate sizes (a zero extent, a zero radius) would break the GJK solver.
constexpr float MinSize = 1e-4f; // metres

std::unique_ptr<btCollisionShape> MakePart(const Primitive& P, float MaxMargin)
{
    switch (P.Kind)
    {
    case EPrimitive::Box:
    {
        const btVector3 Half(std::max(std::abs(P.HalfExtent.X) * ToMeters, MinSize),
            std::max(std::abs(P.HalfExtent.Y) * ToMeters, MinSize),
            std::max(std::abs(P.HalfExtent.Z) * ToMeters, MinSize));
        auto Box = std::make_unique<btBoxShape>(Half);
        // The margin sits inside the box; keep it small against thin boxes.
        Box->setMargin(std::min<btScalar>(MaxMargin, Half.minAxis() * 0.25f));
        return Box;
    }
    case EPrimitive::Sphere:
        return std::make_unique<btSphereShape>(std::max(std::abs(P.Radius) * ToMeters, MinSize));
    case EPrimitive::Capsule:
    {
        const float Radius = std::max(std::abs(P.Radius) * ToMeters, MinSize);
        // HalfHeight includes the round cap, while Bullet wants the distance between the cap
        // centres: radius 34 and half height 88 give 2 * (0.88 - 0.34) = 1.08 m. A half height
        // below the radius is raised to it, which leaves a sphere.
        const float Half = std::max(std::abs(P.HalfHeight) * ToMeters, Radius);
        return std::make_unique<btCapsuleShapeZ>(Radius, 2.f * (Half - Radius));
    }
    }
    return nullptr;
}

bool IsIdentity(const Pose& P)
{
    // W need not be tested: a unit quaternion with zero X, Y and Z is the identity whether W is 1
    // or -1.
    return P.P.X == 0.f && P.P.Y == 0.f && P.P.Z == 0.f && P.Q.X == 0.f && P.Q.Y == 0.f && P.Q.Z == 0.f;
}
} // namespace

OwnedShape::OwnedShape(const Shape& Source, float MaxMargin, const Vec3& Offset)
{
    const bool bShifted = Offset.X != 0.f || Offset.Y != 0.f || Offset.Z != 0.f;
    for (const Primitive& P : Source.Primitives)
    {
        Parts.push_back(MakePart(P, MaxMargin));
    }
    if (Parts.empty())
    {
        // An empty shape never touches anything; an empty compound says so.
        Compound = std::make_unique<btCompoundShape>(false);
        Root = Compound.get();
        return;
    }
    if (Parts.size() == 1 && !bShifted && IsIdentity(Source.Primitives[0].Local))
    {
        Root = Parts[0].get();
        return;
    }
    // Above eight parts the compound keeps its own bounds tree; with fewer a plain loop over the
    // children will do.
    Compound = std::make_unique<btCompoundShape>(Parts.size() > 8);
    for (size_t i = 0; i < Parts.size(); ++i)
    {
        Pose Local = Source.Primitives[i].Local;
        Local.P = {Local.P.X - Offset.X, Local.P.Y - Offset.Y, Local.P.Z - Offset.Z};
        Compound->addChildShape(ToBt(Local), Parts[i].get());
    }
    Root = Compound.get();
}

OwnedShape::~OwnedShape() = default;
} // namespace Phys::Bt
