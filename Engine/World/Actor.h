#pragma once

#include "CoreMinimal.h"
#include "Scene/SceneComponent.h"
#include "World/TickFunction.h"

class APawn;
class FTimerManager;
class ULevel;
class UPrimitiveComponent;
class UWorld;
struct FHitResult;

// How a spawn treats a place that is already taken (the world's collision test decides).
enum class ESpawnActorCollisionHandlingMethod : uint8
{
    Undefined,
    AlwaysSpawn,
    AdjustIfPossibleButAlwaysSpawn,
    AdjustIfPossibleButDontSpawnIfColliding,
    DontSpawnIfColliding,
};

// Something placed in or spawned into a level: components (the root gives its place),
// an owner, a tick, and the play life cycle
// construct -> register components -> OnConstruction -> BeginPlay -> Tick... -> EndPlay -> collected.
class AActor : public UObject
{
    GENERATED_BODY(AActor, UObject)

public:
    AActor();

    FActorTickFunction PrimaryActorTick;
    UPROPERTY() bool bHidden = false;
    ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;

private:
    // What the world reads of every actor every frame to tick it sits beside the object's
    // own flags and the tick function, on the object's first cache line.
    enum class EBeginPlayState : uint8
    {
        HasNotBegunPlay,
        BeginningPlay,
        HasBegunPlay,
    };
    bool bActorIsBeingDestroyed = false;
    EBeginPlayState BeginPlayState = EBeginPlayState::HasNotBegunPlay;
    // Of OwnedComponents, those that can ever tick (a component's constructor says so):
    // without one, ticking the actor never looks at its components.
    int32 NumComponentsThatCanTick = 0;

public:
    // --- Life cycle ---------------------------------------------------------------------
    // After the components are registered, before BeginPlay; Transform is the spawn transform.
    virtual void OnConstruction(const FTransform& Transform);
    virtual void PostInitializeComponents();
    // The base begins play of the registered components.
    virtual void BeginPlay();
    // The base ends play of the components and clears this actor's timers.
    virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
    virtual void Tick(float DeltaSeconds);
    // Called once when the actor is destroyed; the base ends play.
    virtual void Destroyed();

    // Marks the actor for destruction now (EndPlay, Destroyed, components gone); the
    // collector frees it at the end of the frame.
    bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
    // Completes a deferred spawn: places the root, runs OnConstruction, and begins play
    // when the world already plays.
    void FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform = false);
    bool IsActorInitialized() const { return bActorInitialized; }
    bool HasActorBegunPlay() const { return BeginPlayState == EBeginPlayState::HasBegunPlay; }
    bool IsActorBeginningPlay() const { return BeginPlayState == EBeginPlayState::BeginningPlay; }
    bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
    void SetActorTickEnabled(bool bEnabled) { PrimaryActorTick.SetTickFunctionEnable(bEnabled); }
    bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }

    // --- Components -----------------------------------------------------------------------
    USceneComponent* GetRootComponent() const { return RootComponent; }
    // False when the component belongs to another actor.
    bool SetRootComponent(USceneComponent* NewRootComponent);
    // In creation order.
    const TArray<UActorComponent*>& GetOwnedComponents() const { return OwnedComponents; }
    template <typename T>
    void GetComponents(TArray<T*>& OutComponents) const;
    UActorComponent* FindComponentByClass(const UClass* ComponentClass) const;
    template <typename T>
    T* FindComponentByClass() const { return static_cast<T*>(FindComponentByClass(T::StaticClass())); }
    UActorComponent* GetComponentByClass(const UClass* ComponentClass) const { return FindComponentByClass(ComponentClass); }
    void RegisterAllComponents();
    void UnregisterAllComponents();

    // --- Ownership ------------------------------------------------------------------------
    AActor* GetOwner() const { return Owner; }
    void SetOwner(AActor* NewOwner) { Owner = NewOwner; }
    APawn* GetInstigator() const { return Instigator; }
    void SetInstigator(APawn* NewInstigator) { Instigator = NewInstigator; }

    UWorld* GetWorld() const override { return World; }
    ULevel* GetLevel() const;
    FTimerManager& GetWorldTimerManager() const;

    // --- Transform (of the root component; identity without one) ----------------------------
    FTransform GetActorTransform() const;
    FVector GetActorLocation() const;
    FRotator GetActorRotation() const;
    FQuat GetActorQuat() const;
    FVector GetActorScale3D() const;
    FVector GetActorForwardVector() const;
    FVector GetActorRightVector() const;
    FVector GetActorUpVector() const;
    bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    bool SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport = ETeleportType::None);
    bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
    bool SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    bool SetActorLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetActorScale3D(const FVector& NewScale3D);
    void AddActorWorldOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddActorWorldRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddActorLocalOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddActorLocalRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    // Moves the actor as a teleport; with bIsATest nothing moves. The world has no placement
    // test, so every spot is free and bNoCheck changes nothing.
    bool TeleportTo(const FVector& DestLocation, const FRotator& DestRotation, bool bIsATest = false, bool bNoCheck = false);

    // --- Visibility and collision -------------------------------------------------------------
    void SetActorHiddenInGame(bool bNewHidden) { bHidden = bNewHidden; }
    bool IsHidden() const { return bHidden; }
    void SetActorEnableCollision(bool bNewActorEnableCollision);
    bool GetActorEnableCollision() const { return bActorEnableCollision; }
    // Over all primitive components; other actors only, each once.
    void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
    void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const;
    bool IsOverlappingActor(const AActor* Other) const;

    // --- Attachment (of the root component) ----------------------------------------------------
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
    bool AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
    void DetachFromActor(const FDetachmentTransformRules& DetachmentRules);
    AActor* GetAttachParentActor() const;
    FName GetAttachParentSocketName() const;
    void GetAttachedActors(TArray<AActor*>& OutActors) const;

protected:
    // Collision switched on or off for the whole actor; collision components listen.
    virtual void OnActorEnableCollisionChanged() {}
    void PostInitProperties() override;

private:
    friend class UActorComponent;
    friend class UWorld;
    void AddOwnedComponent(UActorComponent* Component);
    void RemoveOwnedComponent(UActorComponent* Component);
    void DispatchBeginPlay();
    void RouteEndPlay(EEndPlayReason::Type Reason);
    // Called for every actor every frame, so kept small: most actors have no component that
    // ticks, and those that have one tick them out of line.
    void TickActor(float DeltaSeconds)
    {
        Tick(DeltaSeconds);
        if (NumComponentsThatCanTick > 0)
        {
            TickComponents(DeltaSeconds);
        }
    }
    [[gnu::noinline]] void TickComponents(float DeltaSeconds);

    UPROPERTY() USceneComponent* RootComponent = nullptr;
    UPROPERTY() AActor* Owner = nullptr;
    UPROPERTY() APawn* Instigator = nullptr;
    TArray<UActorComponent*> OwnedComponents;
    UWorld* World = nullptr;
    bool bActorEnableCollision = true;
    bool bActorInitialized = false;
};

template <typename T>
void AActor::GetComponents(TArray<T*>& OutComponents) const
{
    OutComponents.Reset();
    for (UActorComponent* Component : OwnedComponents)
    {
        if (T* Typed = Cast<T>(Component))
        {
            OutComponents.Add(Typed);
        }
    }
}
