#pragma once

#include "CoreMinimal.h"

// Channels double as object types (what a component is) and as trace channels
// (what a query asks for). Only the engine's built-in channels exist.
enum ECollisionChannel : int
{
    ECC_WorldStatic,
    ECC_WorldDynamic,
    ECC_Pawn,
    ECC_Visibility,
    ECC_Camera,
    ECC_PhysicsBody,
    ECC_Vehicle,
    ECC_Destructible,
    ECC_MAX,
};

// Ordered: the weaker of two responses is the smaller one.
enum ECollisionResponse : int
{
    ECR_Ignore,
    ECR_Overlap,
    ECR_Block,
    ECR_MAX,
};

namespace ECollisionEnabled
{
enum Type : int
{
    NoCollision,
    QueryOnly,
    PhysicsOnly,
    QueryAndPhysics,
};
}

inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type Enabled)
{
    return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}
inline bool CollisionEnabledHasPhysics(ECollisionEnabled::Type Enabled)
{
    return Enabled == ECollisionEnabled::PhysicsOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

// Object types as queries name them, in the engine's default order.
enum EObjectTypeQuery : int
{
    ObjectTypeQuery1, // WorldStatic
    ObjectTypeQuery2, // WorldDynamic
    ObjectTypeQuery3, // Pawn
    ObjectTypeQuery4, // PhysicsBody
    ObjectTypeQuery5, // Vehicle
    ObjectTypeQuery6, // Destructible
    ObjectTypeQuery_MAX,
};

enum ETraceTypeQuery : int
{
    TraceTypeQuery1, // Visibility
    TraceTypeQuery2, // Camera
    TraceTypeQuery_MAX,
};

struct UEngineTypes
{
    // ObjectTypeQuery_MAX / TraceTypeQuery_MAX / ECC_MAX when there is no match.
    static EObjectTypeQuery ConvertToObjectType(ECollisionChannel CollisionChannel);
    static ECollisionChannel ConvertToCollisionChannel(EObjectTypeQuery ObjectType);
    static ETraceTypeQuery ConvertToTraceType(ECollisionChannel CollisionChannel);
    static ECollisionChannel ConvertToCollisionChannel(ETraceTypeQuery TraceType);
};

// One response per channel.
struct FCollisionResponseContainer
{
    ECollisionResponse EnumArray[ECC_MAX];

    FCollisionResponseContainer() { SetAllChannels(ECR_Block); }
    explicit FCollisionResponseContainer(ECollisionResponse Default) { SetAllChannels(Default); }

    void SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);
    void SetAllChannels(ECollisionResponse NewResponse);
    ECollisionResponse GetResponse(ECollisionChannel Channel) const;
    bool operator==(const FCollisionResponseContainer& Other) const;
    bool operator!=(const FCollisionResponseContainer& Other) const { return !(*this == Other); }
};

// Which object types a query looks for.
struct FCollisionObjectQueryParams
{
    uint32 ObjectTypesToQuery = 0;

    FCollisionObjectQueryParams() = default;
    explicit FCollisionObjectQueryParams(ECollisionChannel QueryChannel) { AddObjectTypesToQuery(QueryChannel); }
    explicit FCollisionObjectQueryParams(const TArray<EObjectTypeQuery>& ObjectTypes);

    void AddObjectTypesToQuery(ECollisionChannel QueryChannel);
    void RemoveObjectTypesToQuery(ECollisionChannel QueryChannel);
    bool IsValid() const { return ObjectTypesToQuery != 0; }
    bool Contains(ECollisionChannel Channel) const { return (ObjectTypesToQuery & (1u << uint32(Channel))) != 0; }
};

class AActor;
class UPrimitiveComponent;

// Common query options. Only simple collision exists, so bTraceComplex is kept
// for the callers' sake and changes nothing.
struct FCollisionQueryParams
{
    FName TraceTag;
    bool bTraceComplex = false;
    bool bReturnPhysicalMaterial = false;

    FCollisionQueryParams() = default;
    FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr);

    void AddIgnoredActor(const AActor* InIgnoreActor);
    void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
    void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent);
    bool IsIgnored(const UPrimitiveComponent* Component) const;

    TArray<const AActor*> IgnoredActors;
    TArray<const UPrimitiveComponent*> IgnoredComponents;
};

struct FCollisionResponseParams
{
    FCollisionResponseContainer CollisionResponse;
    FCollisionResponseParams() = default;
    explicit FCollisionResponseParams(ECollisionResponse DefaultResponse) : CollisionResponse(DefaultResponse) {}
};

namespace EDrawDebugTrace
{
enum Type : int
{
    None,
    ForOneFrame,
    ForDuration,
    Persistent,
};
}
