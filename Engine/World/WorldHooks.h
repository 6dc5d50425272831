#pragma once

#include "CoreMinimal.h"

#include <functional>

class UWorld;

// Where other engine areas plug their per-frame work into every world's frame (the frame
// order is in Engine/README.md). Hooks of one phase run in the order they were added.
enum class EWorldTickPhase : uint8
{
    // Before the actors tick: the XR layer's poses and input.
    Input,
    // After the actors ticked, before the timers: the physics step.
    Physics,
};

enum class EWorldEvent : uint8
{
    // The world and its empty persistent level exist.
    Created,
    // Just before the actors begin play.
    BeginPlayStarting,
    // Every actor has ended play and no component is registered any more; the
    // world is freed next.
    TornDown,
};

struct FWorldHooks
{
    using FTickHook = std::function<void(UWorld& World, float DeltaSeconds)>;
    using FEventHook = std::function<void(UWorld& World)>;

    static void AddTickHook(EWorldTickPhase Phase, const char* Name, FTickHook Hook);
    static void AddEventHook(EWorldEvent Event, const char* Name, FEventHook Hook);

    static void RunTick(EWorldTickPhase Phase, UWorld& World, float DeltaSeconds);
    static void RunEvent(EWorldEvent Event, UWorld& World);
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
