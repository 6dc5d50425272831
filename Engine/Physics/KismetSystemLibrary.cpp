/*
 * Turns blueprint-style trace calls into world queries. Both traces reset the hit, find the world
 * through the context object, convert the query types to channels and pass on the parameters that
 * QueryParams builds. Without a world they return false.
 */
#include "Physics/KismetSystemLibrary.h"

#include "World/World.h"

namespace
{
FCollisionQueryParams QueryParams(const UObject* WorldContextObject, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
    bool bIgnoreSelf)
{
    // Shared by both traces, so object type traces carry this tag too.
    static const FName TraceTag("LineTraceSingle");
    FCollisionQueryParams Params(TraceTag, bTraceComplex);
    Params.AddIgnoredActors(ActorsToIgnore);
    if (bIgnoreSelf)
    {
        // Starts at the context object itself and moves outward. Stopping at the first actor
        // leaves any actor further out traceable, and a null context adds nothing.
        for (const UObject* Object = WorldContextObject; Object; Object = Object->GetOuter())
        {
            if (const AActor* Self = Cast<AActor>(Object))
            {
                Params.AddIgnoredActor(Self);
                break;
            }
        }
    }
    return Params;
}

UWorld* WorldOf(const UObject* WorldContextObject) { return WorldContextObject ? WorldContextObject->GetWorld() : nullptr; }
} // namespace

bool UKismetSystemLibrary::LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
    ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type,
    FHitResult& OutHit, bool bIgnoreSelf, FLinearColor, FLinearColor, float)
{
    // Done before the early return, so a failed call leaves a clean miss with Time 1 and the trace
    // ends, not the caller's previous hit.
    OutHit = FHitResult(Start, End);
    const UWorld* World = WorldOf(WorldContextObject);
    const ECollisionChannel Channel = UEngineTypes::ConvertToCollisionChannel(TraceChannel);
    if (!World || Channel == ECC_MAX)
    {
        return false;
    }
    return World->LineTraceSingleByChannel(OutHit, Start, End, Channel,
        QueryParams(WorldContextObject, bTraceComplex, ActorsToIgnore, bIgnoreSelf));
}

bool UKismetSystemLibrary::LineTraceSingleForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End,
    const TArray<EObjectTypeQuery>& ObjectTypes, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
    EDrawDebugTrace::Type, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor, FLinearColor, float)
{
    OutHit = FHitResult(Start, End);
    const UWorld* World = WorldOf(WorldContextObject);
    if (!World)
    {
        return false;
    }
    // Unknown object types drop out while the mask is built, so an empty or wholly unknown list
    // reaches the world as mask 0.
    return World->LineTraceSingleByObjectType(OutHit, Start, End, FCollisionObjectQueryParams(ObjectTypes),
        QueryParams(WorldContextObject, bTraceComplex, ActorsToIgnore, bIgnoreSelf));
}
