/*
 * Turns shapes into triangles, the triangles into voxels, regions and polygons, and those into a
 * single Detour tile that answers nearest-point queries. AppendShape fills a soup, Build consumes
 * it, and ProjectPoint finds nothing until a Build has returned true. The Recast stages in Build
 * each read what the stage before produced, so their order is fixed. Impl holds the only state
 * kept between calls; Build clears it first, so a failed rebuild also loses the previous mesh.
 */
#include "Physics/Backend/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Phys
{
namespace
{
// Recast is Y-up: world (X, Y, Z) is Recast (X, Z, Y).
void ToRecast(const Vec3& V, float* Out)
{
    Out[0] = V.X;
    Out[1] = V.Z;
    Out[2] = V.Y;
}

// Swapping Y and Z is its own inverse, so the same index pattern undoes ToRecast.
Vec3 FromRecast(const float* V) { return {V[0], V[2], V[1]}; }

constexpr unsigned short WalkableFlag = 1;
// Keeps a huge bounds volume from asking for a gigantic voxel grid.
constexpr int MaxGridCells = 2048;

// Frees a Recast object on every exit from Build, so the early returns need no cleanup. Two
// instances must not hold the same pointer, as each would free it.
template <typename T, void (*Free)(T*)>
struct Owned
{
    T* P = nullptr;
    ~Owned()
    {
        if (P)
        {
            Free(P);
        }
    }
};

Vec3 Add(const Vec3& A, const Vec3& B) { return {A.X + B.X, A.Y + B.Y, A.Z + B.Z}; }

// Bits 0, 1 and 2 of a corner's index choose the sign of X, Y and Z: corner 5 (binary 101) is (+X,
// -Y, +Z). The face table relies on this numbering. A single negative extent would mirror the
// corners and turn the faces inward, hence the absolute values passed by AppendShape.
void AppendBox(TriangleSoup& Soup, const Pose& At, const Vec3& H)
{
    // Taken before any vertex is added, so indices stay right when the soup already holds other
    // shapes: with 8 vertices present, corner 3 becomes index 11.
    const int32_t Base = int32_t(Soup.Vertices.size());
    for (int i = 0; i < 8; ++i)
    {
        const Vec3 Corner{(i & 1) ? H.X : -H.X, (i & 2) ? H.Y : -H.Y, (i & 4) ? H.Z : -H.Z};
        Soup.Vertices.push_back(Add(At.P, Rotate(At.Q, Corner)));
    }
    // Two triangles per face, counter-clockwise seen from outside.
    static const int32_t Faces[12][3] = {
        {0, 2, 1}, {1, 2, 3}, // -Z
        {4, 5, 6}, {5, 7, 6}, // +Z
        {0, 1, 4}, {1, 5, 4}, // -Y
        {2, 6, 3}, {3, 6, 7}, // +Y
        {0, 4, 2}, {2, 4, 6}, // -X
        {1, 3, 5}, {3, 7, 5}, // +X
    };
    for (const auto& F : Faces)
    {
        for (int32_t V : F)
        {
            Soup.Indices.push_back(Base + V);
        }
    }
}

// A capsule of cylinder half length Half (0 for a sphere), as rings of a
// latitude-longitude mesh.
void AppendRounded(TriangleSoup& Soup, const Pose& At, float Radius, float Half)
{
    constexpr int Segments = 12;
    constexpr int RingsPerCap = 3;
    constexpr float Pi = std::numbers::pi_v<float>;
    const int32_t Base = int32_t(Soup.Vertices.size());
    std::vector<float> RingZ, RingR;
    // With Radius 30 and Half 50 the rings sit at Z -80, about -76, -65 and -50, with radii of
    // about 0, 15, 26 and 30.
    for (int r = 0; r <= RingsPerCap; ++r) // bottom cap, south pole first
    {
        const float A = -Pi / 2 + Pi / 2 * float(r) / RingsPerCap;
        RingZ.push_back(-Half + Radius * std::sin(A));
        RingR.push_back(Radius * std::cos(A));
    }
    // Starts again at the equator, so the last bottom ring and the first top ring bound the
    // cylinder wall. For a sphere the two coincide and that band has no area.
    for (int r = 0; r <= RingsPerCap; ++r) // top cap
    {
        const float A = Pi / 2 * float(r) / RingsPerCap;
        RingZ.push_back(Half + Radius * std::sin(A));
        RingR.push_back(Radius * std::cos(A));
    }
    const int Rings = int(RingZ.size());
    for (int r = 0; r < Rings; ++r)
    {
        for (int s = 0; s < Segments; ++s)
        {
            const float A = 2 * Pi * float(s) / Segments;
            const Vec3 Local{RingR[size_t(r)] * std::cos(A), RingR[size_t(r)] * std::sin(A), RingZ[size_t(r)]};
            Soup.Vertices.push_back(Add(At.P, Rotate(At.Q, Local)));
        }
    }
    for (int r = 0; r + 1 < Rings; ++r)
    {
        for (int s = 0; s < Segments; ++s)
        {
            const int32_t A = Base + r * Segments + s;
            // The modulo closes the ring: segment 11 pairs with segment 0, so no seam vertices are
            // needed.
            const int32_t B = Base + r * Segments + (s + 1) % Segments;
            const int32_t C = A + Segments;
            const int32_t D = B + Segments;
            Soup.Indices.insert(Soup.Indices.end(), {A, B, D, A, D, C});
        }
    }
}
} // namespace

void TriangleSoup::AppendShape(const Shape& S, const Pose& World)
{
    for (const Primitive& P : S.Primitives)
    {
        const Pose At = Compose(World, P.Local);
        switch (P.Kind)
        {
        case EPrimitive::Box:
            AppendBox(*this, At, {std::abs(P.HalfExtent.X), std::abs(P.HalfExtent.Y), std::abs(P.HalfExtent.Z)});
            break;
        case EPrimitive::Sphere:
            AppendRounded(*this, At, std::abs(P.Radius), 0.f);
            break;
        case EPrimitive::Capsule:
            // HalfHeight includes the cap, so the cylinder gets what is left: 88 with Radius 34
            // gives 54.
            AppendRounded(*this, At, std::abs(P.Radius), std::max(P.HalfHeight - P.Radius, 0.f));
            break;
        }
    }
}

struct NavMesh::Impl
{
    dtNavMesh* Mesh = nullptr;
    dtNavMeshQuery* Query = nullptr;
    dtQueryFilter Filter;
    int32_t Polygons = 0;

    ~Impl() { Reset(); }
    void Reset()
    {
        // The query refers to the mesh, so it is freed first. Both Detour calls accept null, and
        // clearing the pointers lets Reset run again from Build or the destructor.
        dtFreeNavMeshQuery(Query);
        dtFreeNavMesh(Mesh);
        Query = nullptr;
        Mesh = nullptr;
        Polygons = 0;
    }
};

NavMesh::NavMesh() : I(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

bool NavMesh::Build(const TriangleSoup& Geometry, const Bounds& Area, const NavBuildParams& Params)
{
    I->Reset();
    if (Geometry.NumTriangles() == 0)
    {
        return false;
    }

    rcConfig Cfg{};
    Cfg.cs = Params.CellSize;
    Cfg.ch = Params.CellHeight;
    ToRecast(Area.Min, Cfg.bmin);
    ToRecast(Area.Max, Cfg.bmax);
    for (int a = 0; a < 3; ++a)
    {
        if (Cfg.bmin[a] > Cfg.bmax[a])
        {
            std::swap(Cfg.bmin[a], Cfg.bmax[a]);
        }
    }
    const float Widest = std::max(Cfg.bmax[0] - Cfg.bmin[0], Cfg.bmax[2] - Cfg.bmin[2]);
    // Coarsens the cells once the wider horizontal side passes 2048 cells. At a cell size of 19
    // that happens beyond 38912 units; an area 100000 wide gets cells of about 48.8. Later steps
    // must read Cfg.cs, not Params.CellSize.
    Cfg.cs = std::max(Cfg.cs, Widest / MaxGridCells);
    rcCalcGridSize(Cfg.bmin, Cfg.bmax, Cfg.cs, &Cfg.width, &Cfg.height);
    if (Cfg.width <= 0 || Cfg.height <= 0)
    {
        return false;
    }
    Cfg.walkableSlopeAngle = Params.AgentMaxSlope;
    // Converts agent sizes to whole voxels, rounding against the agent: height and radius go up,
    // climb goes down. The defaults give ceil(144 / 10) = 15, floor(35 / 10) = 3 and, with 19-unit
    // cells, ceil(34 / 19) = 2.
    Cfg.walkableHeight = int(std::ceil(Params.AgentHeight / Cfg.ch));
    Cfg.walkableClimb = int(std::floor(Params.AgentMaxStepHeight / Cfg.ch));
    Cfg.walkableRadius = int(std::ceil(Params.AgentRadius / Cfg.cs));
    Cfg.maxEdgeLen = 0;
    Cfg.maxSimplificationError = 1.3f;
    Cfg.minRegionArea = 0;
    Cfg.mergeRegionArea = 20 * 20;
    // Detour accepts at most 6 vertices per polygon, so a larger value would make
    // dtCreateNavMeshData fail.
    Cfg.maxVertsPerPoly = 6;
    Cfg.detailSampleDist = Cfg.cs * 6.f;
    Cfg.detailSampleMaxError = Cfg.ch;

    std::vector<float> Verts(Geometry.Vertices.size() * 3);
    for (size_t i = 0; i < Geometry.Vertices.size(); ++i)
    {
        ToRecast(Geometry.Vertices[i], &Verts[i * 3]);
    }
    // Walkability is judged in world space, so the winding stays ours.
    const float MinUp = std::cos(Params.AgentMaxSlope * std::numbers::pi_v<float> / 180.f);
    const int NumTris = Geometry.NumTriangles();
    // Triangles left at the null area are still rasterised below, so walls and ceilings block
    // space without becoming floor.
    std::vector<unsigned char> Areas(size_t(NumTris), RC_NULL_AREA);
    for (int t = 0; t < NumTris; ++t)
    {
        const Vec3& A = Geometry.Vertices[size_t(Geometry.Indices[size_t(t) * 3])];
        const Vec3& B = Geometry.Vertices[size_t(Geometry.Indices[size_t(t) * 3 + 1])];
        const Vec3& C = Geometry.Vertices[size_t(Geometry.Indices[size_t(t) * 3 + 2])];
        const Vec3 E1{B.X - A.X, B.Y - A.Y, B.Z - A.Z};
        const Vec3 E2{C.X - A.X, C.Y - A.Y, C.Z - A.Z};
        // The cross product points out of a counter-clockwise face. Exchanging two axes mirrors
        // the geometry, so the same indices applied to Verts would give flipped normals.
        const Vec3 N{E1.Y * E2.Z - E1.Z * E2.Y, E1.Z * E2.X - E1.X * E2.Z, E1.X * E2.Y - E1.Y * E2.X};
        const float Len = std::sqrt(N.X * N.X + N.Y * N.Y + N.Z * N.Z);
        // The default 44 degrees gives MinUp of about 0.719: a flat floor (1) passes, while a 45
        // degree ramp (0.707), a wall (0) and an underside (-1) fail. The length test keeps
        // zero-area triangles out of the division.
        if (Len > 0.f && N.Z / Len >= MinUp)
        {
            Areas[size_t(t)] = RC_WALKABLE_AREA;
        }
    }

    rcContext Ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> Solid{rcAllocHeightfield()};
    if (!Solid.P || !rcCreateHeightfield(&Ctx, *Solid.P, Cfg.width, Cfg.height, Cfg.bmin, Cfg.bmax, Cfg.cs, Cfg.ch))
    {
        return false;
    }
    // Rasterising clips to the heightfield's bounds, which is what confines the mesh to Area.
    if (!rcRasterizeTriangles(&Ctx, Verts.data(), int(Geometry.Vertices.size()), Geometry.Indices.data(), Areas.data(),
            NumTris, *Solid.P, Cfg.walkableClimb))
    {
        return false;
    }
    // This filter can make spans walkable again, while the next two only take walkability away.
    // Run after them, it could restore ledges or low gaps they had ruled out.
    rcFilterLowHangingWalkableObstacles(&Ctx, Cfg.walkableClimb, *Solid.P);
    rcFilterLedgeSpans(&Ctx, Cfg.walkableHeight, Cfg.walkableClimb, *Solid.P);
    rcFilterWalkableLowHeightSpans(&Ctx, Cfg.walkableHeight, *Solid.P);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> Compact{rcAllocCompactHeightfield()};
    // Erosion comes before the distance field and regions, so polygons keep the agent's radius
    // away from walls and edges and a point on the mesh suits the agent's centre.
    if (!Compact.P || !rcBuildCompactHeightfield(&Ctx, Cfg.walkableHeight, Cfg.walkableClimb, *Solid.P, *Compact.P) ||
        !rcErodeWalkableArea(&Ctx, Cfg.walkableRadius, *Compact.P) || !rcBuildDistanceField(&Ctx, *Compact.P) ||
        !rcBuildRegions(&Ctx, *Compact.P, 0, Cfg.minRegionArea, Cfg.mergeRegionArea))
    {
        return false;
    }
    Owned<rcContourSet, rcFreeContourSet> Contours{rcAllocContourSet()};
    Owned<rcPolyMesh, rcFreePolyMesh> Poly{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> Detail{rcAllocPolyMeshDetail()};
    if (!Contours.P || !Poly.P || !Detail.P ||
        !rcBuildContours(&Ctx, *Compact.P, Cfg.maxSimplificationError, Cfg.maxEdgeLen, *Contours.P) ||
        !rcBuildPolyMesh(&Ctx, *Contours.P, Cfg.maxVertsPerPoly, *Poly.P) ||
        !rcBuildPolyMeshDetail(&Ctx, *Poly.P, *Compact.P, Cfg.detailSampleDist, Cfg.detailSampleMaxError, *Detail.P))
    {
        return false;
    }
    if (Poly.P->npolys == 0)
    {
        return false;
    }
    // Recast leaves the polygon flags at zero, and the query filter accepts only polygons carrying
    // WalkableFlag. They must be set before dtCreateNavMeshData copies them into the tile.
    for (int p = 0; p < Poly.P->npolys; ++p)
    {
        Poly.P->flags[p] = Poly.P->areas[p] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }

    dtNavMeshCreateParams Create{};
    Create.verts = Poly.P->verts;
    Create.vertCount = Poly.P->nverts;
    Create.polys = Poly.P->polys;
    Create.polyAreas = Poly.P->areas;
    Create.polyFlags = Poly.P->flags;
    Create.polyCount = Poly.P->npolys;
    Create.nvp = Poly.P->nvp;
    Create.detailMeshes = Detail.P->meshes;
    Create.detailVerts = Detail.P->verts;
    Create.detailVertsCount = Detail.P->nverts;
    Create.detailTris = Detail.P->tris;
    Create.detailTriCount = Detail.P->ntris;
    // Detour takes these in world units, unlike the voxel counts in Cfg: 144 here, 15 there.
    Create.walkableHeight = Params.AgentHeight;
    Create.walkableRadius = Params.AgentRadius;
    Create.walkableClimb = Params.AgentMaxStepHeight;
    std::copy(Poly.P->bmin, Poly.P->bmin + 3, Create.bmin);
    std::copy(Poly.P->bmax, Poly.P->bmax + 3, Create.bmax);
    Create.cs = Cfg.cs;
    Create.ch = Cfg.ch;
    // Lets box queries such as the one in ProjectPoint descend a tree instead of testing each
    // polygon in the tile.
    Create.buildBvTree = true;

    unsigned char* Data = nullptr;
    int DataSize = 0;
    if (!dtCreateNavMeshData(&Create, &Data, &DataSize))
    {
        return false;
    }
    I->Mesh = dtAllocNavMesh();
    // The mesh owns Data only once init succeeds, so the failure branch frees it by hand. After
    // success, freeing the mesh frees the tile too.
    if (!I->Mesh || dtStatusFailed(I->Mesh->init(Data, DataSize, DT_TILE_FREE_DATA)))
    {
        dtFree(Data);
        I->Reset();
        return false;
    }
    I->Query = dtAllocNavMeshQuery();
    if (!I->Query || dtStatusFailed(I->Query->init(I->Mesh, 512)))
    {
        I->Reset();
        return false;
    }
    I->Filter.setIncludeFlags(WalkableFlag);
    I->Filter.setExcludeFlags(0);
    I->Polygons = Poly.P->npolys;
    return true;
}

// A non-null query means Build reached its end, since a failure after allocating it goes through
// Reset.
bool NavMesh::IsValid() const { return I->Query != nullptr; }

int32_t NavMesh::NumPolygons() const { return I->Polygons; }

bool NavMesh::ProjectPoint(const Vec3& Point, const Vec3& Extent, Vec3& OutLocation, uint64_t* OutPolygon) const
{
    // Detour quantises the query box to integers: NaN or infinity there is undefined.
    const auto Finite = [](const Vec3& V) { return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z); };
    if (!I->Query || !Finite(Point) || !Finite(Extent))
    {
        return false;
    }
    float Centre[3], Half[3], Nearest[3];
    ToRecast(Point, Centre);
    ToRecast({std::abs(Extent.X), std::abs(Extent.Y), std::abs(Extent.Z)}, Half);
    dtPolyRef Ref = 0;
    // Detour reports success with a zero reference when no polygon meets the box, so both checks
    // are needed. On failure the outputs are left untouched.
    if (dtStatusFailed(I->Query->findNearestPoly(Centre, Half, &I->Filter, &Ref, Nearest)) || Ref == 0)
    {
        return false;
    }
    OutLocation = FromRecast(Nearest);
    // The reference belongs to the current mesh; after another Build the same number may name a
    // different polygon.
    if (OutPolygon)
    {
        *OutPolygon = uint64_t(Ref);
    }
    return true;
}
} // namespace Phys
