#pragma once

#include "CoreMinimal.h"
#include "Physics/CollisionTypes.h"
#include "World/Actor.h"
#include "World/Level.h"
#include "World/TimerManager.h"
#include "World/WorldHooks.h"

#include <memory>

class AGameModeBase;
class ALevelScriptActor;
class APawn;
class APlayerController;
class UGameInstance;

struct FActorSpawnParameters
{
    // NAME_None picks "Class_N"; a name already used in the level refuses the spawn.
    FName Name;
    AActor* Owner = nullptr;
    APawn* Instigator = nullptr;
    // Undefined uses the class's own SpawnCollisionHandlingMethod.
    ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
    // Stop after construction and component registration; FinishSpawning completes it.
    bool bDeferConstruction = false;
    bool bNoFail = false;
};

// One world: a persistent level of actors, a timer manager, the game mode and the players,
// and the fixed-step frame.
//
// A frame (Tick) goes as Engine/README.md's frame order says: the clock, the Input hooks,
// the actor ticks, the Physics hooks, the timers, the collector.
class UWorld : public UObject
{
    GENERATED_BODY(UWorld, UObject)

public:
    UWorld();

    // A new world with an empty persistent level. Free it with DestroyWorld.
    static UWorld* CreateWorld(FName WorldName = NAME_None);
    // Ends play for every actor and frees the world at once (runs the collector).
    void DestroyWorld();
    bool IsTearingDown() const { return bIsTearingDown; }

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
    ULevel* PersistentLevel = nullptr;
    ULevel* GetCurrentLevel() const { return PersistentLevel; }
    const TArray<AActor*>& GetActors() const { return PersistentLevel->Actors; }

    // --- Spawning -----------------------------------------------------------------------
    AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    AActor* SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    AActor* SpawnActorAbsolute(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return SpawnActor(Class, &Transform, SpawnParameters);
    }

    template <typename T>
    T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(T::StaticClass(), static_cast<const FVector*>(nullptr), nullptr, SpawnParameters));
    }
    template <typename T>
    T* SpawnActor(const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters));
    }
    template <typename T>
    T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, static_cast<const FVector*>(nullptr), nullptr, SpawnParameters));
    }
    template <typename T>
    T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
    }
    template <typename T>
    T* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
    }
    template <typename T>
    T* SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr,
                          ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined)
    {
        FActorSpawnParameters Params;
        Params.Owner = Owner;
        Params.Instigator = Instigator;
        Params.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
        Params.bDeferConstruction = true;
        return Cast<T>(SpawnActor(Class, &Transform, Params));
    }

    bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

    // --- The level's script actor, game mode and players ----------------------------------
    ALevelScriptActor* GetLevelScriptActor(ULevel* OwnerLevel = nullptr) const;
    // Spawns the level's script actor (once per level; Class must be an ALevelScriptActor).
    ALevelScriptActor* SpawnLevelScriptActor(UClass* Class);

    // Spawns the game mode of Class (an AGameModeBase); once per world.
    bool SetGameMode(UClass* GameModeClass);
    AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
    template <typename T>
    T* GetAuthGameMode() const { return Cast<T>(AuthorityGameMode); }
    UGameInstance* GetGameInstance() const { return OwningGameInstance; }
    template <typename T>
    T* GetGameInstance() const { return Cast<T>(OwningGameInstance); }
    void SetGameInstance(UGameInstance* NewGameInstance) { OwningGameInstance = NewGameInstance; }
    // Player controllers in the order they were spawned.
    const TArray<APlayerController*>& GetPlayerControllers() const { return PlayerControllers; }
    APlayerController* GetFirstPlayerController() const;
    template <typename T>
    T* GetFirstPlayerController() const { return Cast<T>(GetFirstPlayerController()); }

    // --- Play ------------------------------------------------------------------------------
    // Begins play of every actor in level order, including actors spawned meanwhile.
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }
    void Tick(float DeltaSeconds);
    void Tick(ELevelTick, float DeltaSeconds) { Tick(DeltaSeconds); }
    float GetTimeSeconds() const { return float(TimeSeconds); }
    float GetDeltaSeconds() const { return DeltaTimeSeconds; }
    // Frames ticked so far; the first Tick makes it 1.
    int64 GetFrameNumber() const { return FrameNumber; }
    FTimerManager& GetTimerManager() const { return *TimerManager; }

    // The default frame length of the fixed-step loop.
    float FixedDeltaSeconds = 1.0f / 90.0f;

    // --- Collision queries (simple collision only) ----------------------------------------
    // The first blocking hit on the segment: a component with query collision
    // that blocks TraceChannel while ResponseParam blocks its object type.
    bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
        const FCollisionQueryParams& Params = FCollisionQueryParams(),
        const FCollisionResponseParams& ResponseParam = FCollisionResponseParams()) const;
    // The first hit on a component with query collision of one of the object types.
    bool LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End,
        const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params = FCollisionQueryParams()) const;

    void BeginDestroy() override;

private:
    AActor* SpawnActorInternal(UClass* Class, const FTransform& Transform, bool bUseRootScale, const FActorSpawnParameters& Params);

    AGameModeBase* AuthorityGameMode = nullptr;
    UGameInstance* OwningGameInstance = nullptr;
    TArray<APlayerController*> PlayerControllers;
    std::unique_ptr<FTimerManager> TimerManager;
    double TimeSeconds = 0.0;
    float DeltaTimeSeconds = 0.0f;
    int64 FrameNumber = 0;
    bool bBegunPlay = false;
    bool bIsTearingDown = false;
};
