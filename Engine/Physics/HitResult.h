#pragma once

#include "CoreMinimal.h"

class AActor;
class UPrimitiveComponent;

// What a trace (or a sweep) found. Location is where the trace shape ended
// up; for line traces it equals ImpactPoint.
struct FHitResult
{
    bool bBlockingHit = false;
    bool bStartPenetrating = false;
    // Fraction of the way from TraceStart to TraceEnd, 1 when nothing was hit.
    float Time = 1.0f;
    float Distance = 0.0f;
    FVector Location = FVector::ZeroVector;
    FVector ImpactPoint = FVector::ZeroVector;
    FVector Normal = FVector::ZeroVector;
    FVector ImpactNormal = FVector::ZeroVector;
    FVector TraceStart = FVector::ZeroVector;
    FVector TraceEnd = FVector::ZeroVector;
    int32 Item = INDEX_NONE;
    // Weak, as the engine keeps them: a destroyed actor reads back as null.
    TWeakObjectPtr<AActor> Actor;
    TWeakObjectPtr<UPrimitiveComponent> Component;

    FHitResult() = default;
    FHitResult(const FVector& Start, const FVector& End) : TraceStart(Start), TraceEnd(End) {}

    AActor* GetActor() const;
    UPrimitiveComponent* GetComponent() const;
    bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
    void Reset(float InTime = 1.0f, bool bPreserveTraceData = true);
};
