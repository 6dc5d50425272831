// Internal to the back ends: conversions to Bullet and shape building.
// Bullet works in metres here; its default tolerances are tuned for that.
#pragma once

#include "Physics/Backend/PhysicsTypes.h"

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace Phys::Bt
{
constexpr float ToMeters = 0.01f;
constexpr float ToCentimetres = 100.f;

inline btVector3 ToBt(const Vec3& V) { return btVector3(V.X, V.Y, V.Z) * ToMeters; }
inline Vec3 FromBt(const btVector3& V)
{
    return {float(V.x()) * ToCentimetres, float(V.y()) * ToCentimetres, float(V.z()) * ToCentimetres};
}
inline btQuaternion ToBt(const Quat& Q) { return btQuaternion(Q.X, Q.Y, Q.Z, Q.W); }
inline Quat FromBt(const btQuaternion& Q) { return {float(Q.x()), float(Q.y()), float(Q.z()), float(Q.w())}; }
inline btTransform ToBt(const Pose& P) { return btTransform(ToBt(P.Q), ToBt(P.P)); }
inline Pose FromBt(const btTransform& T) { return {FromBt(T.getOrigin()), FromBt(T.getRotation())}; }

// A Bullet shape built from a Shape; owns the children of a compound.
// Offset (centimetres, in the owner's frame) is subtracted from every child's
// position, so a body can keep its centre of mass at its origin.
class OwnedShape
{
public:
    OwnedShape(const Shape& Source, float MaxMargin, const Vec3& Offset = {});
    OwnedShape(const OwnedShape&) = delete;
    OwnedShape& operator=(const OwnedShape&) = delete;
    ~OwnedShape();

    btCollisionShape* Get() const { return Root; }

private:
    std::vector<std::unique_ptr<btCollisionShape>> Parts;
    std::unique_ptr<btCompoundShape> Compound;
    btCollisionShape* Root = nullptr;
};
} // namespace Phys::Bt
