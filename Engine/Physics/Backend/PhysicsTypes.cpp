/*
 * Builds collision primitives, sums their volumes and supplies the pose maths that places them.
 * Each factory fills only the fields its kind uses and leaves the rest at their defaults. Compose
 * and Inverse rest on Rotate, which expects unit quaternions; nothing here normalises them.
 */
#include "Physics/Backend/PhysicsTypes.h"

#include <algorithm>
#include <numbers>

namespace Phys
{
Primitive Primitive::MakeBox(const Vec3& HalfExtent, const Pose& Local)
{
    Primitive P;
    P.Kind = EPrimitive::Box;
    P.HalfExtent = HalfExtent;
    P.Local = Local;
    return P;
}

Primitive Primitive::MakeSphere(float Radius, const Pose& Local)
{
    Primitive P;
    P.Kind = EPrimitive::Sphere;
    P.Radius = Radius;
    P.Local = Local;
    return P;
}

Primitive Primitive::MakeCapsule(float Radius, float HalfHeight, const Pose& Local)
{
    Primitive P;
    P.Kind = EPrimitive::Capsule;
    P.Radius = Radius;
    // A half height of 20 with Radius 34 becomes 34, a plain sphere, which keeps the cylinder term
    // in Volume from going negative.
    P.HalfHeight = std::max(HalfHeight, Radius);
    P.Local = Local;
    return P;
}

// Overlapping primitives are counted in full each time, and an empty shape gives 0.
float Shape::Volume() const
{
    constexpr float Pi = std::numbers::pi_v<float>;
    float Sum = 0.f;
    for (const Primitive& P : Primitives)
    {
        switch (P.Kind)
        {
        case EPrimitive::Box:
            Sum += 8.f * P.HalfExtent.X * P.HalfExtent.Y * P.HalfExtent.Z;
            break;
        case EPrimitive::Sphere:
            Sum += 4.f / 3.f * Pi * P.Radius * P.Radius * P.Radius;
            break;
        case EPrimitive::Capsule:
            // Two caps make one sphere, plus the cylinder: Radius 1 and HalfHeight 3 give Pi *
            // (4/3 + 4), about 16.76.
            Sum += Pi * P.Radius * P.Radius * (4.f / 3.f * P.Radius + 2.f * (P.HalfHeight - P.Radius));
            break;
        }
    }
    return Sum;
}

static Vec3 Cross(const Vec3& A, const Vec3& B)
{
    return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}

Vec3 Rotate(const Quat& Q, const Vec3& V)
{
    // v' = v + 2w(q x v) + 2 q x (q x v)
    const Vec3 A{Q.X, Q.Y, Q.Z};
    const Vec3 T = Cross(A, V);
    const Vec3 T2{2.f * T.X, 2.f * T.Y, 2.f * T.Z};
    const Vec3 U = Cross(A, T2);
    return {V.X + Q.W * T2.X + U.X, V.Y + Q.W * T2.Y + U.Y, V.Z + Q.W * T2.Z + U.Z};
}

Quat Multiply(const Quat& A, const Quat& B)
{
    return {
        A.W * B.X + A.X * B.W + A.Y * B.Z - A.Z * B.Y,
        A.W * B.Y - A.X * B.Z + A.Y * B.W + A.Z * B.X,
        A.W * B.Z + A.X * B.Y - A.Y * B.X + A.Z * B.W,
        A.W * B.W - A.X * B.X - A.Y * B.Y - A.Z * B.Z,
    };
}

Pose Compose(const Pose& Parent, const Pose& Child)
{
    const Vec3 R = Rotate(Parent.Q, Child.P);
    return {{Parent.P.X + R.X, Parent.P.Y + R.Y, Parent.P.Z + R.Z}, Multiply(Parent.Q, Child.Q)};
}

Pose Inverse(const Pose& P)
{
    // The conjugate undoes the rotation only for a unit quaternion.
    const Quat Qi{-P.Q.X, -P.Q.Y, -P.Q.Z, P.Q.W};
    // The offset must be turned back before it is negated: (5, 0, 0) with a 90 degree turn about Z
    // inverts to (0, 5, 0).
    const Vec3 R = Rotate(Qi, P.P);
    return {{-R.X, -R.Y, -R.Z}, Qi};
}
} // namespace Phys
