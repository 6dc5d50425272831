#pragma once

#include "CoreMinimal.h"
#include "Scene/ActorComponent.h"

struct FHitResult;

// A component with a place in the world: a transform relative to its attach parent
// (or to the world, part by part, where the absolute flags say so), children in the
// order they were attached, and visibility.
class USceneComponent : public UActorComponent
{
    GENERATED_BODY(USceneComponent, UActorComponent)

public:
    USceneComponent();

    // Relative transform. Writing these members directly skips the world update;
    // use the setters.
    UPROPERTY() FVector RelativeLocation = FVector::ZeroVector;
    UPROPERTY() FRotator RelativeRotation = FRotator::ZeroRotator;
    UPROPERTY() FVector RelativeScale3D = FVector(1.0f);
    // A part marked absolute is a world value, not a relative one.
    UPROPERTY() bool bAbsoluteLocation = false;
    UPROPERTY() bool bAbsoluteRotation = false;
    UPROPERTY() bool bAbsoluteScale = false;
    UPROPERTY() bool bVisible = true;
    UPROPERTY() bool bHiddenInGame = false;
    EComponentMobility::Type Mobility = EComponentMobility::Movable;

    void SetAbsolute(bool bNewAbsoluteLocation = false, bool bNewAbsoluteRotation = false, bool bNewAbsoluteScale = false);
    void SetMobility(EComponentMobility::Type NewMobility) { Mobility = NewMobility; }

    // --- Attachment -----------------------------------------------------------------
    // Constructor-time attachment: relative values are kept as they are.
    void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
    // False (and nothing changes) for a null parent, itself, or one of its own
    // descendants. Reattaching to another parent leaves the old one first.
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
    void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);

    USceneComponent* GetAttachParent() const { return AttachParent; }
    FName GetAttachSocketName() const { return AttachSocketName; }
    const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
    int32 GetNumChildrenComponents() const { return AttachChildren.Num(); }
    // Children in attachment order; null past the end.
    USceneComponent* GetChildComponent(int32 ChildIndex) const;
    void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
    void GetParentComponents(TArray<USceneComponent*>& Parents) const;
    bool IsAttachedTo(const USceneComponent* Component) const;
    // The weld flag of the current attachment, for physics.
    bool ShouldWeldToAttachParent() const { return AttachParent && bWeldToParent; }

    // --- Sockets ------------------------------------------------------------------------
    // A socket is a named transform on the component's mesh asset; mesh components
    // answer. Unknown names (and NAME_None) give the component's own transform.
    virtual bool DoesSocketExist(FName InSocketName) const;
    virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;
    FVector GetSocketLocation(FName InSocketName) const { return GetSocketTransform(InSocketName).GetLocation(); }
    FRotator GetSocketRotation(FName InSocketName) const { return GetSocketTransform(InSocketName).Rotator(); }
    FQuat GetSocketQuaternion(FName InSocketName) const { return GetSocketTransform(InSocketName).GetRotation(); }

    // --- World transform -------------------------------------------------------------
    const FTransform& GetComponentTransform() const { return ComponentToWorld; }
    const FTransform& GetComponentToWorld() const { return ComponentToWorld; }
    FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
    FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
    FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
    FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
    FVector GetForwardVector() const;
    FVector GetRightVector() const;
    FVector GetUpVector() const;
    FTransform GetRelativeTransform() const { return FTransform(RelativeRotationQuat(), RelativeLocation, RelativeScale3D); }

    // --- Moves (never swept: every move is a teleport of the component) ----------------
    void SetRelativeLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetRelativeRotation(const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetRelativeRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetRelativeScale3D(const FVector& NewScale3D);
    void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void ResetRelativeTransform();
    void AddRelativeLocation(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddRelativeRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    // Offsets and turns in the component's own frame (its relative rotation).
    void AddLocalOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddLocalRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddLocalRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddWorldOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddWorldRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddWorldRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldRotation(const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldScale3D(const FVector& NewScale);
    void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

    // Recomputes the world transform of this component and everything under it, then
    // tells each registered one (OnUpdateTransform) in depth-first order.
    void UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags = EUpdateTransformFlags::None, ETeleportType Teleport = ETeleportType::None);

    // --- Visibility ---------------------------------------------------------------------
    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    void ToggleVisibility(bool bPropagateToChildren = false) { SetVisibility(!bVisible, bPropagateToChildren); }
    void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
    bool IsVisible() const { return bVisible; }
    // Visible, not hidden in game, and its owner not hidden: what a player would see.
    bool IsVisibleInGame() const;

    void DestroyComponent(bool bPromoteChildren = false) override;

protected:
    // Called on a registered component after its world transform changed, once the
    // whole moved subtree is up to date (collision components update overlaps here).
    virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);
    // Called after the attach parent changed (attach, detach, parent destroyed).
    virtual void OnAttachmentChanged();
    virtual void OnVisibilityChanged();
    void OnRegister() override;
    // For mesh components: a socket given in the component's space, in the asked space.
    FTransform SocketTransformFromLocal(const FTransform& SocketLocal, ERelativeTransformSpace TransformSpace) const;

private:
    FTransform CalcNewComponentToWorld(const FTransform& NewRelative) const;
    FTransform ParentToWorld() const;
    void PropagateTransform();
    void NotifyTransformUpdated(EUpdateTransformFlags Flags, ETeleportType Teleport);
    void SetRelativeParts(const FVector& NewLocation, const FRotator& NewRotation, const FVector& NewScale, ETeleportType Teleport);
    FRotator RelativeRotationFromWorld(const FQuat& WorldRotation) const;
    void DetachChildrenOnDestroy(bool bPromoteChildren);

    // Kept in step by attach, detach and destroy; not left to the collector.
    USceneComponent* AttachParent = nullptr;
    FName AttachSocketName;
    TArray<USceneComponent*> AttachChildren;
    bool bWeldToParent = false;
    FTransform ComponentToWorld;
    // A component moved with its parent is composed again every time; its own rotation seldom
    // changes, so its quaternion is kept until the rotator does (bit for bit: -0 and 0 differ).
    const FQuat& RelativeRotationQuat() const;
    mutable FRotator QuatOfRotator;
    mutable FQuat RelativeQuat;
    mutable bool bRelativeQuatValid = false;
};
