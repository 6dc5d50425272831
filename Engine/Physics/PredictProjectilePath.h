#pragma once

#include "CoreMinimal.h"
#include "Physics/CollisionTypes.h"
#include "Physics/HitResult.h"

class AActor;

// What UGameplayStatics::PredictProjectilePath is asked to simulate.
struct FPredictProjectilePathParams
{
    FVector StartLocation = FVector::ZeroVector;
    // Units per second.
    FVector LaunchVelocity = FVector::ZeroVector;
    bool bTraceWithCollision = false;
    // Traces are lines whatever the radius; a positive one is logged.
    float ProjectileRadius = 0.0f;
    // Seconds of flight simulated at most.
    float MaxSimTime = 2.0f;
    // Trace by TraceChannel when set, else against ObjectTypes.
    bool bTraceWithChannel = false;
    ECollisionChannel TraceChannel = ECC_WorldStatic;
    TArray<EObjectTypeQuery> ObjectTypes;
    TArray<AActor*> ActorsToIgnore;
    // Steps per second of simulated flight.
    float SimFrequency = 20.0f;
    // 0 takes the world's gravity.
    float OverrideGravityZ = 0.0f;
    EDrawDebugTrace::Type DrawDebugType = EDrawDebugTrace::None;
    float DrawDebugTime = 1.0f;
    bool bTraceComplex = false;

    FPredictProjectilePathParams() = default;
    // Without collision.
    FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime);
    // Tracing against one object type.
    FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime,
        EObjectTypeQuery ObjectType, AActor* ActorToIgnore = nullptr);
    // Tracing by channel.
    FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime,
        ECollisionChannel InTraceChannel, AActor* ActorToIgnore = nullptr);
};

// One point of a predicted path.
struct FPredictProjectilePathPointData
{
    FVector Location = FVector::ZeroVector;
    FVector Velocity = FVector::ZeroVector;
    // Seconds since the start.
    float Time = 0.0f;

    FPredictProjectilePathPointData() = default;
    FPredictProjectilePathPointData(const FVector& InLocation, const FVector& InVelocity, float InTime)
        : Location(InLocation), Velocity(InVelocity), Time(InTime)
    {
    }
};

struct FPredictProjectilePathResult
{
    // The start at time 0, one point per step, and the hit point when there
    // was a hit (it ends the path).
    TArray<FPredictProjectilePathPointData> PathData;
    // Where the last segment traced ended: beyond the hit when there was one.
    FPredictProjectilePathPointData LastTraceDestination;
    // The hit of the last segment traced (its TraceStart and TraceEnd are that
    // segment's, Time the fraction along it).
    FHitResult HitResult;

    void Reset();
    void AddPoint(const FVector& Location, const FVector& Velocity, float Time);
};
