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
        std::vector<FNamed<FWorldHooks::FTickHook>> Tick[4];
        std::vector<FNamed<FWorldHooks::FEventHook>> Event[size_t(EWorldEvent::TornDown) + 1];
        FWorldHooks::FEncroachHook Encroach;
        FWorldHooks::FTeleportSpotHook TeleportSpot;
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

void FWorldHooks::SetEncroachHook(FEncroachHook Hook)
{
    Tables().Encroach = std::move(Hook);
}

void FWorldHooks::SetTeleportSpotHook(FTeleportSpotHook Hook)
{
    Tables().TeleportSpot = std::move(Hook);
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

bool FWorldHooks::IsFreeToSpawn(UWorld& World, UClass* Class, const FTransform& Transform)
{
    return !Tables().Encroach || Tables().Encroach(World, Class, Transform);
}

bool FWorldHooks::FindTeleportSpot(UWorld& World, AActor* Actor, FVector& Location, const FRotator& Rotation)
{
    return !Tables().TeleportSpot || Tables().TeleportSpot(World, Actor, Location, Rotation);
}
