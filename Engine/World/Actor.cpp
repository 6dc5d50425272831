/*
 * Drives an actor through spawning, play and destruction, and forwards its transform, overlap and
 * attachment calls to its components. FinishSpawning places the root, runs the construction hooks
 * and starts play if the world is already playing, while Destroy hands over to the world when
 * there is one. BeginPlayState pairs an EndPlay with a begun play, and the destruction flags stop
 * later steps once a hook has destroyed the actor. Transform calls go through RootComponent;
 * without one, getters return neutral values and setters change nothing. Loops that run life
 * cycle, tick or registration code walk a copy of OwnedComponents, because that code may add or
 * remove components.
 */
#include "World/Actor.h"

#include "Physics/PrimitiveComponent.h"
#include "World/Level.h"
#include "World/Pawn.h"
#include "World/TimerManager.h"
#include "World/World.h"

IMPLEMENT_CLASS(AActor, "/Script/Engine")

void AActor::RegisterReflection(TClassBuilder<AActor>& C)
{
    REFLECT_PROPERTY(C, bHidden, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Public);
    REFLECT_PROPERTY(C, RootComponent, CPF_None, EAccess::Private);
    REFLECT_PROPERTY(C, Owner, CPF_None, EAccess::Private);
    REFLECT_PROPERTY(C, Instigator, CPF_None, EAccess::Private);
}

AActor::AActor() = default;

void AActor::PostInitProperties()
{
    Super::PostInitProperties();
    // Without an explicit root, the first scene component made without a parent is it.
    if (!RootComponent)
    {
        for (UActorComponent* Component : OwnedComponents)
        {
            USceneComponent* Scene = Cast<USceneComponent>(Component);
            // Attached components are passed over: if A was made first but hangs from B, the loop
            // skips A and picks B. With no unattached scene component the root stays null.
            if (Scene && !Scene->GetAttachParent())
            {
                RootComponent = Scene;
                break;
            }
        }
    }
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    // A repeated add must not count the component twice, since TickActor relies on the count to
    // decide whether to look at components at all.
    if (!OwnedComponents.Contains(Component))
    {
        OwnedComponents.Add(Component);
        NumComponentsThatCanTick += Component->PrimaryComponentTick.bCanEverTick ? 1 : 0;
    }
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
    if (OwnedComponents.RemoveSingle(Component) > 0)
    {
        // The flag is read again here, so it has to hold the same value as when the component was
        // added. If it went from true to false in between, the count would stay one too high.
        NumComponentsThatCanTick -= Component->PrimaryComponentTick.bCanEverTick ? 1 : 0;
    }
}

// --- Life cycle ---------------------------------------------------------------------------

void AActor::OnConstruction(const FTransform&)
{
}

void AActor::PostInitializeComponents()
{
}

void AActor::BeginPlay()
{
    // The copy keeps the loop valid if a component's BeginPlay changes OwnedComponents. Components
    // added meanwhile are not visited here, and ones destroyed meanwhile are still in the copy,
    // hence the checks below.
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        if (Component->IsRegistered() && !Component->HasBegunPlay() && !Component->IsBeingDestroyed())
        {
            Component->BeginPlay();
        }
    }
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        // Components that never began play get no EndPlay, which keeps the two calls paired.
        if (Component->HasBegunPlay())
        {
            Component->EndPlay(EndPlayReason);
        }
    }
    // Timers go last, so one that a component's EndPlay sets on this actor is cleared as well.
    if (World)
    {
        World->GetTimerManager().ClearAllTimersForObject(this);
    }
}

void AActor::Tick(float)
{
}

void AActor::Destroyed()
{
    // Does nothing if play has already ended or never began, because RouteEndPlay checks the
    // state.
    RouteEndPlay(EEndPlayReason::Destroyed);
}

// Both parameters are ignored. With a world, the result is whatever DestroyActor returns; without
// one, the actor is only flagged, no EndPlay is routed, and a repeated call returns true again.
bool AActor::Destroy(bool, bool)
{
    if (World)
    {
        return World->DestroyActor(this);
    }
    // Class defaults and loose actors have no world to route through.
    if (!bActorIsBeingDestroyed)
    {
        bActorIsBeingDestroyed = true;
        MarkPendingKill();
    }
    return true;
}

void AActor::DispatchBeginPlay()
{
    // Also turns away a nested call made while BeginPlay is still running, as the state is then
    // BeginningPlay.
    if (BeginPlayState != EBeginPlayState::HasNotBegunPlay || IsPendingKill() || bActorIsBeingDestroyed)
    {
        return;
    }
    // Set before BeginPlay so that a BeginPlay that switches the tick on or off has the last word.
    PrimaryActorTick.SetTickFunctionEnable(PrimaryActorTick.bStartWithTickEnabled);
    BeginPlayState = EBeginPlayState::BeginningPlay;
    BeginPlay();
    // BeginPlay may itself lead to RouteEndPlay, which puts the state back to HasNotBegunPlay.
    // Setting HasBegunPlay without this test would mark an actor as playing after its EndPlay.
    if (BeginPlayState == EBeginPlayState::BeginningPlay)
    {
        BeginPlayState = EBeginPlayState::HasBegunPlay;
    }
}

void AActor::RouteEndPlay(EEndPlayReason::Type Reason)
{
    // An actor still in BeginningPlay passes this test, so one destroyed from its own BeginPlay
    // gets its EndPlay too.
    if (BeginPlayState == EBeginPlayState::HasNotBegunPlay)
    {
        return;
    }
    // Cleared first so that an EndPlay that destroys other actors cannot come back here.
    BeginPlayState = EBeginPlayState::HasNotBegunPlay;
    EndPlay(Reason);
}

void AActor::TickComponents(float DeltaSeconds)
{
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        // Tested afresh for each component, because an earlier one's tick may have unregistered,
        // disabled or destroyed a later one, or destroyed the whole actor.
        if (Component->IsRegistered() && Component->HasBegunPlay() && !Component->IsBeingDestroyed() && Component->IsComponentTickEnabled() &&
            !IsPendingKill())
        {
            Component->TickComponent(DeltaSeconds, LEVELTICK_All, &Component->PrimaryComponentTick);
        }
    }
}

void AActor::FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform)
{
    // Once the actor is initialized, a further call is a no-op, so the root is not moved and the
    // hooks do not run again.
    if (bActorInitialized || IsPendingKill() || bActorIsBeingDestroyed)
    {
        return;
    }
    // With bIsDefaultTransform the root stays where it already is and Transform is not applied to
    // it.
    if (RootComponent && !bIsDefaultTransform)
    {
        RootComponent->SetWorldTransform(Transform, false, nullptr, ETeleportType::TeleportPhysics);
    }
    // The hook gets the root's actual transform, which differs from the argument when the
    // placement above was skipped. The argument is passed on only when there is no root.
    OnConstruction(RootComponent ? RootComponent->GetComponentTransform() : Transform);
    // OnConstruction may destroy the actor. It then stays uninitialized and never reaches
    // BeginPlay from here.
    if (IsPendingKill() || bActorIsBeingDestroyed)
    {
        return;
    }
    PostInitializeComponents();
    // Set before play is dispatched, so IsActorInitialized is already true inside BeginPlay.
    bActorInitialized = true;
    // In a world that is not playing yet, the actor remains initialized but idle until
    // DispatchBeginPlay is called later.
    if (World && World->HasBegunPlay())
    {
        DispatchBeginPlay();
    }
}

// --- Components ---------------------------------------------------------------------------

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
    // Null is accepted and clears the root. The previous root is neither detached nor moved.
    if (NewRootComponent && NewRootComponent->GetOwner() != this)
    {
        return false;
    }
    RootComponent = NewRootComponent;
    return true;
}

UActorComponent* AActor::FindComponentByClass(const UClass* ComponentClass) const
{
    for (UActorComponent* Component : OwnedComponents)
    {
        // IsA also accepts subclasses, and the first match in creation order wins.
        if (Component->IsA(ComponentClass))
        {
            return Component;
        }
    }
    return nullptr;
}

void AActor::RegisterAllComponents()
{
    // Components that registration itself adds are not in the copy, so this loop does not register
    // them.
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        Component->RegisterComponent();
    }
}

void AActor::UnregisterAllComponents()
{
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        Component->UnregisterComponent();
    }
}

ULevel* AActor::GetLevel() const
{
    // Searches up the chain of outers, so the result is null for an actor that has no level above
    // it.
    return GetTypedOuter<ULevel>();
}

FTimerManager& AActor::GetWorldTimerManager() const
{
    checkf(World, TEXT("GetWorldTimerManager on %s, which is in no world"), *GetName());
    return World->GetTimerManager();
}

// --- Transform ----------------------------------------------------------------------------

FTransform AActor::GetActorTransform() const
{
    return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorLocation() const
{
    return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
    return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
    return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
    // The neutral scale is 1 on each axis, not zero.
    return RootComponent ? RootComponent->GetComponentScale() : FVector(1.0f);
}

FVector AActor::GetActorForwardVector() const
{
    return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
    return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
    return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

// The result says only that there was a root to move. A sweep that is blocked on the way still
// returns true, so the caller has to look at OutSweepHitResult, which is left untouched when there
// is no root.
bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (!RootComponent)
    {
        return false;
    }
    RootComponent->SetWorldLocation(NewLocation, bSweep, OutSweepHitResult, Teleport);
    return true;
}

bool AActor::SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport)
{
    return SetActorRotation(NewRotation.Quaternion(), Teleport);
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
    if (!RootComponent)
    {
        return false;
    }
    // Rotation is never swept, and there is no hit result to hand back.
    RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
    return true;
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    return SetActorLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (!RootComponent)
    {
        return false;
    }
    // Location and rotation go to the root in one call, so a sweep covers the combined move
    // instead of two separate ones.
    RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
    return true;
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (!RootComponent)
    {
        return false;
    }
    RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
    return true;
}

void AActor::SetActorScale3D(const FVector& NewScale3D)
{
    // Unlike the setters above, this one gives the caller no sign that a missing root made it do
    // nothing.
    if (RootComponent)
    {
        RootComponent->SetWorldScale3D(NewScale3D);
    }
}

void AActor::AddActorWorldOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (RootComponent)
    {
        RootComponent->AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
    }
}

void AActor::AddActorWorldRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (RootComponent)
    {
        RootComponent->AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
    }
}

void AActor::AddActorLocalOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (RootComponent)
    {
        // The offset is along the root's own axes: with a yaw of 90, (10, 0, 0) moves the actor 10
        // along world Y, where AddActorWorldOffset would move it along world X.
        RootComponent->AddLocalOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
    }
}

void AActor::AddActorLocalRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (RootComponent)
    {
        RootComponent->AddLocalRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
    }
}

bool AActor::TeleportTo(const FVector& DestLocation, const FRotator& DestRotation, bool bIsATest, bool /*bNoCheck*/)
{
    // Checked for a dry run as well, so a test gives the same answer as the real move would.
    // Unlike SetActorLocation, this also refuses an actor that is pending kill.
    if (!RootComponent || IsPendingKill())
    {
        return false;
    }
    if (!bIsATest)
    {
        RootComponent->SetWorldLocationAndRotation(DestLocation, DestRotation, false, nullptr, ETeleportType::TeleportPhysics);
    }
    return true;
}

void AActor::SetActorEnableCollision(bool bNewActorEnableCollision)
{
    if (bActorEnableCollision != bNewActorEnableCollision)
    {
        // Stored before anyone is told, so a component that asks GetActorEnableCollision from its
        // callback sees the new value. The actor's own hook runs after all the components.
        bActorEnableCollision = bNewActorEnableCollision;
        for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
        {
            if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
            {
                Primitive->OnActorEnableCollisionChanged();
            }
        }
        OnActorEnableCollisionChanged();
    }
}

void AActor::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
    OverlappingActors.Reset();
    TArray<AActor*> ForComponent;
    for (UActorComponent* Component : OwnedComponents)
    {
        if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
        {
            Primitive->GetOverlappingActors(ForComponent, ClassFilter);
            for (AActor* Other : ForComponent)
            {
                // Two components of one actor may overlap each other; that does not make the actor
                // overlap itself.
                if (Other != this)
                {
                    // An actor touched by several of our components is listed once.
                    OverlappingActors.AddUnique(Other);
                }
            }
        }
    }
}

void AActor::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const
{
    OverlappingComponents.Reset();
    TArray<UPrimitiveComponent*> ForComponent;
    for (UActorComponent* Component : OwnedComponents)
    {
        if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
        {
            Primitive->GetOverlappingComponents(ForComponent);
            for (UPrimitiveComponent* Other : ForComponent)
            {
                // There is no owner check here, so this actor's own components are kept if a
                // primitive reports them.
                OverlappingComponents.AddUnique(Other);
            }
        }
    }
}

bool AActor::IsOverlappingActor(const AActor* Other) const
{
    for (UActorComponent* Component : OwnedComponents)
    {
        const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
        if (Primitive && Primitive->IsOverlappingActor(Other))
        {
            return true;
        }
    }
    return false;
}

// --- Attachment ---------------------------------------------------------------------------

bool AActor::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
    // Needs both a root and a parent component; if either is missing, nothing is attached and the
    // result is false.
    return RootComponent && Parent && RootComponent->AttachToComponent(Parent, AttachmentRules, SocketName);
}

bool AActor::AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
    // A parent actor without a root yields a null component, which AttachToComponent turns into
    // false.
    return ParentActor && AttachToComponent(ParentActor->GetRootComponent(), AttachmentRules, SocketName);
}

void AActor::DetachFromActor(const FDetachmentTransformRules& DetachmentRules)
{
    if (RootComponent)
    {
        RootComponent->DetachFromComponent(DetachmentRules);
    }
}

AActor* AActor::GetAttachParentActor() const
{
    // The parent can be any scene component, not just a root, so the actor is found through the
    // component's owner.
    USceneComponent* Parent = RootComponent ? RootComponent->GetAttachParent() : nullptr;
    return Parent ? Parent->GetOwner() : nullptr;
}

FName AActor::GetAttachParentSocketName() const
{
    return RootComponent ? RootComponent->GetAttachSocketName() : NAME_None;
}

void AActor::GetAttachedActors(TArray<AActor*>& OutActors) const
{
    OutActors.Reset();
    // Looks under every scene component, not only the root, since AttachToComponent lets another
    // actor hang from any of them. Only direct children are read, so actors attached to those
    // actors are not listed.
    for (UActorComponent* Component : OwnedComponents)
    {
        USceneComponent* Scene = Cast<USceneComponent>(Component);
        if (!Scene)
        {
            continue;
        }
        for (USceneComponent* Child : Scene->GetAttachChildren())
        {
            AActor* ChildOwner = Child->GetOwner();
            // A child counts only if it is its owner's root. Another actor's non-root component
            // hung here does not make that actor attached, which matches GetAttachParentActor
            // reading the root's parent.
            if (ChildOwner && ChildOwner != this && ChildOwner->GetRootComponent() == Child)
            {
                OutActors.AddUnique(ChildOwner);
            }
        }
    }
}
