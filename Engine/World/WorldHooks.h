#pragma once

#include "CoreMinimal.h"

#include <functional>

class AActor;
class UWorld;

// Where other engine areas plug their per-frame work into every world's frame:
//   Input      -> actors tick -> PostActors -> Physics -> timers -> PostTimers -> collector
// Hooks of one phase run in the order they were added.
enum class EWorldTickPhase : uint8
{
    Input,
    PostActors,
    Physics,
    PostTimers,
};

enum class EWorldEvent : uint8
{
    // The world and its empty persistent level exist.
    Created,
    // Just before the actors begin play.
    BeginPlayStarting,
    // Every actor has begun play.
    BeginPlayFinished,
    // Before the actors end play at tear-down.
    TearingDown,
    // Every actor has ended play and no component is registered any more; the
    // world is freed next.
    TornDown,
};

struct FWorldHooks
{
    using FTickHook = std::function<void(UWorld& World, float DeltaSeconds)>;
    using FEventHook = std::function<void(UWorld& World)>;
    // May the class be spawned at Transform? False refuses spawns that must not collide.
    using FEncroachHook = std::function<bool(UWorld& World, UClass* Class, const FTransform& Transform)>;
    // May Actor stand at Location (which the hook may adjust)? False refuses a teleport.
    using FTeleportSpotHook = std::function<bool(UWorld& World, AActor* Actor, FVector& Location, const FRotator& Rotation)>;

    static void AddTickHook(EWorldTickPhase Phase, const char* Name, FTickHook Hook);
    static void AddEventHook(EWorldEvent Event, const char* Name, FEventHook Hook);
    static void SetEncroachHook(FEncroachHook Hook);
    static void SetTeleportSpotHook(FTeleportSpotHook Hook);

    static void RunTick(EWorldTickPhase Phase, UWorld& World, float DeltaSeconds);
    static void RunEvent(EWorldEvent Event, UWorld& World);
    static bool IsFreeToSpawn(UWorld& World, UClass* Class, const FTransform& Transform);
    static bool FindTeleportSpot(UWorld& World, AActor* Actor, FVector& Location, const FRotator& Rotation);
};

// Adds a tick hook at static initialisation: static FWorldTickHookRegistrar R(EWorldTickPhase::Physics, "Physics", &Step);
struct FWorldTickHookRegistrar
{
    FWorldTickHookRegistrar(EWorldTickPhase Phase, const char* Name, FWorldHooks::FTickHook Hook)
    {
        FWorldHooks::AddTickHook(Phase, Name, std::move(Hook));
    }
};

struct FWorldEventHookRegistrar
{
    FWorldEventHookRegistrar(EWorldEvent Event, const char* Name, FWorldHooks::FEventHook Hook)
    {
        FWorldHooks::AddEventHook(Event, Name, std::move(Hook));
    }
};
