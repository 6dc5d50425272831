/*
 * Holds a separate mesh for each usable bounds box and answers a projection by asking all of them
 * and keeping the closest result. Rebuild must run first: until then there are no meshes and every
 * projection fails.
 */
#include "Navigation/RecastNavMesh.h"

#include "Physics/Backend/NavMesh.h"
#include "Physics/PhysicsConversions.h"

IMPLEMENT_CLASS(ARecastNavMesh, "/Script/NavigationSystem")

void ARecastNavMesh::RegisterReflection(TClassBuilder<ARecastNavMesh>&) {}

ARecastNavMesh::ARecastNavMesh() = default;
// Defined here because destroying the mesh pointers needs the complete Phys::NavMesh, which the
// header only declares.
ARecastNavMesh::~ARecastNavMesh() = default;

void ARecastNavMesh::Rebuild(const Phys::TriangleSoup& Geometry, const TArray<FBox>& Bounds)
{
    // The old meshes go first, so a box that fails to build leaves nothing stale behind.
    Meshes.clear();
    for (const FBox& Box : Bounds)
    {
        auto Mesh = std::make_unique<Phys::NavMesh>();
        if (Box.IsValid && Mesh->Build(Geometry, {ToPhys(Box.Min), ToPhys(Box.Max)}))
        {
            Meshes.push_back(std::move(Mesh));
        }
    }
}

int32 ARecastNavMesh::GetNumPolygons() const
{
    int32 Count = 0;
    for (const auto& Mesh : Meshes)
    {
        Count += Mesh->NumPolygons();
    }
    return Count;
}

bool ARecastNavMesh::ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent,
    FSharedConstNavQueryFilter, const UObject*) const
{
    // Every polygon is of the one walkable kind, so any filter passes them all.
    bool bFound = false;
    // Not read before the first hit, because bFound is tested first.
    float BestDistSquared = 0.0f;
    for (const auto& Mesh : Meshes)
    {
        Phys::Vec3 Location;
        uint64 Polygon = 0;
        if (!Mesh->ProjectPoint(ToPhys(Point), ToPhys(Extent), Location, &Polygon))
        {
            continue;
        }
        const FVector Found = FromPhys(Location);
        const float DistSquared = FVector::DistSquared(Found, Point);
        // The strict comparison lets the earlier box win a tie, as where two volumes overlap.
        if (!bFound || DistSquared < BestDistSquared)
        {
            bFound = true;
            BestDistSquared = DistSquared;
            OutLocation = FNavLocation(Found, Polygon);
        }
    }
    return bFound;
}
