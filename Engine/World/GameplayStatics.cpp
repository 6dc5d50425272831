/*
 * Answers questions about the running game from an object that can name its world. Each lookup
 * goes from the object to its world and on to the wanted part, and a null on the way gives a null
 * result. FinishSpawningActor differs: it works on the actor handed in.
 */
#include "World/GameplayStatics.h"

#include "World/GameModeBase.h"
#include "World/PlayerController.h"
#include "World/World.h"

IMPLEMENT_CLASS(UGameplayStatics, "/Script/Engine")

void UGameplayStatics::RegisterReflection(TClassBuilder<UGameplayStatics>&)
{
}

namespace
{
    UWorld* WorldOf(const UObject* WorldContextObject)
    {
        return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    }
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
    UWorld* World = WorldOf(WorldContextObject);
    // An index outside the list, such as -1, or 1 with a single player, gives null.
    if (!World || !World->GetPlayerControllers().IsValidIndex(PlayerIndex))
    {
        return nullptr;
    }
    return World->GetPlayerControllers()[PlayerIndex];
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
    APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
    // Null means either no such player or a player holding no pawn.
    return Controller ? Controller->GetPawn() : nullptr;
}

APlayerCameraManager* UGameplayStatics::GetPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex)
{
    APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
    return Controller ? Controller->PlayerCameraManager : nullptr;
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
    UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetAuthGameMode() : nullptr;
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
    UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetGameInstance() : nullptr;
}

// Second half of a deferred spawn: values set on the actor before this call are there when its
// construction runs.
AActor* UGameplayStatics::FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform)
{
    if (Actor)
    {
        Actor->FinishSpawning(SpawnTransform);
    }
    return Actor;
}
