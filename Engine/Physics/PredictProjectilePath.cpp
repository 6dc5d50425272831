/*
 * Flies a projectile along the parabola set by its launch velocity and gravity, in fixed time
 * steps, and traces each step as a line when collision is asked for. The constructors prepare the
 * parameters for an untraced flight, a trace against one object type or a trace by channel.
 * PredictProjectilePath empties the result, turns down unusable input, then adds the start and one
 * point per step until a hit or the end of the time. Its return value says whether a trace hit
 * something, so false covers a free flight as well as refused input.
 */
#include "Physics/PredictProjectilePath.h"

#include "Physics/PhysicsScene.h"
#include "World/GameplayStatics.h"
#include "World/World.h"

#include <algorithm>
#include <cmath>

DEFINE_LOG_CATEGORY_STATIC(LogProjectilePath, Log, All)

namespace
{
// Beyond this many steps a path costs more than a frame can give; such a
// request is flown with longer steps instead.
constexpr int32 MaxSteps = 10000;
} // namespace

// bTraceWithCollision keeps its default of false here. The two constructors below delegate to this
// one and then switch tracing on.
FPredictProjectilePathParams::FPredictProjectilePathParams(
    float InProjectileRadius, FVector InStartLocation, FVector InLaunchVelocity, float InMaxSimTime)
    : StartLocation(InStartLocation), LaunchVelocity(InLaunchVelocity), ProjectileRadius(InProjectileRadius),
      MaxSimTime(InMaxSimTime)
{
}

FPredictProjectilePathParams::FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation,
    FVector InLaunchVelocity, float InMaxSimTime, EObjectTypeQuery ObjectType, AActor* ActorToIgnore)
    : FPredictProjectilePathParams(InProjectileRadius, InStartLocation, InLaunchVelocity, InMaxSimTime)
{
    // bTraceWithChannel stays false, which sends the traces to ObjectTypes.
    bTraceWithCollision = true;
    ObjectTypes.Add(ObjectType);
    if (ActorToIgnore)
    {
        ActorsToIgnore.Add(ActorToIgnore);
    }
}

FPredictProjectilePathParams::FPredictProjectilePathParams(float InProjectileRadius, FVector InStartLocation,
    FVector InLaunchVelocity, float InMaxSimTime, ECollisionChannel InTraceChannel, AActor* ActorToIgnore)
    : FPredictProjectilePathParams(InProjectileRadius, InStartLocation, InLaunchVelocity, InMaxSimTime)
{
    // Both flags are needed, as the channel flag is read only once bTraceWithCollision has let the
    // step trace at all.
    bTraceWithCollision = true;
    bTraceWithChannel = true;
    TraceChannel = InTraceChannel;
    if (ActorToIgnore)
    {
        ActorsToIgnore.Add(ActorToIgnore);
    }
}

void FPredictProjectilePathResult::Reset()
{
    PathData.Reset();
    LastTraceDestination = FPredictProjectilePathPointData();
    HitResult = FHitResult();
}

void FPredictProjectilePathResult::AddPoint(const FVector& Location, const FVector& Velocity, float Time)
{
    PathData.Emplace(Location, Velocity, Time);
}

bool UGameplayStatics::PredictProjectilePath(
    const UObject* WorldContextObject, const FPredictProjectilePathParams& Params, FPredictProjectilePathResult& Result)
{
    // Emptied before the first check, so an early return can't leave the path of an earlier call
    // behind.
    Result.Reset();
    const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    if (!World)
    {
        return false;
    }
    // A frequency of 0 would make the step length below a division by zero, and one NaN in the
    // start or velocity would spread to the computed points.
    if (Params.StartLocation.ContainsNaN() || Params.LaunchVelocity.ContainsNaN() || !FMath::IsFinite(Params.MaxSimTime) ||
        !FMath::IsFinite(Params.SimFrequency) || Params.SimFrequency <= 0.0f)
    {
        UE_LOG(LogProjectilePath, Warning,
            TEXT("PredictProjectilePath: start, velocity and time must be finite and the frequency above 0; no path"));
        return false;
    }
    if (Params.ProjectileRadius > 0.0f)
    {
        UE_LOG(LogProjectilePath, Warning, TEXT("PredictProjectilePath: projectile radius %f is traced as a line"),
            double(Params.ProjectileRadius));
    }

    const FPhysScene* Scene = FPhysScene::Get(World);
    // Without an override and without a physics scene gravity is 0, and the path is a straight
    // line.
    const float GravityZ = Params.OverrideGravityZ != 0.0f ? Params.OverrideGravityZ : (Scene ? Scene->GetGravityZ() : 0.0f);
    const FVector Gravity(0.0f, 0.0f, GravityZ);
    const FVector& P0 = Params.StartLocation;
    const FVector& V0 = Params.LaunchVelocity;
    // Every point is taken from the closed form, so no error builds up over steps.
    const auto LocationAt = [&](float T) { return P0 + V0 * T + Gravity * (0.5f * T * T); };
    const auto VelocityAt = [&](float T) { return V0 + Gravity * T; };

    // Recorded before the time check, so a time of 0 or less still gives a path of one point, with
    // LastTraceDestination equal to it.
    Result.AddPoint(P0, V0, 0.0f);
    Result.LastTraceDestination = Result.PathData.Last();
    if (Params.MaxSimTime <= 0.0f)
    {
        return false;
    }
    // A step count within a hair of a whole number is that number, so 2 s at
    // 20 per second is 40 steps, not 41.
    const double ExactSteps = double(Params.MaxSimTime) * double(Params.SimFrequency);
    // Clamped as a double, before the cast, since a huge product would not fit an int32. The upper
    // bound is one above MaxSteps so that too long a request can still be told apart below: 600 s
    // at 20 per second is 12000 steps, clamped to 10001, then flown as 10000 steps of 0.06 s.
    int32 Steps = int32(std::clamp(std::ceil(ExactSteps - 1e-4), 1.0, double(MaxSteps) + 1.0));
    double StepSeconds = 1.0 / double(Params.SimFrequency);
    if (Steps > MaxSteps)
    {
        UE_LOG(LogProjectilePath, Warning, TEXT("PredictProjectilePath: %f steps asked for; flying %d"), ExactSteps, MaxSteps);
        Steps = MaxSteps;
        StepSeconds = double(Params.MaxSimTime) / double(MaxSteps);
    }

    static const FName TraceTag("PredictProjectilePath");
    FCollisionQueryParams Query(TraceTag, Params.bTraceComplex);
    Query.AddIgnoredActors(Params.ActorsToIgnore);
    const FCollisionObjectQueryParams Objects(Params.ObjectTypes);

    float T0 = 0.0f;
    FVector From = P0;
    for (int32 Step = 1; Step <= Steps; ++Step)
    {
        // The last step ends at MaxSimTime itself and may be shorter: 0.12 s at 20 per second
        // gives points at 0.05, 0.10 and 0.12.
        const float T1 = Step == Steps ? Params.MaxSimTime : float(Step * StepSeconds);
        const FVector To = LocationAt(T1);
        // Set before the trace, so after a hit it holds the point the step would have reached
        // unhindered.
        Result.LastTraceDestination = FPredictProjectilePathPointData(To, VelocityAt(T1), T1);
        if (Params.bTraceWithCollision)
        {
            FHitResult Hit;
            const bool bHit = Params.bTraceWithChannel
                ? World->LineTraceSingleByChannel(Hit, From, To, Params.TraceChannel, Query)
                : World->LineTraceSingleByObjectType(Hit, From, To, Objects, Query);
            Result.HitResult = Hit;
            if (bHit)
            {
                // Hit.Time is a fraction of this segment, not seconds. A hit halfway between 0.05
                // s and 0.10 s happens at 0.075 s.
                const float HitTime = T0 + Hit.Time * (T1 - T0);
                Result.AddPoint(Hit.Location, VelocityAt(HitTime), HitTime);
                return true;
            }
        }
        Result.AddPoint(To, VelocityAt(T1), T1);
        // The next segment starts exactly where this one ended, leaving no gap for an obstacle to
        // slip through.
        From = To;
        T0 = T1;
    }
    return false;
}
