#pragma once

#include "CoreMinimal.h"
#include "Physics/Backend/PhysicsTypes.h"
#include "Physics/CollisionTypes.h"
#include "Physics/HitResult.h"
#include "Scene/SceneComponent.h"

class AActor;
class FPhysScene;
class UMaterialInterface;
class UMaterialInstanceDynamic;
class UPrimitiveComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
    AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&,
    SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent,
    AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);

struct FOverlapInfo
{
    UPrimitiveComponent* OverlapComponent = nullptr;
    int32 Item = INDEX_NONE;

    bool operator==(const FOverlapInfo& Other) const { return OverlapComponent == Other.OverlapComponent; }
};

// A scene component with a collision shape: collision settings, overlap events,
// and a rigid body when it collides physically or simulates.
//
// Overlaps are kept up to date on every change that can alter them (a move of
// the component or of a parent, attachment, physics, settings, size) and their
// events go out before that change's call returns. Only components that have
// begun play overlap, so the overlaps that exist when play starts send their
// begin events then, once.
class UPrimitiveComponent : public USceneComponent
{
    GENERATED_BODY(UPrimitiveComponent, USceneComponent)

public:
    UPrimitiveComponent();

    // --- Collision settings ----------------------------------------------------------
    void SetCollisionEnabled(ECollisionEnabled::Type NewType);
    // NoCollision while the owning actor has its collision switched off.
    ECollisionEnabled::Type GetCollisionEnabled() const;
    bool IsCollisionEnabled() const { return GetCollisionEnabled() != ECollisionEnabled::NoCollision; }
    bool IsQueryCollisionEnabled() const { return CollisionEnabledHasQuery(GetCollisionEnabled()); }
    bool IsPhysicsCollisionEnabled() const { return CollisionEnabledHasPhysics(GetCollisionEnabled()); }
    void SetCollisionObjectType(ECollisionChannel Channel);
    ECollisionChannel GetCollisionObjectType() const { return ObjectType; }
    void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
    void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
    void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);
    ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const { return Responses.GetResponse(Channel); }
    const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return Responses; }
    // Takes the named profile's settings; an unknown name is logged and changes
    // nothing. Any later single setting makes the profile "Custom".
    void SetCollisionProfileName(FName InCollisionProfileName);
    FName GetCollisionProfileName() const { return CollisionProfileName; }
    void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
    bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }
    void SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision) { bNotifyRigidBodyCollision = bNewNotifyRigidBodyCollision; }
    bool GetNotifyRigidBodyCollision() const { return bNotifyRigidBodyCollision; }

    // --- Physics -------------------------------------------------------------------------
    // On: the body falls and collides from where it is, and a component that is
    // attached (welded or not) is detached first, keeping its world transform.
    // Off: the body freezes where it is. Components built under a body (attached
    // when they register) are welded into it; a simulating component attached
    // later without welding stops simulating and follows its parent.
    virtual void SetSimulatePhysics(bool bSimulate);
    // A welded component answers for the body it is welded into.
    virtual bool IsSimulatingPhysics(FName BoneName = NAME_None) const;
    bool IsWelded() const { return WeldRoot != nullptr; }
    void SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
    FVector GetPhysicsLinearVelocity(FName BoneName = NAME_None) const;
    bool RigidBodyIsAwake(FName BoneName = NAME_None) const;
    // Kilograms; 0 without a body.
    float GetMass() const;

    // --- Overlaps ------------------------------------------------------------------------
    // Recomputes this component's overlaps now, sending the begin and end events.
    bool UpdateOverlaps();
    void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
    void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
    bool IsOverlappingActor(const AActor* Other) const;
    bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
    const TArray<FOverlapInfo>& GetOverlapInfos() const { return OverlappingComponents; }

    UPROPERTY() FComponentBeginOverlapSignature OnComponentBeginOverlap;
    UPROPERTY() FComponentEndOverlapSignature OnComponentEndOverlap;

    // --- Rendering state kept for callers ------------------------------------------------
    virtual int32 GetNumMaterials() const { return 0; }
    virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;
    virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
    // A dynamic instance of the slot's material (or of SourceMaterial), put into the slot; the
    // slot's own dynamic instance when it already has one; null without a material.
    // Defined with the dynamic material (Engine/Assets/MaterialInstanceDynamic.cpp).
    UMaterialInstanceDynamic* CreateDynamicMaterialInstance(int32 ElementIndex, UMaterialInterface* SourceMaterial = nullptr,
                                                            FName OptionalName = NAME_None);

    // The overlap rule: different components, both with query collision and
    // overlap events, and the weaker of the two responses to each other's object
    // type is Overlap. Shapes are not looked at.
    static bool CanOverlap(const UPrimitiveComponent* A, const UPrimitiveComponent* B);
    // Physical contact rule: both collide physically and block each other.
    static bool CanCollidePhysically(const UPrimitiveComponent* A, const UPrimitiveComponent* B);

    // The collision shape in the component's frame, scaled by its world scale.
    virtual void GetCollisionShape(Phys::Shape& OutShape) const;

    // The owning actor's collision was switched on or off.
    void OnActorEnableCollisionChanged() { OnCollisionSettingsChanged(); }

    // Sequence number of creation: the tie-break that keeps event order fixed.
    uint64 GetCreationSerial() const { return CreationSerial; }

protected:
    // Subclasses call this after their size or mesh changed.
    void OnCollisionShapeChanged(bool bUpdateOverlaps);

    void OnRegister() override;
    void OnUnregister() override;
    void BeginPlay() override;
    void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;
    void OnAttachmentChanged() override;

private:
    friend class FPhysScene;

    FPhysScene* GetPhysScene() const;
    void OnCollisionSettingsChanged();
    // Brings the query object and the body in line with the settings and shape.
    void RefreshPhysicsState();
    void DestroyPhysicsState();
    bool WantsQueryObject() const;
    bool WantsBody() const;
    // The query shapes of every primitive attached below Parent, at their current transforms.
    void PlaceQueryShapesBelow(const USceneComponent& Parent) const;
    bool TracksOverlaps() const;
    bool StillOverlaps(const UPrimitiveComponent* Other) const;
    void BeginComponentOverlap(UPrimitiveComponent* Other);
    void EndComponentOverlap(UPrimitiveComponent* Other);
    void ClearOverlaps();
    void ClearOverlapsSilently();
    // Welding joins this component's shape to the body of its weld root.
    bool WeldToParent();
    void Unweld();
    UPrimitiveComponent* FindWeldTarget() const;
    void AutoWeldChildren();
    void RebuildBodyShape();
    void AppendWeldedShape(Phys::Shape& OutShape) const;
    void SyncFromPhysics(const Phys::Pose& Pose);

    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldDynamic;
    FCollisionResponseContainer Responses;
    FName CollisionProfileName;
    bool bGenerateOverlapEvents = true;
    bool bNotifyRigidBodyCollision = false;
    bool bSimulatePhysics = false;
    bool bSyncingFromPhysics = false;

    uint64 CreationSerial = 0;
    FPhysScene* Scene = nullptr;
    int32 ScenePrimitiveIndex = INDEX_NONE;
    int32 QueryObject = -1;
    int32 Body = -1;
    FVector ShapeScale = FVector(1.0f);
    TArray<FOverlapInfo> OverlappingComponents;
    UPrimitiveComponent* WeldRoot = nullptr;
    FTransform WeldedRelative;
    TArray<UPrimitiveComponent*> WeldedChildren;
};
