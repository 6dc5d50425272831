// Plain data shared by the collision, rigid-body and navigation back ends.
// Units are the world's: centimetres, Z up. Nothing here names a library type,
// so callers never need Bullet or Recast headers.
#pragma once

#include <cstdint>
#include <vector>

namespace Phys
{
struct Vec3
{
    float X = 0.f, Y = 0.f, Z = 0.f;
};

// Unit quaternion, same convention as the engine's FQuat (X, Y, Z, W).
struct Quat
{
    float X = 0.f, Y = 0.f, Z = 0.f, W = 1.f;
};

struct Pose
{
    Vec3 P;
    Quat Q;
};

struct Bounds
{
    Vec3 Min, Max;
};

enum class EPrimitive : uint8_t
{
    Box,
    Sphere,
    Capsule,
};

// One simple collision primitive, already scaled to world size, placed in the
// owner's frame by Local. A capsule runs along its local Z; HalfHeight counts
// the hemispheres and is never below Radius.
struct Primitive
{
    EPrimitive Kind = EPrimitive::Box;
    Vec3 HalfExtent;
    float Radius = 0.f;
    float HalfHeight = 0.f;
    Pose Local;

    static Primitive MakeBox(const Vec3& HalfExtent, const Pose& Local = {});
    static Primitive MakeSphere(float Radius, const Pose& Local = {});
    static Primitive MakeCapsule(float Radius, float HalfHeight, const Pose& Local = {});
};

struct Shape
{
    std::vector<Primitive> Primitives;

    bool IsEmpty() const { return Primitives.empty(); }
    float Volume() const;
};

// Pose algebra the back ends and their callers share.
Vec3 Rotate(const Quat& Q, const Vec3& V);
Quat Multiply(const Quat& A, const Quat& B); // A * B: B is applied first
Pose Compose(const Pose& Parent, const Pose& Child); // Child expressed in Parent's frame -> world
Pose Inverse(const Pose& P);
} // namespace Phys
