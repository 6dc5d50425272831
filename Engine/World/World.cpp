/*
 * Creates a world, fills it with actors, runs its frames and tears it down. The level's actor list
 * is kept in spawn order, and that order drives both begin play and ticking. Callbacks may spawn
 * or destroy actors at almost any point, so loops walk a copy of the list or go by index. Two
 * flags gate the work: actors tick only once BeginPlay has finished, and teardown refuses new
 * spawns and further frames.
 */
#include "World/World.h"

#include "World/GameInstance.h"
#include "World/GameModeBase.h"
#include "World/LevelScriptActor.h"
#include "World/PlayerController.h"

IMPLEMENT_CLASS(ULevel, "/Script/Engine")
IMPLEMENT_CLASS(UWorld, "/Script/Engine")

void ULevel::RegisterReflection(TClassBuilder<ULevel>&)
{
}

void UWorld::RegisterReflection(TClassBuilder<UWorld>&)
{
}

ULevel::ULevel() = default;

UWorld* ULevel::GetWorld() const
{
    return GetTypedOuter<UWorld>();
}

UWorld::UWorld() : TimerManager(std::make_unique<FTimerManager>())
{
}

UWorld* UWorld::CreateWorld(FName WorldName)
{
    UWorld* World = NewObject<UWorld>(nullptr, UWorld::StaticClass(), WorldName);
    World->PersistentLevel = NewObject<ULevel>(World, ULevel::StaticClass(), FName("PersistentLevel"));
    // Runs after the level is in place, so a Created hook can already use it.
    FWorldHooks::RunEvent(EWorldEvent::Created, *World);
    return World;
}

void UWorld::DestroyWorld()
{
    // Set before any callback runs, so an EndPlay that calls DestroyWorld again returns here.
    if (bIsTearingDown)
    {
        return;
    }
    bIsTearingDown = true;
    // Play ends for the whole list before any components are unregistered in the second loop, so
    // an EndPlay can still reach other actors with their components registered. The copy is needed
    // because EndPlay may destroy actors, which takes them off the list.
    for (AActor* Actor : TArray<AActor*>(PersistentLevel->Actors))
    {
        if (!Actor->IsPendingKill())
        {
            Actor->RouteEndPlay(EEndPlayReason::Quit);
        }
    }
    for (AActor* Actor : TArray<AActor*>(PersistentLevel->Actors))
    {
        Actor->UnregisterAllComponents();
        // With this flag set, a later DestroyActor on the actor returns early.
        Actor->bActorIsBeingDestroyed = true;
    }
    // The hooks run while the actor list, players and game mode are still filled in; all of these
    // are emptied just below.
    FWorldHooks::RunEvent(EWorldEvent::TornDown, *this);
    // A fresh manager drops all pending timers at once and keeps GetTimerManager usable until the
    // world is freed.
    TimerManager = std::make_unique<FTimerManager>();
    PersistentLevel->Actors.Reset();
    PersistentLevel->LevelScriptActor = nullptr;
    PlayerControllers.Reset();
    AuthorityGameMode = nullptr;
    // The game instance may already point at another world, which must not be cleared.
    if (OwningGameInstance && OwningGameInstance->GetWorld() == this)
    {
        OwningGameInstance->SetWorld(nullptr);
    }
    // Everything in the world has the world as its outer and goes with it.
    MarkPendingKill();
    // The world itself may be freed here, so no member may be touched afterwards.
    CollectGarbage();
}

void UWorld::BeginDestroy()
{
    Super::BeginDestroy();
}

// --- Spawning -----------------------------------------------------------------------------

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
    const FTransform Transform(Rotation ? *Rotation : FRotator::ZeroRotator, Location ? *Location : FVector::ZeroVector);
    // A location and rotation carry no scale, hence the request to keep the root's own.
    return SpawnActorInternal(Class, Transform, true, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
    // A given transform also replaces the root's scale; a null one means identity with the root's
    // scale kept.
    return SpawnActorInternal(Class, Transform ? *Transform : FTransform::Identity, Transform == nullptr, SpawnParameters);
}

AActor* UWorld::SpawnActorInternal(UClass* Class, const FTransform& Transform, bool bUseRootScale, const FActorSpawnParameters& Params)
{
    if (!Class)
    {
        UE_LOG(LogTemp, Error, TEXT("SpawnActor failed: no class given"));
        return nullptr;
    }
    if (!Class->IsChildOf(AActor::StaticClass()) || !Class->CanConstruct())
    {
        UE_LOG(LogTemp, Error, TEXT("SpawnActor failed: %s is not a spawnable actor class"), *Class->GetName());
        return nullptr;
    }
    if (bIsTearingDown)
    {
        UE_LOG(LogTemp, Warning, TEXT("SpawnActor of %s refused: the world is being torn down"), *Class->GetName());
        return nullptr;
    }
    if (!Params.Name.IsNone() && StaticFindObjectFast(nullptr, PersistentLevel, Params.Name))
    {
        UE_LOG(LogTemp, Error, TEXT("SpawnActor failed: the name %s is already taken in the level"), *Params.Name.ToString());
        return nullptr;
    }
    // The class's default object exists before its first instance, as at engine start-up.
    Class->GetDefaultObject();

    AActor* Actor = static_cast<AActor*>(StaticConstructObject(Class, PersistentLevel, Params.Name, RF_NoFlags, AActor::StaticClass()));
    // These are set after the constructor has run, so an actor's constructor cannot rely on its
    // world, owner or instigator.
    Actor->World = this;
    Actor->Owner = Params.Owner;
    Actor->Instigator = Params.Instigator;
    PersistentLevel->Actors.Add(Actor);
    if (APlayerController* Player = Cast<APlayerController>(Actor))
    {
        PlayerControllers.Add(Player);
    }

    // The root takes the spawn transform; spawning by location and rotation keeps the
    // root's own scale.
    if (USceneComponent* Root = Actor->GetRootComponent())
    {
        FTransform Place = Transform;
        if (bUseRootScale)
        {
            // A root built with scale 2 stays at 2 when spawned by location, but becomes 1 when
            // spawned with a transform of scale 1.
            Place.SetScale3D(Root->RelativeScale3D);
        }
        // Placed before registration, so components register at their final position.
        Root->SetWorldTransform(Place, false, nullptr, ETeleportType::TeleportPhysics);
    }
    Actor->RegisterAllComponents();
    if (!Params.bDeferConstruction)
    {
        // With a root, the actor's real transform is passed, including a kept scale; without one,
        // only the requested transform is known.
        Actor->FinishSpawning(Actor->GetRootComponent() ? Actor->GetActorTransform() : Transform);
    }
    // Construction code may destroy the actor, and the caller then gets null. A deferred actor is
    // returned unfinished and needs FinishSpawning.
    return Actor->IsPendingKill() ? nullptr : Actor;
}

bool UWorld::DestroyActor(AActor* Actor, bool, bool)
{
    // Null or already destroyed actors count as success. This also ends the recursion when
    // Destroyed or EndPlay destroys the same actor again.
    if (!Actor || Actor->IsPendingKill() || Actor->bActorIsBeingDestroyed)
    {
        return true;
    }
    Actor->bActorIsBeingDestroyed = true;
    // During world teardown the callbacks, detaching and component destruction are skipped, and
    // the actor is only unlisted and marked.
    if (!bIsTearingDown)
    {
        Actor->Destroyed();
        Actor->RouteEndPlay(EEndPlayReason::Destroyed);
        // Actors riding on this one stay where they are.
        TArray<AActor*> Attached;
        Actor->GetAttachedActors(Attached);
        for (AActor* Child : Attached)
        {
            Child->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
        }
        Actor->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
        // Comes after the callbacks, so a timer the actor set on itself in Destroyed or EndPlay is
        // removed too.
        TimerManager->ClearAllTimersForObject(Actor);
        for (UActorComponent* Component : TArray<UActorComponent*>(Actor->OwnedComponents))
        {
            Component->DestroyComponent();
        }
    }
    PersistentLevel->Actors.RemoveSingle(Actor);
    if (PersistentLevel->LevelScriptActor == Actor)
    {
        PersistentLevel->LevelScriptActor = nullptr;
    }
    if (AuthorityGameMode == Actor)
    {
        AuthorityGameMode = nullptr;
    }
    if (APlayerController* Player = Cast<APlayerController>(Actor))
    {
        PlayerControllers.RemoveSingle(Player);
    }
    // Marked last, after the lists and pointers above have let go of the actor. The collector at
    // the end of Tick deals with it later.
    Actor->MarkPendingKill();
    return true;
}

// --- Level script actor, game mode, players -------------------------------------------------

ALevelScriptActor* UWorld::GetLevelScriptActor(ULevel* OwnerLevel) const
{
    const ULevel* Level = OwnerLevel ? OwnerLevel : PersistentLevel;
    return Level ? Level->LevelScriptActor : nullptr;
}

ALevelScriptActor* UWorld::SpawnLevelScriptActor(UClass* Class)
{
    if (PersistentLevel->LevelScriptActor)
    {
        UE_LOG(LogTemp, Error, TEXT("The level already has its script actor %s"), *PersistentLevel->LevelScriptActor->GetName());
        return nullptr;
    }
    if (!Class || !Class->IsChildOf(ALevelScriptActor::StaticClass()))
    {
        UE_LOG(LogTemp, Error, TEXT("%s is not a level script actor class"), Class ? *Class->GetName() : TEXT("No class"));
        return nullptr;
    }
    ALevelScriptActor* Script = Cast<ALevelScriptActor>(SpawnActor(Class));
    // Stored only after the spawn returns, so GetLevelScriptActor gives null while the script
    // actor is being constructed. A failed spawn leaves the slot empty for another try.
    PersistentLevel->LevelScriptActor = Script;
    return Script;
}

bool UWorld::SetGameMode(UClass* GameModeClass)
{
    if (AuthorityGameMode)
    {
        UE_LOG(LogTemp, Error, TEXT("The world already has its game mode %s"), *AuthorityGameMode->GetName());
        return false;
    }
    if (!GameModeClass || !GameModeClass->IsChildOf(AGameModeBase::StaticClass()))
    {
        UE_LOG(LogTemp, Error, TEXT("%s is not a game mode class"), GameModeClass ? *GameModeClass->GetName() : TEXT("No class"));
        return false;
    }
    AuthorityGameMode = Cast<AGameModeBase>(SpawnActor(GameModeClass));
    // False also when the spawn itself failed; the slot is then still empty and the call can be
    // repeated.
    return AuthorityGameMode != nullptr;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
    return PlayerControllers.Num() > 0 ? PlayerControllers[0] : nullptr;
}

// --- Play ---------------------------------------------------------------------------------

void UWorld::BeginPlay()
{
    if (bBegunPlay || bIsTearingDown)
    {
        return;
    }
    FWorldHooks::RunEvent(EWorldEvent::BeginPlayStarting, *this);
    // By index: actors spawned by a BeginPlay join the end of the list and begin in turn.
    for (int32 Index = 0; Index < PersistentLevel->Actors.Num(); ++Index)
    {
        AActor* Actor = PersistentLevel->Actors[Index];
        // Actors that are not yet initialized are passed over.
        if (Actor->IsActorInitialized())
        {
            Actor->DispatchBeginPlay();
        }
    }
    // Set after the loop, so HasBegunPlay is still false inside every BeginPlay that the loop
    // dispatches.
    bBegunPlay = true;
}

// The clock, hooks, timers and collector run even before BeginPlay; only the actor ticks wait for
// it.
void UWorld::Tick(float DeltaSeconds)
{
    if (bIsTearingDown)
    {
        return;
    }
    ++FrameNumber;
    DeltaTimeSeconds = DeltaSeconds;
    TimeSeconds += DeltaSeconds;

    FWorldHooks::RunTick(EWorldTickPhase::Input, *this, DeltaSeconds);
    if (bBegunPlay)
    {
        // Actors spawned during this loop are not in the copy and first tick next frame. Those
        // destroyed meanwhile are still in it, so the flags are checked just before each tick.
        for (AActor* Actor : TArray<AActor*>(PersistentLevel->Actors))
        {
            if (!Actor->IsPendingKill() && !Actor->IsActorBeingDestroyed() && Actor->HasActorBegunPlay() && Actor->IsActorTickEnabled())
            {
                Actor->TickActor(DeltaSeconds);
            }
        }
    }
    FWorldHooks::RunTick(EWorldTickPhase::Physics, *this, DeltaSeconds);
    // The manager's clock moves only here, so during actor ticks it still shows the previous
    // frame's time. A 1/90 s timer set in an actor's Tick is therefore due in this same frame when
    // the step is 1/90.
    TimerManager->Tick(DeltaSeconds);
    // Last in the frame, after the ticks, hooks and timers that may have destroyed objects.
    CollectGarbage();
}
