// A navigation mesh built with Recast from collision triangles inside a box,
// queried with Detour. Input and output are in world units (Z up); the axis
// swap to Recast's Y-up space stays inside.
#pragma once

#include "Physics/Backend/PhysicsTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Phys
{
struct NavBuildParams
{
    float CellSize = 19.f;
    float CellHeight = 10.f;
    float AgentRadius = 34.f;
    float AgentHeight = 144.f;
    float AgentMaxSlope = 44.f; // degrees
    float AgentMaxStepHeight = 35.f;
};

// Triangle soup in world space.
struct TriangleSoup
{
    std::vector<Vec3> Vertices;
    std::vector<int32_t> Indices; // three per triangle, outward faces counter-clockwise

    // Appends the surface of every primitive of S placed at World.
    void AppendShape(const Shape& S, const Pose& World);
    int32_t NumTriangles() const { return int32_t(Indices.size() / 3); }
};

class NavMesh
{
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds from the triangles within Area. False, and no mesh, when nothing
    // walkable is left.
    bool Build(const TriangleSoup& Geometry, const Bounds& Area, const NavBuildParams& Params = {});
    bool IsValid() const;
    int32_t NumPolygons() const;

    // The nearest point of the mesh within Point +- Extent, and the polygon it
    // lies on (never 0 on success). Non-finite input finds nothing.
    bool ProjectPoint(const Vec3& Point, const Vec3& Extent, Vec3& OutLocation, uint64_t* OutPolygon = nullptr) const;

private:
    struct Impl;
    std::unique_ptr<Impl> I;
};
} // namespace Phys
