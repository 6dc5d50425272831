/*
 * Keeps a tree of components whose world transforms are composed from relative parts and cached in
 * ComponentToWorld. The move functions turn their input into relative location, rotation and scale
 * and end in SetRelativeParts, which stores them and calls UpdateComponentToWorld. That first
 * recomputes the whole subtree, parents before children, and only then runs the OnUpdateTransform
 * hooks. Attaching and detaching change both ends of a link, the child's AttachParent and the
 * parent's AttachChildren, and must keep the two in agreement. Destruction unhooks the children
 * and then the component itself before the base class takes over.
 */
#include "Scene/SceneComponent.h"

#include "World/Actor.h"

#include <cstring>

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);
const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

IMPLEMENT_CLASS(USceneComponent, "/Script/Engine")

void USceneComponent::RegisterReflection(TClassBuilder<USceneComponent>& C)
{
    // Script may read these properties but not write them, since a plain write would leave
    // ComponentToWorld at its old value.
    REFLECT_PROPERTY(C, RelativeLocation, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Public);
    REFLECT_PROPERTY(C, RelativeRotation, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Public);
    REFLECT_PROPERTY(C, RelativeScale3D, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Public);
    REFLECT_PROPERTY(C, bAbsoluteLocation, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Public);
    REFLECT_PROPERTY(C, bAbsoluteRotation, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Public);
    REFLECT_PROPERTY(C, bAbsoluteScale, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Public);
    REFLECT_PROPERTY(C, bVisible, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Public);
    REFLECT_PROPERTY(C, bHiddenInGame, CPF_EditAnywhere | CPF_BlueprintReadOnly, EAccess::Public);
}

namespace
{
    // True if at least one axis is negative, so a scale of (-1, -1, 1) counts too, although two
    // flips amount to a turn.
    bool HasNegativeScale(const FVector& S)
    {
        return S.X < 0.0f || S.Y < 0.0f || S.Z < 0.0f;
    }

    // A divisor close to zero gives 0 instead of an infinity: 6 / 2 is 3, but 6 / 0 is 0.
    float SafeDivide(float A, float B)
    {
        return FMath::Abs(B) <= SMALL_NUMBER ? 0.0f : A / B;
    }
}

USceneComponent::USceneComponent() = default;

// Only the meaning of the relative parts changes, not their values, so the component can jump:
// with a relative X of 10 under an unrotated, unscaled parent at X 100 it stands at 110, and at 10
// once its location is absolute.
void USceneComponent::SetAbsolute(bool bNewAbsoluteLocation, bool bNewAbsoluteRotation, bool bNewAbsoluteScale)
{
    bAbsoluteLocation = bNewAbsoluteLocation;
    bAbsoluteRotation = bNewAbsoluteRotation;
    bAbsoluteScale = bNewAbsoluteScale;
    UpdateComponentToWorld();
}

// --- Transform ----------------------------------------------------------------------------

const FQuat& USceneComponent::RelativeRotationQuat() const
{
    // Comparing with the rotator the quaternion was made from also catches direct writes to
    // RelativeRotation, so no setter has to clear the cache.
    if (!bRelativeQuatValid || std::memcmp(&QuatOfRotator, &RelativeRotation, sizeof(FRotator)) != 0)
    {
        QuatOfRotator = RelativeRotation;
        RelativeQuat = RelativeRotation.Quaternion();
        bRelativeQuatValid = true;
    }
    return RelativeQuat;
}

// Goes through the virtual GetSocketTransform, so a mesh parent answers with the socket's place.
// The result builds on the parent's cached ComponentToWorld, which must be up to date before a
// child asks.
FTransform USceneComponent::ParentToWorld() const
{
    return AttachParent ? AttachParent->GetSocketTransform(AttachSocketName, RTS_World) : FTransform::Identity;
}

// The left operand of the product applies first: a relative X of 10 under an unrotated parent at X
// 100 with scale 2 gives 100 + 10 * 2 = 120. Parts marked absolute then replace their share of the
// product.
FTransform USceneComponent::CalcNewComponentToWorld(const FTransform& NewRelative) const
{
    // Without a parent the relative values are world values already, so the absolute flags make no
    // difference.
    if (!AttachParent)
    {
        return NewRelative;
    }
    FTransform World = NewRelative * ParentToWorld();
    if (bAbsoluteLocation)
    {
        World.SetTranslation(NewRelative.GetTranslation());
    }
    if (bAbsoluteRotation)
    {
        World.SetRotation(NewRelative.GetRotation());
    }
    if (bAbsoluteScale)
    {
        World.SetScale3D(NewRelative.GetScale3D());
    }
    return World;
}

// The component's own transform must be set before the loop, because each child reads it through
// ParentToWorld. No hooks run here, so AttachChildren cannot change under the iteration.
// Unregistered components are updated as well.
void USceneComponent::PropagateTransform()
{
    ComponentToWorld = CalcNewComponentToWorld(GetRelativeTransform());
    for (USceneComponent* Child : AttachChildren)
    {
        Child->PropagateTransform();
    }
}

void USceneComponent::NotifyTransformUpdated(EUpdateTransformFlags Flags, ETeleportType Teleport)
{
    // A component without children needs no snapshot, which spares the array on the simplest
    // moves.
    if (AttachChildren.Num() == 0)
    {
        if (IsRegistered() && !IsBeingDestroyed())
        {
            OnUpdateTransform(Flags, Teleport);
        }
        return;
    }
    // A hook may attach, detach or destroy: walk a snapshot of the moved subtree.
    TArray<USceneComponent*> Moved;
    Moved.Add(this);
    GetChildrenComponents(true, Moved);
    // Registration and destruction are tested at each step rather than when the snapshot is taken,
    // as an earlier hook may have changed either. Components attached by a hook meanwhile are not
    // visited in this round.
    for (int32 I = 0; I < Moved.Num(); ++I)
    {
        USceneComponent* Component = Moved[I];
        if (Component->IsRegistered() && !Component->IsBeingDestroyed())
        {
            // Entry 0 is the component that was moved and gets the caller's flags; the rest learn
            // that they moved because of a parent.
            Component->OnUpdateTransform(I == 0 ? Flags : EUpdateTransformFlags::PropagateFromParent, Teleport);
        }
    }
}

// Recomputes and notifies even if no value changed, unlike SetRelativeParts. Attaching and
// detaching depend on that.
void USceneComponent::UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
    PropagateTransform();
    NotifyTransformUpdated(UpdateTransformFlags, Teleport);
}

// The common end of the relative, local and world moves. Taking all three parts together means a
// move that changes several still causes one update and one round of hooks.
void USceneComponent::SetRelativeParts(const FVector& NewLocation, const FRotator& NewRotation, const FVector& NewScale, ETeleportType Teleport)
{
    // Unchanged values cause no recompute and no hooks. The comparison is with the stored members,
    // so after a direct write to one of them, setting the same value here does not refresh the
    // world transform; UpdateComponentToWorld does.
    if (NewLocation == RelativeLocation && NewRotation == RelativeRotation && NewScale == RelativeScale3D)
    {
        return;
    }
    RelativeLocation = NewLocation;
    RelativeRotation = NewRotation;
    RelativeScale3D = NewScale;
    UpdateComponentToWorld(EUpdateTransformFlags::None, Teleport);
}

// Finds the relative rotation that makes the component face WorldRotation under its present parent
// and socket. Without a parent, or with absolute rotation, the world rotation itself is stored.
FRotator USceneComponent::RelativeRotationFromWorld(const FQuat& WorldRotation) const
{
    if (!AttachParent || bAbsoluteRotation)
    {
        return WorldRotation.Rotator();
    }
    const FTransform Parent = ParentToWorld();
    if (HasNegativeScale(Parent.GetScale3D()))
    {
        // Under a mirrored parent only the full relative transform keeps the handedness right.
        const FTransform Wanted(WorldRotation, ComponentToWorld.GetTranslation(), ComponentToWorld.GetScale3D());
        // The current world location and scale only complete the transform; just the rotation of
        // the result is kept.
        return Wanted.GetRelativeTransform(Parent).Rotator();
    }
    // Undoes the parent's turn: under a parent at yaw 90, a wanted world yaw of 120 becomes a
    // relative yaw of 30.
    return (Parent.GetRotation().Inverse() * WorldRotation).Rotator();
}

// The unnamed sweep arguments are ignored, here and in the moves below, so a caller's FHitResult
// is never filled in.
void USceneComponent::SetRelativeLocation(const FVector& NewLocation, bool, FHitResult*, ETeleportType Teleport)
{
    SetRelativeParts(NewLocation, RelativeRotation, RelativeScale3D, Teleport);
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation, bool, FHitResult*, ETeleportType Teleport)
{
    SetRelativeParts(RelativeLocation, NewRotation, RelativeScale3D, Teleport);
}

// The rotator is the stored form. The quaternion is converted to it here and derived again by
// RelativeRotationQuat.
void USceneComponent::SetRelativeRotation(const FQuat& NewRotation, bool, FHitResult*, ETeleportType Teleport)
{
    SetRelativeParts(RelativeLocation, NewRotation.Rotator(), RelativeScale3D, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool, FHitResult*, ETeleportType Teleport)
{
    SetRelativeParts(NewLocation, NewRotation, RelativeScale3D, Teleport);
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale3D)
{
    SetRelativeParts(RelativeLocation, RelativeRotation, NewScale3D, ETeleportType::None);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool, FHitResult*, ETeleportType Teleport)
{
    SetRelativeParts(NewTransform.GetTranslation(), NewTransform.Rotator(), NewTransform.GetScale3D(), Teleport);
}

// Puts an attached component exactly on its parent or socket and an unattached one at the world
// origin; parts marked absolute take these values in world space.
void USceneComponent::ResetRelativeTransform()
{
    SetRelativeParts(FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.0f), ETeleportType::None);
}

void USceneComponent::AddRelativeLocation(const FVector& DeltaLocation, bool, FHitResult*, ETeleportType Teleport)
{
    SetRelativeParts(RelativeLocation + DeltaLocation, RelativeRotation, RelativeScale3D, Teleport);
}

// Composes quaternions instead of adding angles, because pitch, yaw and roll do not simply add up
// once turns about different axes mix. The delta stands on the left and so applies after the
// present rotation.
void USceneComponent::AddRelativeRotation(const FRotator& DeltaRotation, bool, FHitResult*, ETeleportType Teleport)
{
    // A further turn in the parent's frame.
    SetRelativeParts(RelativeLocation, (DeltaRotation.Quaternion() * RelativeRotation.Quaternion()).Rotator(), RelativeScale3D, Teleport);
}

void USceneComponent::AddLocalOffset(const FVector& DeltaLocation, bool, FHitResult*, ETeleportType Teleport)
{
    // Turns the offset into the parent's frame first: at a relative yaw of 90, an offset of (10,
    // 0, 0) adds (0, 10, 0) to RelativeLocation. The component's own scale does not stretch the
    // offset.
    SetRelativeParts(RelativeLocation + RelativeRotation.RotateVector(DeltaLocation), RelativeRotation, RelativeScale3D, Teleport);
}

void USceneComponent::AddLocalRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    AddLocalRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

// Same product as in AddRelativeRotation with the operands swapped, which is what makes the turn
// follow the component's own axes.
void USceneComponent::AddLocalRotation(const FQuat& DeltaRotation, bool, FHitResult*, ETeleportType Teleport)
{
    // A further turn about the component's own axes.
    SetRelativeParts(RelativeLocation, (RelativeRotation.Quaternion() * DeltaRotation).Rotator(), RelativeScale3D, Teleport);
}

// Starts from the cached world location and lets SetWorldLocation convert the sum back into the
// parent's space.
void USceneComponent::AddWorldOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetWorldLocation(GetComponentLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    AddWorldRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    // With the delta on the left the turn is about the world axes: a yaw turns a tilted component
    // about the world's Z, not about its own up vector.
    SetWorldRotation(DeltaRotation * GetComponentQuat(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation, bool, FHitResult*, ETeleportType Teleport)
{
    // The inverse of the parent covers its location, rotation and scale: world X 120 under an
    // unrotated parent at X 100 with scale 2 gives a relative X of 10. An absolute location is
    // stored as given.
    const FVector NewRelative = (AttachParent && !bAbsoluteLocation) ? ParentToWorld().InverseTransformPosition(NewLocation) : NewLocation;
    SetRelativeParts(NewRelative, RelativeRotation, RelativeScale3D, Teleport);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetWorldRotation(NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool, FHitResult*, ETeleportType Teleport)
{
    SetRelativeParts(RelativeLocation, RelativeRotationFromWorld(NewRotation), RelativeScale3D, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetWorldLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

// Does the work of SetWorldLocation and SetWorldRotation in one step, so hooks do not see the new
// location paired with the old rotation.
void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool, FHitResult*, ETeleportType Teleport)
{
    const FVector NewRelative = (AttachParent && !bAbsoluteLocation) ? ParentToWorld().InverseTransformPosition(NewLocation) : NewLocation;
    SetRelativeParts(NewRelative, RelativeRotationFromWorld(NewRotation), RelativeScale3D, Teleport);
}

void USceneComponent::SetWorldScale3D(const FVector& NewScale)
{
    FVector NewRelative = NewScale;
    if (AttachParent && !bAbsoluteScale)
    {
        const FVector ParentScale = ParentToWorld().GetScale3D();
        // Divides axis by axis: a wanted 6 under a parent scale of 2 stores 3. An axis the parent
        // has flattened to 0 stores 0, as no relative scale could reach the wanted size there.
        NewRelative = FVector(SafeDivide(NewScale.X, ParentScale.X), SafeDivide(NewScale.Y, ParentScale.Y), SafeDivide(NewScale.Z, ParentScale.Z));
    }
    SetRelativeParts(RelativeLocation, RelativeRotation, NewRelative, ETeleportType::None);
}

// Relative scale is replaced too, unlike in SetWorldLocationAndRotation.
void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool, FHitResult*, ETeleportType Teleport)
{
    if (!AttachParent)
    {
        SetRelativeParts(NewTransform.GetTranslation(), NewTransform.Rotator(), NewTransform.GetScale3D(), Teleport);
        return;
    }
    const FTransform Relative = NewTransform.GetRelativeTransform(ParentToWorld());
    // Each part marked absolute takes the world value directly, since CalcNewComponentToWorld will
    // not apply the parent to it.
    SetRelativeParts(bAbsoluteLocation ? NewTransform.GetTranslation() : Relative.GetTranslation(),
                     bAbsoluteRotation ? NewTransform.Rotator() : Relative.Rotator(),
                     bAbsoluteScale ? NewTransform.GetScale3D() : Relative.GetScale3D(), Teleport);
}

// This and the next two read the cached world transform: X is forward, Y right and Z up, as unit
// vectors whatever the scale.
FVector USceneComponent::GetForwardVector() const
{
    return ComponentToWorld.GetUnitAxis(EAxis::X);
}

FVector USceneComponent::GetRightVector() const
{
    return ComponentToWorld.GetUnitAxis(EAxis::Y);
}

FVector USceneComponent::GetUpVector() const
{
    return ComponentToWorld.GetUnitAxis(EAxis::Z);
}

// --- Attachment ---------------------------------------------------------------------------

USceneComponent* USceneComponent::GetChildComponent(int32 ChildIndex) const
{
    return AttachChildren.IsValidIndex(ChildIndex) ? AttachChildren[ChildIndex] : nullptr;
}

// Appends without clearing the array and leaves the component itself out; NotifyTransformUpdated
// counts on both when it puts itself first. Each child comes before its own descendants.
void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
    for (USceneComponent* Child : AttachChildren)
    {
        Children.Add(Child);
        if (bIncludeAllDescendants)
        {
            Child->GetChildrenComponents(true, Children);
        }
    }
}

// Appends the nearest parent first and the root of the tree last.
void USceneComponent::GetParentComponents(TArray<USceneComponent*>& Parents) const
{
    for (USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
    {
        Parents.Add(Parent);
    }
}

// True for a parent at any height but not for the component itself, which is why the attach
// functions test for self separately. The walk ends because those functions refuse cycles.
bool USceneComponent::IsAttachedTo(const USceneComponent* Component) const
{
    if (!Component)
    {
        return false;
    }
    for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
    {
        if (Parent == Component)
        {
            return true;
        }
    }
    return false;
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
    if (IsRegistered())
    {
        ensureMsgf(false, TEXT("SetupAttachment of %s after registration; attaching keeping the relative transform"), *GetName());
        // On this path a null parent is refused by AttachToComponent, so it does not detach the
        // component.
        AttachToComponent(InParent, FAttachmentTransformRules::KeepRelativeTransform, InSocketName);
        return;
    }
    // A cycle would make PropagateTransform recurse without end and keep the walks up the parents
    // from finishing.
    if (InParent == this || (InParent && InParent->IsAttachedTo(this)))
    {
        ensureMsgf(false, TEXT("SetupAttachment of %s would make a cycle"), *GetName());
        return;
    }
    if (AttachParent)
    {
        AttachParent->AttachChildren.RemoveSingle(this);
    }
    // A null parent is allowed here and just clears the link. Setting up the same parent again
    // moves the component to the end of the child order.
    AttachParent = InParent;
    AttachSocketName = InParent ? InSocketName : NAME_None;
    bWeldToParent = false;
    if (InParent)
    {
        InParent->AttachChildren.Add(this);
    }
    // The component is not registered yet, so its own OnUpdateTransform is not called, nor is
    // OnAttachmentChanged; its world transform is still made current.
    UpdateComponentToWorld();
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules, FName SocketName)
{
    if (!Parent || Parent == this || Parent->IsAttachedTo(this))
    {
        UE_LOG(LogTemp, Warning, TEXT("AttachToComponent: cannot attach %s to %s"), *GetName(), Parent ? *Parent->GetName() : TEXT("nothing"));
        return false;
    }
    // Refused without a warning, so that no new link is made to or from a component on its way
    // out.
    if (IsBeingDestroyed() || Parent->IsBeingDestroyed())
    {
        return false;
    }
    // Already attached there, which counts as success: Rules are not applied again, the weld flag
    // stays and OnAttachmentChanged does not run. The same parent with another socket goes on
    // below.
    if (Parent == AttachParent && SocketName == AttachSocketName)
    {
        return true;
    }
    if (AttachParent)
    {
        AttachParent->AttachChildren.RemoveSingle(this);
    }

    // ComponentToWorld still holds the old place, although the old parent's list no longer has
    // this component, because nothing recomputes it before the update below.
    const FTransform OldWorld = ComponentToWorld;
    const FTransform Target = Parent->GetSocketTransform(SocketName, RTS_World);
    const bool bAnyKeepWorld = Rules.LocationRule == EAttachmentRule::KeepWorld || Rules.RotationRule == EAttachmentRule::KeepWorld || Rules.ScaleRule == EAttachmentRule::KeepWorld;
    // Where the component stands as seen from the target: at world X 150 with an unrotated,
    // unscaled target at X 100 it is 50. It is computed only if some rule needs it, and each
    // KeepWorld rule takes its own part.
    const FTransform FromWorld = bAnyKeepWorld ? OldWorld.GetRelativeTransform(Target) : FTransform::Identity;

    FVector NewLocation = RelativeLocation;
    FRotator NewRotation = RelativeRotation;
    FVector NewScale = RelativeScale3D;
    switch (Rules.LocationRule)
    {
    case EAttachmentRule::KeepRelative: break;
    case EAttachmentRule::KeepWorld: NewLocation = bAbsoluteLocation ? OldWorld.GetTranslation() : FromWorld.GetTranslation(); break;
    case EAttachmentRule::SnapToTarget: NewLocation = FVector::ZeroVector; break;
    }
    switch (Rules.RotationRule)
    {
    case EAttachmentRule::KeepRelative: break;
    case EAttachmentRule::KeepWorld: NewRotation = bAbsoluteRotation ? OldWorld.Rotator() : FromWorld.Rotator(); break;
    case EAttachmentRule::SnapToTarget: NewRotation = FRotator::ZeroRotator; break;
    }
    switch (Rules.ScaleRule)
    {
    case EAttachmentRule::KeepRelative: break;
    case EAttachmentRule::KeepWorld: NewScale = bAbsoluteScale ? OldWorld.GetScale3D() : FromWorld.GetScale3D(); break;
    case EAttachmentRule::SnapToTarget: NewScale = FVector(1.0f); break;
    }

    // Both ends of the link must be in place before the update, which finds the new parent through
    // AttachParent.
    AttachParent = Parent;
    AttachSocketName = SocketName;
    bWeldToParent = Rules.bWeldSimulatedBodies;
    Parent->AttachChildren.Add(this);
    // Written directly rather than through SetRelativeParts, which would return early on equal
    // values; with a new parent the world transform must be recomputed even then.
    RelativeLocation = NewLocation;
    RelativeRotation = NewRotation;
    RelativeScale3D = NewScale;
    UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);
    // Runs last, so an override sees the new parent and the new world transform.
    OnAttachmentChanged();
    return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& Rules)
{
    if (!AttachParent)
    {
        return;
    }
    // Taken before the link is cut, as the KeepWorld rules below copy from it.
    const FTransform OldWorld = ComponentToWorld;
    AttachParent->AttachChildren.RemoveSingle(this);
    AttachParent = nullptr;
    AttachSocketName = NAME_None;
    bWeldToParent = false;
    // Without a parent the relative parts are world values. KeepWorld copies the old place into
    // them; KeepRelative leaves the numbers, so a component at relative X 10 under a plain parent
    // at X 100 goes from 110 to 10.
    if (Rules.LocationRule == EDetachmentRule::KeepWorld)
    {
        RelativeLocation = OldWorld.GetTranslation();
    }
    if (Rules.RotationRule == EDetachmentRule::KeepWorld)
    {
        RelativeRotation = OldWorld.Rotator();
    }
    if (Rules.ScaleRule == EDetachmentRule::KeepWorld)
    {
        RelativeScale3D = OldWorld.GetScale3D();
    }
    // The component's own children stay attached and are recomputed with it.
    UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);
    OnAttachmentChanged();
}

// --- Sockets ------------------------------------------------------------------------------

bool USceneComponent::DoesSocketExist(FName) const
{
    return false;
}

FTransform USceneComponent::GetSocketTransform(FName, ERelativeTransformSpace TransformSpace) const
{
    return SocketTransformFromLocal(FTransform::Identity, TransformSpace);
}

FTransform USceneComponent::SocketTransformFromLocal(const FTransform& SocketLocal, ERelativeTransformSpace TransformSpace) const
{
    switch (TransformSpace)
    {
    case RTS_World:
        return SocketLocal * ComponentToWorld;
    case RTS_Actor:
    {
        const AActor* Owner = GetOwner();
        const FTransform World = SocketLocal * ComponentToWorld;
        // Measured from the owning actor's transform; without an owner the world transform is
        // returned.
        return Owner ? World.GetRelativeTransform(Owner->GetActorTransform()) : World;
    }
    case RTS_Component:
    // Bone space is treated as component space: the socket's transform comes back as it was given.
    case RTS_ParentBoneSpace:
        return SocketLocal;
    }
    return SocketLocal * ComponentToWorld;
}

// --- Visibility ---------------------------------------------------------------------------

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    // The hook runs only on a real change, but the children are visited either way, since their
    // flags may differ from this one.
    if (bVisible != bNewVisibility)
    {
        bVisible = bNewVisibility;
        OnVisibilityChanged();
    }
    if (bPropagateToChildren)
    {
        // Iterates over a copy, because OnVisibilityChanged may attach or detach children.
        for (USceneComponent* Child : TArray<USceneComponent*>(AttachChildren))
        {
            Child->SetVisibility(bNewVisibility, true);
        }
    }
}

// Works like SetVisibility on a separate flag, and both report through the same hook.
void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
    if (bHiddenInGame != bNewHidden)
    {
        bHiddenInGame = bNewHidden;
        OnVisibilityChanged();
    }
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : TArray<USceneComponent*>(AttachChildren))
        {
            Child->SetHiddenInGame(bNewHidden, true);
        }
    }
}

// Parents are not consulted: a child of a hidden component still counts as visible unless the
// change was propagated to it.
bool USceneComponent::IsVisibleInGame() const
{
    const AActor* Owner = GetOwner();
    return bVisible && !bHiddenInGame && !(Owner && Owner->IsHidden());
}

// --- Life ---------------------------------------------------------------------------------

void USceneComponent::OnRegister()
{
    Super::OnRegister();
    // Brings in relative values written directly before registration, which no setter has passed
    // on to ComponentToWorld.
    UpdateComponentToWorld();
}

// This hook and the two after it do nothing here; subclasses override those they need.
void USceneComponent::OnUpdateTransform(EUpdateTransformFlags, ETeleportType)
{
}

void USceneComponent::OnAttachmentChanged()
{
}

void USceneComponent::OnVisibilityChanged()
{
}

void USceneComponent::DetachChildrenOnDestroy(bool bPromoteChildren)
{
    // A copy is needed, as each call below takes the child out of AttachChildren.
    for (USceneComponent* Child : TArray<USceneComponent*>(AttachChildren))
    {
        if (bPromoteChildren && AttachParent)
        {
            // Children move up to this component's parent itself, not to the socket this component
            // used, and keep their place in the world.
            Child->AttachToComponent(AttachParent, FAttachmentTransformRules::KeepWorldTransform);
        }
        else
        {
            Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
        }
    }
}

void USceneComponent::DestroyComponent(bool bPromoteChildren)
{
    // A second call during destruction ends here, so the tree is not taken apart twice.
    if (IsBeingDestroyed())
    {
        return;
    }
    AActor* Owner = GetOwner();
    USceneComponent* PromotedRoot = (bPromoteChildren && !AttachParent) ? GetChildComponent(0) : nullptr;
    if (PromotedRoot)
    {
        // Detached first, so that the loop's copy holds only its siblings: with children A, B and
        // C, A becomes the top and B and C are attached to it.
        PromotedRoot->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
        for (USceneComponent* Child : TArray<USceneComponent*>(AttachChildren))
        {
            Child->AttachToComponent(PromotedRoot, FAttachmentTransformRules::KeepWorldTransform);
        }
    }
    else
    {
        DetachChildrenOnDestroy(bPromoteChildren);
    }
    // Takes this component out of its parent's child list, which would otherwise keep pointing at
    // it; does nothing without a parent.
    DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    if (Owner && Owner->GetRootComponent() == this)
    {
        // Hands the actor's root to the promoted child, or clears it if no child was promoted.
        Owner->SetRootComponent(PromotedRoot);
    }
    Super::DestroyComponent(bPromoteChildren);
}
