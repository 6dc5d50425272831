#pragma once

// Loads a level file into a world: first every class, property, component and
// value is checked against the class registry (Check), and only a level without
// a single fault is spawned (Spawn), so nothing is ever loaded half.

#include "Runner/LevelFile.h"

#include "CoreMinimal.h"

#include <string>
#include <vector>

class AActor;
class UWorld;

namespace Runner
{
struct FResolvedValue
{
    FProperty* Property = nullptr;
    std::string Text;       // the value in the engine's text form; empty for references to placed actors
    int ActorRef = -1;      // references to placed actors: index of the actor named, -1 for None
};

struct FResolvedComponent
{
    const FLevelComponentDesc* Desc = nullptr;
    std::vector<FResolvedValue> Values;
};

struct FResolvedActor
{
    const FLevelActorDesc* Desc = nullptr;
    UClass* Class = nullptr;
    std::vector<FResolvedValue> Values;
    std::vector<FResolvedComponent> Components;
};

struct FResolvedLevel
{
    const FLevelDesc* Desc = nullptr;
    UClass* LevelScriptClass = nullptr;  // null: the engine's default
    UClass* GameModeClass = nullptr;     // null: the project's default
    std::vector<FResolvedActor> Actors;
};

class FLevelLoader
{
public:
    // Resolves every name of the level; every fault adds an error with file, line and path.
    static bool Check(const FLevelDesc& Level, FResolvedLevel& Out, std::vector<FLevelError>& Errors);

    // Spawns the checked level's actors into World (before play begins), applies their
    // transforms, properties and component settings, and fills Spawned in level order.
    static bool Spawn(UWorld* World, const FResolvedLevel& Level, std::vector<AActor*>& Spawned, std::vector<FLevelError>& Errors);
};
}
