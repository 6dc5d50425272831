/*
 * Keeps one list of named callbacks per tick phase and per world event. Registrars append to the
 * lists, and RunTick and RunEvent call the matching list with the world they are given, so all
 * worlds share the same hooks.
 */
#include "World/WorldHooks.h"

#include <vector>

namespace
{
    template <typename F>
    struct FNamed
    {
        FString Name;
        F Hook;
    };

    struct FHookTables
    {
        // Indexed by the enum value, so the last enumerator sets the size: Physics is 1, which
        // gives two lists. A phase added after Physics needs this bound moved.
        std::vector<FNamed<FWorldHooks::FTickHook>> Tick[size_t(EWorldTickPhase::Physics) + 1];
        std::vector<FNamed<FWorldHooks::FEventHook>> Event[size_t(EWorldEvent::TornDown) + 1];
    };

    // Function-local so registrars of any translation unit may run first.
    FHookTables& Tables()
    {
        static FHookTables T;
        return T;
    }
}

void FWorldHooks::AddTickHook(EWorldTickPhase Phase, const char* Name, FTickHook Hook)
{
    Tables().Tick[size_t(Phase)].push_back({FString(Name), std::move(Hook)});
}

void FWorldHooks::AddEventHook(EWorldEvent Event, const char* Name, FEventHook Hook)
{
    Tables().Event[size_t(Event)].push_back({FString(Name), std::move(Hook)});
}

void FWorldHooks::RunTick(EWorldTickPhase Phase, UWorld& World, float DeltaSeconds)
{
    for (const auto& Entry : Tables().Tick[size_t(Phase)])
    {
        Entry.Hook(World, DeltaSeconds);
    }
}

void FWorldHooks::RunEvent(EWorldEvent Event, UWorld& World)
{
    for (const auto& Entry : Tables().Event[size_t(Event)])
    {
        Entry.Hook(World);
    }
}
