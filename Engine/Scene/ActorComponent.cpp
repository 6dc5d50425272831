/*
 * Carries a component from creation to destruction. On creation it joins its owner, the nearest
 * actor among its outers; registering then runs OnRegister, activates it if asked, and begins play
 * if the owner already has. Destruction undoes this in reverse, and the state flags turn repeated
 * register, unregister or destroy calls into no-ops.
 */
#include "Scene/ActorComponent.h"

#include "World/Actor.h"
#include "World/World.h"

IMPLEMENT_CLASS(UActorComponent, "/Script/Engine")

void UActorComponent::RegisterReflection(TClassBuilder<UActorComponent>& C)
{
    REFLECT_PROPERTY(C, bAutoActivate, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Public);
}

UActorComponent::UActorComponent() = default;

void UActorComponent::PostInitProperties()
{
    Super::PostInitProperties();
    // A component belongs to the actor it is made in, in creation order.
    if (AActor* Owner = GetOwner())
    {
        Owner->AddOwnedComponent(this);
    }
}

AActor* UActorComponent::GetOwner() const
{
    return GetTypedOuter<AActor>();
}

UWorld* UActorComponent::GetWorld() const
{
    const AActor* Owner = GetOwner();
    return Owner ? Owner->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
    if (bRegistered || IsBeingDestroyed())
    {
        return;
    }
    // Set before OnRegister, so a nested call from an override returns at once.
    bRegistered = true;
    OnRegister();
    if (bAutoActivate && !bIsActive)
    {
        Activate(true);
    }
    const AActor* Owner = GetOwner();
    if (Owner && Owner->HasActorBegunPlay() && !bHasBegunPlay)
    {
        BeginPlay();
    }
}

void UActorComponent::UnregisterComponent()
{
    if (!bRegistered)
    {
        return;
    }
    // Runs while IsRegistered still answers true.
    OnUnregister();
    bRegistered = false;
}

void UActorComponent::OnRegister()
{
    // Overwrites any tick setting made before registration with the start value.
    PrimaryComponentTick.SetTickFunctionEnable(PrimaryComponentTick.bStartWithTickEnabled);
}

void UActorComponent::OnUnregister()
{
}

void UActorComponent::Activate(bool)
{
    bIsActive = true;
}

void UActorComponent::Deactivate()
{
    bIsActive = false;
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
    if (bNewActive)
    {
        Activate(bReset);
    }
    else
    {
        Deactivate();
    }
}

void UActorComponent::BeginPlay()
{
    bHasBegunPlay = true;
}

void UActorComponent::EndPlay(EEndPlayReason::Type)
{
    bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float, ELevelTick, FActorComponentTickFunction*)
{
}

void UActorComponent::OnComponentDestroyed(bool)
{
}

void UActorComponent::DestroyComponent(bool)
{
    if (bIsBeingDestroyed)
    {
        return;
    }
    // Set first, so a nested destroy returns early and the component cannot register again during
    // teardown.
    bIsBeingDestroyed = true;
    if (bHasBegunPlay)
    {
        EndPlay(EEndPlayReason::Destroyed);
    }
    UnregisterComponent();
    OnComponentDestroyed(false);
    if (AActor* Owner = GetOwner())
    {
        Owner->RemoveOwnedComponent(this);
    }
    MarkPendingKill();
}
