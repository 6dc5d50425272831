// The world's line traces, answered from its physics scene's query shapes.

#include "Physics/HitResult.h"
#include "Physics/PhysicsScene.h"
#include "Physics/PrimitiveComponent.h"
#include "World/World.h"

#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogCollision, Log, All)

namespace
{
// Fills OutHit with the nearest hit whose component Accepts, and tells
// whether there was one. Hits come nearest first, so the first accepted one
// is the answer.
template <typename FAccept>
bool LineTraceSingle(const UWorld& World, FHitResult& OutHit, const FVector& Start, const FVector& End,
    const FCollisionQueryParams& Params, FAccept&& Accepts)
{
    // Reset before any return, so a reused OutHit keeps nothing from an earlier trace and a miss
    // still carries its start and end.
    OutHit = FHitResult(Start, End);
    if (Start.ContainsNaN() || End.ContainsNaN())
    {
        UE_LOG(LogCollision, Warning, TEXT("Line trace: the segment is not finite; nothing hit"));
        return false;
    }
    const FPhysScene* Scene = FPhysScene::Get(&World);
    if (!Scene)
    {
        return false;
    }
    std::vector<Phys::RayHit> Hits;
    Scene->GetQueries().RayCast({Start.X, Start.Y, Start.Z}, {End.X, End.Y, End.Z}, Hits);
    for (const Phys::RayHit& Hit : Hits)
    {
        UPrimitiveComponent* Component = FPhysScene::ComponentOf(Scene->GetQueries().GetUser(Hit.Object));
        // A refused hit does not end the trace; the next one behind it is tried, as when an
        // ignored crate lets the floor be hit. Query collision is read at trace time, so switching
        // it off takes effect on the next trace.
        if (!Component->IsQueryCollisionEnabled() || Params.IsIgnored(Component) || !Accepts(*Component))
        {
            continue;
        }
        const FVector Point(Hit.Point.X, Hit.Point.Y, Hit.Point.Z);
        const FVector Normal = FVector(Hit.Normal.X, Hit.Normal.Y, Hit.Normal.Z).GetSafeNormal();
        OutHit.bBlockingHit = true;
        OutHit.bStartPenetrating = Hit.bStartInside;
        OutHit.Time = Hit.Fraction;
        OutHit.Distance = FVector::Dist(Start, Point);
        // A line has no thickness, so the location and the impact point are the same, as are the
        // two normals.
        OutHit.Location = Point;
        OutHit.ImpactPoint = Point;
        OutHit.Normal = Normal;
        OutHit.ImpactNormal = Normal;
        OutHit.Actor = Component->GetOwner();
        OutHit.Component = Component;
        return true;
    }
    return false;
}

// Relies on the enum's order, ignore below overlap below block: block with overlap gives overlap.
ECollisionResponse Weaker(ECollisionResponse A, ECollisionResponse B) { return A < B ? A : B; }
} // namespace

// Both sides must block: the component towards the trace channel, and the trace towards the
// component's object type. A crate that blocks visibility is still passed when the trace ignores
// world dynamic.
bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End,
    ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
    return LineTraceSingle(*this, OutHit, Start, End, Params, [&](const UPrimitiveComponent& Component) {
        const ECollisionResponse Response = Weaker(Component.GetCollisionResponseToChannel(TraceChannel),
            ResponseParam.CollisionResponse.GetResponse(Component.GetCollisionObjectType()));
        return Response == ECR_Block;
    });
}

// Responses are not consulted, so a component that merely overlaps everything is hit as well and
// reported as a blocking hit.
bool UWorld::LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End,
    const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
    return LineTraceSingle(*this, OutHit, Start, End, Params, [&](const UPrimitiveComponent& Component) {
        return ObjectQueryParams.Contains(Component.GetCollisionObjectType());
    });
}
