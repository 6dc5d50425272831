#pragma once

#include "CoreMinimal.h"

#include <limits>
#include <memory>

// A polygon of the navigation data; 0 is none.
using NavNodeRef = uint64;
inline constexpr NavNodeRef INVALID_NAVNODEREF = 0;

// Passed as a query extent, it asks for the navigation data's own default extent.
inline constexpr FVector INVALID_NAVEXTENT = FVector(std::numeric_limits<float>::max());

// A point on the navigation data and the polygon it lies on.
struct FNavLocation
{
    FVector Location = FVector::ZeroVector;
    NavNodeRef NodeRef = INVALID_NAVNODEREF;

    FNavLocation() = default;
    explicit FNavLocation(const FVector& InLocation, NavNodeRef InNodeRef = INVALID_NAVNODEREF)
        : Location(InLocation), NodeRef(InNodeRef)
    {
    }
    bool HasNodeRef() const { return NodeRef != INVALID_NAVNODEREF; }
};

// Which polygons a query may use. There is one kind of walkable area, so the
// navigation data's default filter (every walkable polygon) is the only one.
class FNavigationQueryFilter
{
};
using FSharedConstNavQueryFilter = std::shared_ptr<const FNavigationQueryFilter>;

namespace FNavigationSystem
{
enum ECreateIfMissing
{
    Invalid = -1,
    DontCreate = 0,
    Create = 1,
};
} // namespace FNavigationSystem
