#pragma once

#include "CoreMinimal.h"
#include "Physics/CollisionTypes.h"
#include "Physics/HitResult.h"

class AActor;

// The engine's blueprint trace helpers that game code calls as statics.
// Debug drawing is accepted and ignored: nothing here renders.
struct UKismetSystemLibrary
{
    // bIgnoreSelf ignores the actor the call comes from: WorldContextObject
    // itself when it is an actor, else the nearest actor it lives in.
    static bool LineTraceSingle(const UObject* WorldContextObject, const FVector Start, const FVector End,
        ETraceTypeQuery TraceChannel, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
        EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf,
        FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
    static bool LineTraceSingleForObjects(const UObject* WorldContextObject, const FVector Start, const FVector End,
        const TArray<EObjectTypeQuery>& ObjectTypes, bool bTraceComplex, const TArray<AActor*>& ActorsToIgnore,
        EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf,
        FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
};
