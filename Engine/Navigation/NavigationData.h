#pragma once

#include "CoreMinimal.h"
#include "Navigation/NavigationTypes.h"
#include "World/Actor.h"

// Navigation data of a world: what the navigation system projects points onto.
class ANavigationData : public AActor
{
    GENERATED_BODY(ANavigationData, AActor)

public:
    ANavigationData();

    // The nearest navigable point within Point +- Extent (half sizes). A null
    // filter means the default one.
    virtual bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent,
        FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const = 0;

    FSharedConstNavQueryFilter GetDefaultQueryFilter() const { return DefaultQueryFilter; }
    // The extent a query takes when it passes INVALID_NAVEXTENT.
    FVector GetDefaultQueryExtent() const { return DefaultQueryExtent; }

protected:
    FSharedConstNavQueryFilter DefaultQueryFilter;
    FVector DefaultQueryExtent = FVector(50.0f, 50.0f, 250.0f);

private:
    UPROPERTY() USceneComponent* SceneRoot = nullptr;
};
