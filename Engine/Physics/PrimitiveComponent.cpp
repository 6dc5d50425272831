/*
 * Keeps a component's collision settings, query shape, rigid body, welds and overlap list in step
 * with one another. A changed setting goes through OnCollisionSettingsChanged, which refreshes the
 * physics state first and the overlaps after it. A welded component owns no body; its shape is
 * added to the body of its WeldRoot, while its query object stays its own. Moves arrive in
 * OnUpdateTransform, from game code or from the physics step through SyncFromPhysics. Scene is
 * null outside registration, and the methods that touch physics do nothing then.
 */
#include "Physics/PrimitiveComponent.h"

#include "Physics/CollisionProfile.h"
#include "Physics/PhysicsConversions.h"
#include "Physics/PhysicsScene.h"
#include "World/Actor.h"
#include "World/World.h"

#include <algorithm>

IMPLEMENT_CLASS(UPrimitiveComponent, "/Script/Engine")

void UPrimitiveComponent::RegisterReflection(TClassBuilder<UPrimitiveComponent>&) {}

namespace
{
// Serials grow in order of creation. Overlap lists are sorted by them, so events go out in an
// order that doesn't depend on memory addresses.
uint64 GNextCreationSerial = 1;

// Relies on the enum's values running from the weakest response to the strongest: Block against
// Overlap gives Overlap.
ECollisionResponse Weaker(ECollisionResponse A, ECollisionResponse B) { return A < B ? A : B; }

// Reads through both pointers, so the entries compared must be live components.
bool BySerial(const FOverlapInfo& A, const FOverlapInfo& B)
{
    return A.OverlapComponent->GetCreationSerial() < B.OverlapComponent->GetCreationSerial();
}
} // namespace

// Writes the fields directly, because the setters would rename the profile to the custom one. The
// default profile has to be known by the time a component is made, as the lookup's result is
// dereferenced at once.
UPrimitiveComponent::UPrimitiveComponent()
{
    CreationSerial = GNextCreationSerial++;
    const FCollisionProfileData& Defaults = *UCollisionProfile::Find(UCollisionProfile::BlockAllDynamic_ProfileName);
    CollisionEnabled = Defaults.CollisionEnabled;
    ObjectType = Defaults.ObjectType;
    Responses = Defaults.Responses;
    CollisionProfileName = UCollisionProfile::BlockAllDynamic_ProfileName;
}

// --- Collision settings ------------------------------------------------------------------

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
    // Compares the component's own setting, not GetCollisionEnabled(), which the owner can mask.
    if (CollisionEnabled == NewType)
    {
        return;
    }
    CollisionEnabled = NewType;
    CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
    OnCollisionSettingsChanged();
}

// An owner with collision switched off masks the component's setting without changing it, so the
// setting applies again once the owner's collision is back on.
ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
    const AActor* Owner = GetOwner();
    if (Owner && !Owner->GetActorEnableCollision())
    {
        return ECollisionEnabled::NoCollision;
    }
    return CollisionEnabled;
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
    if (ObjectType == Channel)
    {
        return;
    }
    ObjectType = Channel;
    CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
    OnCollisionSettingsChanged();
}

// Changes one channel in a copy and hands over the whole set, so the test for an unchanged value
// and the refresh stay in one place.
void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    FCollisionResponseContainer New = Responses;
    New.SetResponse(Channel, NewResponse);
    SetCollisionResponseToChannels(New);
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
    SetCollisionResponseToChannels(FCollisionResponseContainer(NewResponse));
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
    if (Responses == NewResponses)
    {
        return;
    }
    Responses = NewResponses;
    CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
    OnCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
    const FCollisionProfileData* Profile = UCollisionProfile::Find(InCollisionProfileName);
    if (!Profile)
    {
        UE_LOG(LogTemp, Warning, TEXT("%s: collision profile '%s' does not exist; settings unchanged"), *GetName(),
            *InCollisionProfileName.ToString());
        return;
    }
    // The name is taken over before the comparison: a profile with the same settings under another
    // name is still recorded, but physics is left alone.
    CollisionProfileName = InCollisionProfileName;
    if (Profile->CollisionEnabled == CollisionEnabled && Profile->ObjectType == ObjectType && Profile->Responses == Responses)
    {
        return;
    }
    CollisionEnabled = Profile->CollisionEnabled;
    ObjectType = Profile->ObjectType;
    Responses = Profile->Responses;
    OnCollisionSettingsChanged();
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
    if (bGenerateOverlapEvents == bInGenerateOverlapEvents)
    {
        return;
    }
    bGenerateOverlapEvents = bInGenerateOverlapEvents;
    OnCollisionSettingsChanged();
}

// The refresh must come first, because UpdateOverlaps works on the query object that it creates,
// reshapes or removes. Before registration the new settings are just stored, and OnRegister
// applies them.
void UPrimitiveComponent::OnCollisionSettingsChanged()
{
    if (!Scene)
    {
        return;
    }
    RefreshPhysicsState();
    UpdateOverlaps();
}

// Each side answers for the other's object type and the weaker answer counts. Block with Overlap
// is an overlap, Block with Block is not, and Ignore on either side rules it out.
bool UPrimitiveComponent::CanOverlap(const UPrimitiveComponent* A, const UPrimitiveComponent* B)
{
    if (!A || !B || A == B)
    {
        return false;
    }
    if (!A->bGenerateOverlapEvents || !B->bGenerateOverlapEvents || !A->IsQueryCollisionEnabled() || !B->IsQueryCollisionEnabled())
    {
        return false;
    }
    return Weaker(A->GetCollisionResponseToChannel(B->ObjectType), B->GetCollisionResponseToChannel(A->ObjectType)) == ECR_Overlap;
}

// The scene's pair filter for rigid bodies calls this. It reads settings and attachment, so a
// change to either can alter the answer for an existing pair.
bool UPrimitiveComponent::CanCollidePhysically(const UPrimitiveComponent* A, const UPrimitiveComponent* B)
{
    if (!A || !B || A == B || !A->IsPhysicsCollisionEnabled() || !B->IsPhysicsCollisionEnabled())
    {
        return false;
    }
    // What rides on a body can never be pushed out of it.
    if (A->IsAttachedTo(B) || B->IsAttachedTo(A))
    {
        return false;
    }
    return Weaker(A->GetCollisionResponseToChannel(B->ObjectType), B->GetCollisionResponseToChannel(A->ObjectType)) == ECR_Block;
}

// --- Registration and the physics state ----------------------------------------------------

FPhysScene* UPrimitiveComponent::GetPhysScene() const { return Scene; }

// The base has no geometry. With an empty shape RefreshPhysicsState makes no query object, and no
// body unless welded children bring shapes.
void UPrimitiveComponent::GetCollisionShape(Phys::Shape& OutShape) const { OutShape.Primitives.clear(); }

bool UPrimitiveComponent::WantsQueryObject() const { return Scene && IsQueryCollisionEnabled(); }

// Simulation asks for a body even when physics collision is off. A welded component never gets
// one, since its root's body carries it.
bool UPrimitiveComponent::WantsBody() const
{
    return Scene && !WeldRoot && (IsPhysicsCollisionEnabled() || bSimulatePhysics);
}

void UPrimitiveComponent::OnRegister()
{
    Super::OnRegister();
    Scene = FPhysScene::Get(GetWorld());
    if (!Scene)
    {
        return;
    }
    Scene->AddPrimitive(this);
    // Remembered so that OnUpdateTransform can tell a change of scale, which needs a new shape,
    // from a plain move.
    ShapeScale = GetComponentTransform().GetScale3D();
    if (GetAttachParent())
    {
        if (bSimulatePhysics && !ShouldWeldToAttachParent())
        {
            // Simulating bodies move on their own, so they hang on nothing.
            DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
        }
        else
        {
            // Parts built under a body become part of it.
            WeldToParent();
        }
    }
    RefreshPhysicsState();
    // A component registered before play begins gets its first overlap check from BeginPlay
    // instead.
    if (HasBegunPlay())
    {
        UpdateOverlaps();
    }
}

// The order matters: overlaps end while the query object still exists, welds are undone while
// Scene is set, and Scene is cleared last because the steps before it use it.
void UPrimitiveComponent::OnUnregister()
{
    if (Scene)
    {
        // A world being torn down sends no more events: its handlers' objects
        // are going away as well.
        const UWorld* World = GetWorld();
        if (World && World->IsTearingDown())
        {
            // This leaves the list empty, so the ClearOverlaps call below finds nothing to
            // announce.
            ClearOverlapsSilently();
        }
        ClearOverlaps();
        // What was welded to this body gets bodies of its own again.
        const TArray<UPrimitiveComponent*> Welded = WeldedChildren;
        // Walks a copy, as Unweld takes the child out of WeldedChildren.
        for (UPrimitiveComponent* Child : Welded)
        {
            Child->Unweld();
        }
        // Unweld can give this component a fresh body, so it has to run before
        // DestroyPhysicsState.
        Unweld();
        DestroyPhysicsState();
        Scene->RemovePrimitive(this);
        Scene = nullptr;
    }
    Super::OnUnregister();
}

void UPrimitiveComponent::BeginPlay()
{
    Super::BeginPlay();
    // Has to follow the base call, as TracksOverlaps refuses components that have not begun play.
    UpdateOverlaps();
}

void UPrimitiveComponent::DestroyPhysicsState()
{
    if (!Scene)
    {
        return;
    }
    if (QueryObject >= 0)
    {
        Scene->GetQueries().Remove(QueryObject);
        QueryObject = -1;
    }
    if (Body >= 0)
    {
        Scene->GetBodies().Remove(Body);
        Body = -1;
    }
}

// Brings the query object and the body in line with the current settings, shape and welds,
// creating, updating or removing them as needed. It can be called again at any time, and a
// negative handle means there is no such object.
void UPrimitiveComponent::RefreshPhysicsState()
{
    if (!Scene)
    {
        return;
    }
    Phys::Shape Own;
    GetCollisionShape(Own);
    const Phys::Pose Pose = ToPose(GetComponentTransform());

    Phys::CollisionScene& Queries = Scene->GetQueries();
    // The query object takes this component's own shape even when it is welded, so queries and
    // overlaps still report the part and not its root.
    if (WantsQueryObject() && !Own.IsEmpty())
    {
        if (QueryObject < 0)
        {
            QueryObject = Queries.Add(Own, Pose, FPhysScene::UserOf(this));
        }
        else
        {
            Queries.SetShape(QueryObject, Own);
            Queries.SetPose(QueryObject, Pose);
        }
    }
    else if (QueryObject >= 0)
    {
        Queries.Remove(QueryObject);
        QueryObject = -1;
    }

    Phys::RigidBodyScene& Bodies = Scene->GetBodies();
    Phys::Shape Combined = Own;
    AppendWeldedShape(Combined);
    // Tests the combined shape: a component whose own shape is empty keeps its body while welded
    // children still add to it.
    if (WantsBody() && !Combined.IsEmpty())
    {
        if (Body < 0)
        {
            Body = Bodies.Add(Combined, Pose, bSimulatePhysics, FPhysScene::UserOf(this));
            // Runs after Body is set, because FindWeldTarget accepts a parent only once it has a
            // body.
            AutoWeldChildren();
        }
        else
        {
            Bodies.SetShape(Body, Combined);
            Bodies.SetSimulate(Body, bSimulatePhysics);
            // The settings read by the pair filter may be what changed, so the body's pairs are
            // refreshed too.
            Bodies.RefreshPairs(Body);
        }
    }
    else if (Body >= 0)
    {
        Bodies.Remove(Body);
        Body = -1;
    }
    // A change in a welded part changes the root's body. This goes one level up at most, since a
    // root is not welded to anything itself.
    if (WeldRoot)
    {
        WeldRoot->RebuildBodyShape();
    }
}

void UPrimitiveComponent::OnCollisionShapeChanged(bool bUpdateOverlaps)
{
    if (!Scene)
    {
        return;
    }
    RefreshPhysicsState();
    // Without the update the overlap list stays as it was until something else calls
    // UpdateOverlaps.
    if (bUpdateOverlaps)
    {
        UpdateOverlaps();
    }
}

void UPrimitiveComponent::PlaceQueryShapesBelow(const USceneComponent& Parent) const
{
    for (USceneComponent* Child : Parent.GetAttachChildren())
    {
        const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Child);
        if (Primitive && Primitive->Scene == Scene && Primitive->QueryObject >= 0)
        {
            Scene->GetQueries().SetPose(Primitive->QueryObject, ToPose(Primitive->GetComponentTransform()));
        }
        // Goes on below children that are not primitives too, since primitives may hang further
        // down.
        PlaceQueryShapesBelow(*Child);
    }
}

void UPrimitiveComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
    Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
    const bool bFromPhysics = bSyncingFromPhysics;
    // Read once and cleared at once. An overlap handler further down may move this component
    // again, and that move must reach the body like any other.
    bSyncingFromPhysics = false;
    if (!Scene)
    {
        return;
    }
    const FTransform& World = GetComponentTransform();
    // A tolerance of 0, because shapes are built already scaled and the pose passed to physics
    // carries no scale: any change needs a new shape.
    if (!World.GetScale3D().Equals(ShapeScale, 0.0f))
    {
        ShapeScale = World.GetScale3D();
        RefreshPhysicsState();
    }
    else
    {
        const Phys::Pose Pose = ToPose(World);
        if (QueryObject >= 0)
        {
            Scene->GetQueries().SetPose(QueryObject, Pose);
        }
        // A pose that has just come from the body is not written back to it.
        if (Body >= 0 && !bFromPhysics)
        {
            Scene->GetBodies().SetPose(Body, Pose, Teleport != ETeleportType::None);
        }
        if (WeldRoot)
        {
            // When the whole body moves, the offset from the root stays the same and nothing is
            // rebuilt. Only a shift of more than the tolerance against the root counts.
            const FTransform Relative = World.GetRelativeTransform(WeldRoot->GetComponentTransform());
            if (!Relative.Equals(WeldedRelative, 1e-3f))
            {
                WeldedRelative = Relative;
                // Only a part of the body's shape reshapes (and wakes) the body; a welded trigger
                // or a mesh without collision rides along without touching it.
                Phys::Shape Own;
                if (IsPhysicsCollisionEnabled())
                {
                    GetCollisionShape(Own);
                }
                if (!Own.IsEmpty())
                {
                    WeldRoot->RebuildBodyShape();
                }
            }
        }
    }
    // The components below have their final transforms already but hear of it
    // later; their query shapes must be in place before this one looks around.
    // Placing query shapes runs no game code, so the tree can be walked as it stands.
    PlaceQueryShapesBelow(*this);
    // Comes last because it runs handlers, which may move, unregister or reattach this component.
    UpdateOverlaps();
}

// Follows a change of parent: weld to the new body where that is wanted, otherwise leave the old
// one.
void UPrimitiveComponent::OnAttachmentChanged()
{
    Super::OnAttachmentChanged();
    if (!Scene)
    {
        return;
    }
    if (ShouldWeldToAttachParent())
    {
        if (!WeldToParent())
        {
            // Nothing to weld into: the attachment holds, so physics lets go.
            SetSimulatePhysics(false);
        }
    }
    else
    {
        // Covers detaching as well as attaching without a weld, and does nothing if the component
        // was not welded.
        Unweld();
        if (GetAttachParent() && bSimulatePhysics)
        {
            // A body that physics moved would not follow its new parent.
            bSimulatePhysics = false;
            RefreshPhysicsState();
        }
    }
    UpdateOverlaps();
}

// --- Physics ---------------------------------------------------------------------------------

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
    // A simulating body can't follow a parent, so it is detached first. That also ends a weld,
    // which leaves bSimulatePhysics false, so the comparison below then sees a real change.
    if (bSimulate && Scene && GetAttachParent())
    {
        // Unwelds as well (through the attachment hook).
        DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    }
    if (bSimulatePhysics == bSimulate)
    {
        return;
    }
    bSimulatePhysics = bSimulate;
    RefreshPhysicsState();
}

// A welded part answers for its root. Otherwise the flag alone is not enough: a component set to
// simulate but without a scene or a shape has no body and gives false.
bool UPrimitiveComponent::IsSimulatingPhysics(FName) const
{
    if (WeldRoot)
    {
        return WeldRoot->IsSimulatingPhysics();
    }
    return bSimulatePhysics && Scene && Body >= 0;
}

void UPrimitiveComponent::SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent, FName)
{
    // Owner is here the component that holds the body, not the owning actor. Setting the velocity
    // of a welded part therefore moves the whole body.
    UPrimitiveComponent* Owner = WeldRoot ? WeldRoot : this;
    if (!Owner->IsSimulatingPhysics())
    {
        return;
    }
    if (bAddToCurrent)
    {
        NewVel += Owner->GetPhysicsLinearVelocity();
    }
    Owner->Scene->GetBodies().SetLinearVelocity(Owner->Body, {NewVel.X, NewVel.Y, NewVel.Z});
}

// Gives the velocity of the root's body for a welded part, and zero when there is no body.
FVector UPrimitiveComponent::GetPhysicsLinearVelocity(FName) const
{
    const UPrimitiveComponent* Owner = WeldRoot ? WeldRoot : this;
    if (!Owner->Scene || Owner->Body < 0)
    {
        return FVector::ZeroVector;
    }
    const Phys::Vec3 V = Owner->Scene->GetBodies().GetLinearVelocity(Owner->Body);
    return FVector(V.X, V.Y, V.Z);
}

bool UPrimitiveComponent::RigidBodyIsAwake(FName) const
{
    const UPrimitiveComponent* Owner = WeldRoot ? WeldRoot : this;
    return Owner->Scene && Owner->Body >= 0 && Owner->Scene->GetBodies().IsAwake(Owner->Body);
}

// For a welded part this is the mass of the whole body it belongs to, not its own share; 0 without
// a body.
float UPrimitiveComponent::GetMass() const
{
    const UPrimitiveComponent* Owner = WeldRoot ? WeldRoot : this;
    return Owner->Scene && Owner->Body >= 0 ? Owner->Scene->GetBodies().GetMass(Owner->Body) : 0.0f;
}

// Called by the scene's step for bodies that moved. The flag tells OnUpdateTransform where the
// pose came from.
void UPrimitiveComponent::SyncFromPhysics(const Phys::Pose& Pose)
{
    bSyncingFromPhysics = true;
    SetWorldLocationAndRotation(FVector(Pose.P.X, Pose.P.Y, Pose.P.Z), FQuat(Pose.Q.X, Pose.Q.Y, Pose.Q.Z, Pose.Q.W));
    // OnUpdateTransform normally clears this already. If the move never got that far, a flag left
    // set would keep the next move by game code from reaching the body.
    bSyncingFromPhysics = false;
}

// --- Welding -----------------------------------------------------------------------------------

UPrimitiveComponent* UPrimitiveComponent::FindWeldTarget() const
{
    // Looks at the direct parent only, so a parent that is not a primitive leaves nothing to weld
    // to.
    UPrimitiveComponent* Parent = Cast<UPrimitiveComponent>(GetAttachParent());
    if (!Parent || !Parent->Scene)
    {
        return nullptr;
    }
    if (Parent->WeldRoot)
    {
        // Handing out the parent's root keeps welds one level deep: with C under B and B welded to
        // A, C welds to A directly.
        return Parent->WeldRoot;
    }
    return Parent->Body >= 0 ? Parent : nullptr;
}

// Joins the body that FindWeldTarget finds and returns true, or ends any weld and returns false.
// If the target is unchanged, just the offset and the body's shape are renewed.
bool UPrimitiveComponent::WeldToParent()
{
    UPrimitiveComponent* Target = FindWeldTarget();
    if (!Target || Target == this)
    {
        Unweld();
        return false;
    }
    if (WeldRoot != Target)
    {
        Unweld();
        WeldRoot = Target;
        Target->WeldedChildren.Add(this);
        // The welded shape now moves with the target's body.
        bSimulatePhysics = false;
        // Unweld above may have just created this body. A welded component must not keep one, or
        // its shape would be in the simulation twice.
        if (Body >= 0)
        {
            Scene->GetBodies().Remove(Body);
            Body = -1;
        }
        // Whatever was welded to this component goes along to the new root.
        const TArray<UPrimitiveComponent*> Mine = WeldedChildren;
        WeldedChildren.Reset();
        // Children only get a new root and an offset measured from it. Their shapes join the body
        // in the single rebuild below.
        for (UPrimitiveComponent* Child : Mine)
        {
            Child->WeldRoot = Target;
            Child->WeldedRelative = Child->GetComponentTransform().GetRelativeTransform(Target->GetComponentTransform());
            Target->WeldedChildren.Add(Child);
        }
    }
    WeldedRelative = GetComponentTransform().GetRelativeTransform(Target->GetComponentTransform());
    Target->RebuildBodyShape();
    return true;
}

// Leaves the root and becomes a body of its own if the settings ask for one. Does nothing when not
// welded.
void UPrimitiveComponent::Unweld()
{
    UPrimitiveComponent* Root = WeldRoot;
    if (!Root)
    {
        return;
    }
    Root->WeldedChildren.Remove(this);
    // Cleared before the refresh, because WantsBody refuses a component that has a root.
    WeldRoot = nullptr;
    RefreshPhysicsState();
    // Components welded through this one now weld to it (or to nothing).
    const TArray<UPrimitiveComponent*> Others = Root->WeldedChildren;
    // With B welded to A and C below B, unwelding B gives B its own body and C then welds to B. If
    // B ends up without a body, C falls back to one of its own. The list is copied because both
    // steps change it.
    for (UPrimitiveComponent* Other : Others)
    {
        if (Other->IsAttachedTo(this))
        {
            Root->WeldedChildren.Remove(Other);
            Other->WeldRoot = nullptr;
            if (!Other->WeldToParent())
            {
                Other->RefreshPhysicsState();
            }
        }
    }
    // Rebuilt last, when the root's list no longer holds any of the parts that left.
    Root->RebuildBodyShape();
}

void UPrimitiveComponent::AutoWeldChildren()
{
    // Walks a copy of the direct children. Simulating children keep their own bodies, and
    // WeldToParent brings along whatever is already welded to a child.
    for (USceneComponent* Child : TArray<USceneComponent*>(GetAttachChildren()))
    {
        UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Child);
        if (Primitive && Primitive->Scene == Scene && !Primitive->WeldRoot && !Primitive->bSimulatePhysics)
        {
            Primitive->WeldToParent();
        }
    }
}

// The list already holds parts from deeper levels, each with its offset from this root, so there
// is no recursion.
void UPrimitiveComponent::AppendWeldedShape(Phys::Shape& OutShape) const
{
    for (const UPrimitiveComponent* Child : WeldedChildren)
    {
        // Welded triggers ride along without touching anything.
        if (!Child->IsPhysicsCollisionEnabled())
        {
            continue;
        }
        Phys::Shape ChildShape;
        Child->GetCollisionShape(ChildShape);
        const Phys::Pose Relative = ToPose(Child->WeldedRelative.GetLocation(), Child->WeldedRelative.GetRotation().GetNormalized());
        for (Phys::Primitive P : ChildShape.Primitives)
        {
            // P.Local is relative to the child, so composing it with the child's offset puts it in
            // the root's space. The offset's scale is left out, as the shape is already scaled.
            P.Local = Phys::Compose(Relative, P.Local);
            OutShape.Primitives.push_back(P);
        }
    }
}

// Replaces just the shape of an existing body and leaves the query object and the simulation flag
// alone. When the body has to be created or removed, RefreshPhysicsState does the work.
void UPrimitiveComponent::RebuildBodyShape()
{
    if (!Scene)
    {
        return;
    }
    if (Body < 0)
    {
        RefreshPhysicsState();
        return;
    }
    Phys::Shape Combined;
    GetCollisionShape(Combined);
    AppendWeldedShape(Combined);
    if (Combined.IsEmpty())
    {
        RefreshPhysicsState();
        return;
    }
    Scene->GetBodies().SetShape(Body, Combined);
}

// --- Overlaps ------------------------------------------------------------------------------------

bool UPrimitiveComponent::TracksOverlaps() const
{
    // Both components of a pair must pass this. The valid query object it guarantees is what the
    // Intersect calls rely on.
    return Scene && QueryObject >= 0 && bGenerateOverlapEvents && IsQueryCollisionEnabled() && IsRegistered() &&
           HasBegunPlay() && !IsBeingDestroyed();
}

// Judges the pair by its present state, not by results gathered before handlers ran. Other must
// not be null.
bool UPrimitiveComponent::StillOverlaps(const UPrimitiveComponent* Other) const
{
    return TracksOverlaps() && Other->TracksOverlaps() && Other->Scene == Scene && CanOverlap(this, Other) &&
           Scene->GetQueries().Intersect(QueryObject, Other->QueryObject);
}

// Compares what overlaps now with the stored list and sends end events before begin events. A
// component that no longer tracks overlaps ends all it had.
bool UPrimitiveComponent::UpdateOverlaps()
{
    if (!TracksOverlaps())
    {
        ClearOverlaps();
        return true;
    }
    std::vector<Phys::ObjectId> Candidates;
    Scene->GetQueries().QueryCandidates(QueryObject, Candidates);
    TArray<FOverlapInfo> Now;
    for (Phys::ObjectId Id : Candidates)
    {
        UPrimitiveComponent* Other = FPhysScene::ComponentOf(Scene->GetQueries().GetUser(Id));
        // A candidate is just a possible partner; the settings and the exact shape test decide.
        // CanOverlap also drops this component itself.
        if (Other->TracksOverlaps() && CanOverlap(this, Other) && Scene->GetQueries().Intersect(QueryObject, Id))
        {
            Now.Add({Other, INDEX_NONE});
        }
    }
    std::sort(Now.begin(), Now.end(), BySerial);

    // Handlers may move, destroy or change anything; each pending event is
    // checked against the state of the moment before it goes out.
    const TArray<FOverlapInfo> Before = OverlappingComponents;
    for (const FOverlapInfo& Old : Before)
    {
        // IsOverlappingComponent compares pointers without reading through them and has to come
        // before StillOverlaps. A component that an earlier handler unregistered has already left
        // the list and is skipped here.
        if (!Now.Contains(Old) && IsOverlappingComponent(Old.OverlapComponent) && !StillOverlaps(Old.OverlapComponent))
        {
            EndComponentOverlap(Old.OverlapComponent);
        }
    }
    for (const FOverlapInfo& New : Now)
    {
        // A handler that moved something may have run a nested update which already began this
        // overlap, so the live list is checked as well as the old copy.
        if (!Before.Contains(New) && !IsOverlappingComponent(New.OverlapComponent) && StillOverlaps(New.OverlapComponent))
        {
            BeginComponentOverlap(New.OverlapComponent);
        }
    }
    return true;
}

void UPrimitiveComponent::BeginComponentOverlap(UPrimitiveComponent* Other)
{
    auto InsertSorted = [](TArray<FOverlapInfo>& List, UPrimitiveComponent* Comp) {
        const FOverlapInfo Info{Comp, INDEX_NONE};
        int32 At = 0;
        // Keeps the list in creation order: with serials 3 and 7 present, 5 goes in at index 1.
        while (At < List.Num() && BySerial(List[At], Info))
        {
            ++At;
        }
        List.Insert(Info, At);
    };
    // Both lists are filled before the first event, so a handler on either side already finds the
    // overlap from both components.
    InsertSorted(OverlappingComponents, Other);
    InsertSorted(Other->OverlappingComponents, this);
    const FHitResult NoSweep;
    OnComponentBeginOverlap.Broadcast(this, Other->GetOwner(), Other, INDEX_NONE, false, NoSweep);
    // The first handler may have ended the overlap again. The other side then gets no begin event,
    // which would otherwise arrive after its end event.
    if (IsOverlappingComponent(Other))
    {
        Other->OnComponentBeginOverlap.Broadcast(Other, GetOwner(), this, INDEX_NONE, false, NoSweep);
    }
}

// Both lists are cleared before the events go out, so an update started by a handler can't end the
// same overlap a second time.
void UPrimitiveComponent::EndComponentOverlap(UPrimitiveComponent* Other)
{
    OverlappingComponents.Remove({Other, INDEX_NONE});
    Other->OverlappingComponents.Remove({this, INDEX_NONE});
    OnComponentEndOverlap.Broadcast(this, Other->GetOwner(), Other, INDEX_NONE);
    Other->OnComponentEndOverlap.Broadcast(Other, GetOwner(), this, INDEX_NONE);
}

void UPrimitiveComponent::ClearOverlapsSilently()
{
    // Touches just the partners' lists inside the loop; its own is emptied afterwards, so the
    // iteration stays valid.
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        Info.OverlapComponent->OverlappingComponents.Remove({this, INDEX_NONE});
    }
    OverlappingComponents.Reset();
}

void UPrimitiveComponent::ClearOverlaps()
{
    // Takes the first entry anew each time, because handlers may change the list and an index or
    // iterator kept across the call could go stale. Each call removes its entry, so the loop moves
    // on.
    while (OverlappingComponents.Num() > 0)
    {
        EndComponentOverlap(OverlappingComponents[0].OverlapComponent);
    }
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
    OutOverlappingComponents.Reset();
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        OutOverlappingComponents.Add(Info.OverlapComponent);
    }
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
    OverlappingActors.Reset();
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        AActor* Other = Info.OverlapComponent->GetOwner();
        // No filter accepts every class. An actor touched through several of its components is
        // listed once, at the place of the first.
        if (Other && (!ClassFilter || Other->IsA(ClassFilter)))
        {
            OverlappingActors.AddUnique(Other);
        }
    }
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
    // Without this check null would match a component that has no owner.
    if (!Other)
    {
        return false;
    }
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        if (Info.OverlapComponent->GetOwner() == Other)
        {
            return true;
        }
    }
    return false;
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        if (Info.OverlapComponent == OtherComp)
        {
            return true;
        }
    }
    return false;
}

// The base keeps no materials: looking one up gives null, and setting one has no effect.
UMaterialInterface* UPrimitiveComponent::GetMaterial(int32) const { return nullptr; }

void UPrimitiveComponent::SetMaterial(int32, UMaterialInterface*) {}
