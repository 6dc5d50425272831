#pragma once

#include "Math/Box.h"
#include "Navigation/NavigationData.h"

#include <memory>
#include <vector>

namespace Phys
{
class NavMesh;
struct TriangleSoup;
} // namespace Phys

// A navigation mesh built with Recast, one per navigation bounds volume, and
// projected onto with Detour. The agent is the default one: radius 34, height
// 144, step 35, slope 44 degrees, on a 19 x 10 cm voxel grid.
class ARecastNavMesh : public ANavigationData
{
    GENERATED_BODY(ARecastNavMesh, ANavigationData)

public:
    ARecastNavMesh();
    ~ARecastNavMesh() override;

    // Replaces the meshes by one per box of Bounds, each from the triangles of
    // Geometry inside it. A box with nothing walkable in it gets no mesh.
    void Rebuild(const Phys::TriangleSoup& Geometry, const TArray<FBox>& Bounds);
    int32 GetNumPolygons() const;

    // The nearest of the meshes' points. Non-finite input finds nothing.
    bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent,
        FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const override;

private:
    std::vector<std::unique_ptr<Phys::NavMesh>> Meshes;
};
