/*
 * Implements the small value types that describe a collision query: conversions between query
 * types and channels, per-channel responses, the object type mask, the ignore lists and the hit
 * result. Channel values serve as array indices and as bit positions, so they are range checked
 * before a write. Failed conversions return a MAX value, which the setters here then drop.
 */
#include "Physics/CollisionTypes.h"

#include "Physics/HitResult.h"
#include "Physics/PrimitiveComponent.h"
#include "World/Actor.h"

namespace
{
// Object-type queries and trace-type queries in the engine's default order.
constexpr ECollisionChannel ObjectTypeChannels[ObjectTypeQuery_MAX] = {
    ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible};
// The position in the table is the query value, so the order must match the enum.
constexpr ECollisionChannel TraceTypeChannels[TraceTypeQuery_MAX] = {ECC_Visibility, ECC_Camera};
} // namespace

EObjectTypeQuery UEngineTypes::ConvertToObjectType(ECollisionChannel CollisionChannel)
{
    // The reverse lookup searches the table: ECC_PhysicsBody sits at index 3 and gives
    // ObjectTypeQuery4. Trace channels such as ECC_Visibility are not in it and give
    // ObjectTypeQuery_MAX.
    for (int32 i = 0; i < ObjectTypeQuery_MAX; ++i)
    {
        if (ObjectTypeChannels[i] == CollisionChannel)
        {
            return EObjectTypeQuery(i);
        }
    }
    return ObjectTypeQuery_MAX;
}

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(EObjectTypeQuery ObjectType)
{
    return ObjectType >= 0 && ObjectType < ObjectTypeQuery_MAX ? ObjectTypeChannels[ObjectType] : ECC_MAX;
}

ETraceTypeQuery UEngineTypes::ConvertToTraceType(ECollisionChannel CollisionChannel)
{
    for (int32 i = 0; i < TraceTypeQuery_MAX; ++i)
    {
        if (TraceTypeChannels[i] == CollisionChannel)
        {
            return ETraceTypeQuery(i);
        }
    }
    return TraceTypeQuery_MAX;
}

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(ETraceTypeQuery TraceType)
{
    return TraceType >= 0 && TraceType < TraceTypeQuery_MAX ? TraceTypeChannels[TraceType] : ECC_MAX;
}

void FCollisionResponseContainer::SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    // ECC_MAX, the result of a failed conversion, is one past the end of the array and must not be
    // written.
    if (Channel >= 0 && Channel < ECC_MAX)
    {
        EnumArray[Channel] = NewResponse;
    }
}

void FCollisionResponseContainer::SetAllChannels(ECollisionResponse NewResponse)
{
    for (ECollisionResponse& Response : EnumArray)
    {
        Response = NewResponse;
    }
}

ECollisionResponse FCollisionResponseContainer::GetResponse(ECollisionChannel Channel) const
{
    // An out-of-range channel reads as ignored, so it can neither block nor overlap.
    return Channel >= 0 && Channel < ECC_MAX ? EnumArray[Channel] : ECR_Ignore;
}

bool FCollisionResponseContainer::operator==(const FCollisionResponseContainer& Other) const
{
    for (int32 i = 0; i < ECC_MAX; ++i)
    {
        if (EnumArray[i] != Other.EnumArray[i])
        {
            return false;
        }
    }
    return true;
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(const TArray<EObjectTypeQuery>& ObjectTypes)
{
    for (EObjectTypeQuery Type : ObjectTypes)
    {
        const ECollisionChannel Channel = UEngineTypes::ConvertToCollisionChannel(Type);
        // Unknown types add nothing, so a list without a single known type leaves the mask at 0
        // and IsValid false.
        if (Channel != ECC_MAX)
        {
            AddObjectTypesToQuery(Channel);
        }
    }
}

void FCollisionObjectQueryParams::AddObjectTypesToQuery(ECollisionChannel QueryChannel)
{
    if (QueryChannel >= 0 && QueryChannel < ECC_MAX)
    {
        // One bit per channel: ECC_WorldDynamic (1) and ECC_Pawn (2) together give 2 | 4 = 6.
        ObjectTypesToQuery |= 1u << uint32(QueryChannel);
    }
}

void FCollisionObjectQueryParams::RemoveObjectTypesToQuery(ECollisionChannel QueryChannel)
{
    if (QueryChannel >= 0 && QueryChannel < ECC_MAX)
    {
        ObjectTypesToQuery &= ~(1u << uint32(QueryChannel));
    }
}

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
    : TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
{
    AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
    if (InIgnoreActor)
    {
        // Adding the same actor twice keeps one entry, which keeps the linear search in IsIgnored
        // short.
        IgnoredActors.AddUnique(InIgnoreActor);
    }
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
    for (const AActor* Actor : InIgnoreActors)
    {
        AddIgnoredActor(Actor);
    }
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
    if (InIgnoreComponent)
    {
        IgnoredComponents.AddUnique(InIgnoreComponent);
    }
}

bool FCollisionQueryParams::IsIgnored(const UPrimitiveComponent* Component) const
{
    // Component must not be null, since its owner is read. The Add methods never store null, so a
    // component without an owner matches no actor they added.
    return IgnoredComponents.Contains(Component) || IgnoredActors.Contains(Component->GetOwner());
}

AActor* FHitResult::GetActor() const { return Actor.Get(); }
UPrimitiveComponent* FHitResult::GetComponent() const { return Component.Get(); }

void FHitResult::Reset(float InTime, bool bPreserveTraceData)
{
    // Copied first because the assignment below wipes the whole result, trace ends included.
    const FVector Start = TraceStart;
    const FVector End = TraceEnd;
    *this = FHitResult();
    Time = InTime;
    if (bPreserveTraceData)
    {
        TraceStart = Start;
        TraceEnd = End;
    }
}
