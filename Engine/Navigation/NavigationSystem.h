#pragma once

#include "CoreMinimal.h"
#include "Navigation/NavigationTypes.h"

class ANavigationData;
class UWorld;

// Every world has one. When play begins it builds the world's navigation data
// from the world-static geometry that blocks pawns inside the level's
// navigation bounds volumes; a level without bounds has no navigation data.
// The data is built once: later moves and spawns do not change it.
class UNavigationSystemV1 : public UObject
{
    GENERATED_BODY(UNavigationSystemV1, UObject)

public:
    UNavigationSystemV1();

    // The navigation system of World (of WorldContextObject's world); null
    // without a world.
    template <typename T>
    static T* GetCurrent(const UWorld* World)
    {
        return Cast<T>(GetForWorld(World));
    }
    template <typename T>
    static T* GetCurrent(const UObject* WorldContextObject)
    {
        return Cast<T>(GetForWorld(WorldContextObject ? WorldContextObject->GetWorld() : nullptr));
    }
    static UNavigationSystemV1* GetNavigationSystem(const UObject* WorldContextObject)
    {
        return GetCurrent<UNavigationSystemV1>(WorldContextObject);
    }

    UWorld* GetWorld() const override;

    // The data built from the level's bounds. Create makes empty data when there
    // is none (projection onto it fails); DontCreate returns null then.
    ANavigationData* GetDefaultNavDataInstance(FNavigationSystem::ECreateIfMissing CreateNewIfNoneFound = FNavigationSystem::DontCreate);
    ANavigationData* GetDefaultNavDataInstance() const { return MainNavData; }
    ANavigationData* GetMainNavData() const { return MainNavData; }

    // Projects Point onto NavData (the default data when null) within Extent
    // (the data's default extent for INVALID_NAVEXTENT). False, with OutLocation
    // untouched, when there is no data or no navigable point within the extent.
    bool ProjectPointToNavigation(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent = INVALID_NAVEXTENT,
        const ANavigationData* NavData = nullptr, FSharedConstNavQueryFilter QueryFilter = nullptr) const;

    // (Re)builds the navigation data from the level as it stands now.
    void Build();

private:
    static UNavigationSystemV1* GetForWorld(const UWorld* World);

    UPROPERTY() ANavigationData* MainNavData = nullptr;
};

namespace FNavigationSystem
{
template <typename T>
T* GetCurrent(const UWorld* World)
{
    return UNavigationSystemV1::GetCurrent<T>(World);
}
template <typename T>
T* GetCurrent(const UObject* WorldContextObject)
{
    return UNavigationSystemV1::GetCurrent<T>(WorldContextObject);
}
} // namespace FNavigationSystem
