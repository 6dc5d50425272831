/*
 * Keeps one navigation system per world in a static map and drives it from three world hooks:
 * creation adds the entry, the start of play calls Build, and teardown erases the entry. Build
 * collects the boxes of the placed bounds volumes, gathers the collision triangles of the world
 * and hands both to one ARecastNavMesh actor, which is spawned when first needed. Point queries go
 * to that actor unless the caller names another, and fail while there is none.
 */
#include "Navigation/NavigationSystem.h"

#include "Navigation/NavMeshBoundsVolume.h"
#include "Navigation/RecastNavMesh.h"
#include "Physics/Backend/NavMesh.h"
#include "Physics/PhysicsConversions.h"
#include "Physics/PhysicsScene.h"
#include "Physics/PrimitiveComponent.h"
#include "World/World.h"
#include "World/WorldHooks.h"

#include <algorithm>
#include <map>

IMPLEMENT_CLASS(UNavigationSystemV1, "/Script/NavigationSystem")

DEFINE_LOG_CATEGORY_STATIC(LogNavigation, Log, All);

void UNavigationSystemV1::RegisterReflection(TClassBuilder<UNavigationSystemV1>& C)
{
    REFLECT_PROPERTY(C, MainNavData, CPF_None, EAccess::Private);
}

namespace
{
// The map is a function-local static, built on first use, so it does not depend on the order in
// which files initialise their statics.
std::map<const UWorld*, UNavigationSystemV1*>& Systems()
{
    static std::map<const UWorld*, UNavigationSystemV1*> Map;
    return Map;
}

const FName DefaultNavDataName("RecastNavMesh-Default");

// What the agent walks on and is stopped by: fixed world geometry that blocks pawns.
bool IsNavigationGeometry(const UPrimitiveComponent* Component)
{
    // A component without an owner still counts; one whose owner is on its way out does not.
    const AActor* Owner = Component->GetOwner();
    return Component->IsRegistered() && IsValid(Component) && (!Owner || !Owner->IsActorBeingDestroyed()) &&
           Component->IsCollisionEnabled() && Component->GetCollisionObjectType() == ECC_WorldStatic &&
           Component->GetCollisionResponseToChannel(ECC_Pawn) == ECR_Block && !Component->IsSimulatingPhysics();
}

// Without a physics scene the soup stays empty, and the build then ends with no polygons.
void GatherGeometry(UWorld& World, Phys::TriangleSoup& OutSoup)
{
    FPhysScene* Scene = FPhysScene::Get(&World);
    if (!Scene)
    {
        return;
    }
    TArray<UPrimitiveComponent*> Geometry;
    for (UPrimitiveComponent* Component : Scene->GetPrimitives())
    {
        if (IsNavigationGeometry(Component))
        {
            Geometry.Add(Component);
        }
    }
    // The scene keeps no order; creation order makes the build repeatable.
    std::sort(Geometry.begin(), Geometry.end(), [](const UPrimitiveComponent* A, const UPrimitiveComponent* B) {
        return A->GetCreationSerial() < B->GetCreationSerial();
    });
    for (const UPrimitiveComponent* Component : Geometry)
    {
        Phys::Shape Shape;
        Component->GetCollisionShape(Shape);
        OutSoup.AppendShape(Shape, ToPose(Component->GetComponentTransform()));
    }
}
} // namespace

UNavigationSystemV1::UNavigationSystemV1() = default;

UNavigationSystemV1* UNavigationSystemV1::GetForWorld(const UWorld* World)
{
    // A null world and a world without an entry both end up at end(), so both give null.
    const auto Found = World ? Systems().find(World) : Systems().end();
    return Found == Systems().end() ? nullptr : Found->second;
}

UWorld* UNavigationSystemV1::GetWorld() const
{
    return GetOuter() ? GetOuter()->GetWorld() : nullptr;
}

ANavigationData* UNavigationSystemV1::GetDefaultNavDataInstance(FNavigationSystem::ECreateIfMissing CreateNewIfNoneFound)
{
    UWorld* World = GetWorld();
    // A world that is tearing down gets no new actor, so even Create can return null.
    if (!MainNavData && CreateNewIfNoneFound == FNavigationSystem::Create && World && !World->IsTearingDown())
    {
        FActorSpawnParameters Params;
        Params.Name = DefaultNavDataName;
        MainNavData = World->SpawnActor<ARecastNavMesh>(Params);
    }
    return MainNavData;
}

bool UNavigationSystemV1::ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent,
    const ANavigationData* NavData, FSharedConstNavQueryFilter QueryFilter) const
{
    if (!NavData)
    {
        NavData = MainNavData;
    }
    // Catches both a missing default and an actor that has already been destroyed.
    if (!IsValid(NavData))
    {
        return false;
    }
    const FVector QueryExtent = Extent == INVALID_NAVEXTENT ? NavData->GetDefaultQueryExtent() : Extent;
    // The result goes through a local so that OutLocation keeps its value even if a ProjectPoint
    // override writes to its output before failing.
    FNavLocation Found;
    if (!NavData->ProjectPoint(Point, Found, QueryExtent, QueryFilter ? QueryFilter : NavData->GetDefaultQueryFilter()))
    {
        return false;
    }
    OutLocation = Found;
    return true;
}

void UNavigationSystemV1::Build()
{
    UWorld* World = GetWorld();
    if (!World)
    {
        return;
    }
    // Volumes runs parallel to Bounds and is there for the warning below. The actor list is walked
    // to its end before anything is spawned, because the spawn further down may change that list.
    TArray<FBox> Bounds;
    TArray<ANavMeshBoundsVolume*> Volumes;
    for (AActor* Actor : World->GetActors())
    {
        ANavMeshBoundsVolume* Volume = Cast<ANavMeshBoundsVolume>(Actor);
        if (Volume && !Volume->IsActorBeingDestroyed())
        {
            Volumes.Add(Volume);
            Bounds.Add(Volume->GetBounds());
        }
    }
    if (Bounds.Num() == 0)
    {
        // Nothing marks where to walk: no navigation data at all.
        if (MainNavData)
        {
            MainNavData->Destroy();
            MainNavData = nullptr;
        }
        return;
    }
    // A second Build finds the actor of the first one here and refills it, so pointers to the data
    // stay good across rebuilds.
    ARecastNavMesh* NavMesh = Cast<ARecastNavMesh>(GetDefaultNavDataInstance(FNavigationSystem::Create));
    if (!NavMesh)
    {
        return;
    }
    Phys::TriangleSoup Geometry;
    GatherGeometry(*World, Geometry);
    NavMesh->Rebuild(Geometry, Bounds);
    if (NavMesh->GetNumPolygons() == 0)
    {
        UE_LOG(LogNavigation, Warning, TEXT("Navigation bounds hold no walkable world-static geometry (%d volume(s), first %s)"),
            Bounds.Num(), *Volumes[0]->GetName());
    }
}

// Every world gets its navigation system when it is made; the navigation data
// is built just before the actors begin play, from the level as placed.
static const FWorldEventHookRegistrar GCreateNavigationSystem(EWorldEvent::Created, "Navigation", [](UWorld& World) {
    // The world is passed as the outer object, which is how GetWorld finds its way back to it.
    Systems()[&World] = NewObject<UNavigationSystemV1>(&World);
});
static const FWorldEventHookRegistrar GBuildNavigation(EWorldEvent::BeginPlayStarting, "Navigation", [](UWorld& World) {
    if (UNavigationSystemV1* System = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(&World))
    {
        System->Build();
    }
});
static const FWorldEventHookRegistrar GForgetNavigationSystem(EWorldEvent::TornDown, "Navigation", [](UWorld& World) {
    // Without this, a later world allocated at the same address could be given the old world's
    // system.
    Systems().erase(&World);
});
