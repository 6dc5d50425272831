// Query shapes in a dynamic bounding-volume tree: candidate search, exact pair
// tests and ray casts. The scene knows nothing of collision settings; callers
// filter candidates before the (costlier) exact test.
#pragma once

#include "Physics/Backend/PhysicsTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Phys
{
using ObjectId = int32_t;
constexpr ObjectId InvalidObject = -1;

struct RayHit
{
    ObjectId Object = InvalidObject;
    float Fraction = 0.f; // 0 at the ray's start, 1 at its end
    Vec3 Point;
    Vec3 Normal;
    // The segment starts inside (or on the surface going into) the object:
    // Fraction 0, Point the start, Normal against the segment's direction.
    bool bStartInside = false;
};

class CollisionScene
{
public:
    CollisionScene();
    ~CollisionScene();
    CollisionScene(const CollisionScene&) = delete;
    CollisionScene& operator=(const CollisionScene&) = delete;

    // User is the caller's key for the object (the scene never reads it).
    ObjectId Add(const Shape& InShape, const Pose& InPose, uint64_t User);
    void Remove(ObjectId Id);
    void SetPose(ObjectId Id, const Pose& InPose);
    void SetShape(ObjectId Id, const Shape& InShape);

    bool IsValid(ObjectId Id) const;
    uint64_t GetUser(ObjectId Id) const;
    Bounds GetBounds(ObjectId Id) const;
    int32_t Num() const;

    // Objects whose bounds meet Id's bounds, Id excluded; unordered.
    void QueryCandidates(ObjectId Id, std::vector<ObjectId>& Out) const;
    void QueryBounds(const Bounds& Box, std::vector<ObjectId>& Out) const;

    // Point lies inside the object's shape or on its surface.
    bool Contains(ObjectId Id, const Vec3& Point) const;

    // Exact test: the two shapes touch or interpenetrate.
    bool Intersect(ObjectId A, ObjectId B) const;

    // The nearest hit on each object the segment crosses or starts in, nearest
    // first (ties by object id, so the order never depends on the tree's layout).
    void RayCast(const Vec3& From, const Vec3& To, std::vector<RayHit>& Out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> I;
};
} // namespace Phys
