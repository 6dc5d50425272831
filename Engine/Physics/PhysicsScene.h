#pragma once

#include "CoreMinimal.h"
#include "Physics/Backend/CollisionScene.h"
#include "Physics/Backend/RigidBodyScene.h"

#include <vector>

class UPrimitiveComponent;
class UWorld;

// One world's collision and physics: the query shapes of its primitive
// components, their rigid bodies, and the per-frame step. Created with the
// world, stepped in the world's physics phase, gone after the world.
class FPhysScene
{
public:
    explicit FPhysScene(UWorld* InWorld);
    ~FPhysScene();
    FPhysScene(const FPhysScene&) = delete;
    FPhysScene& operator=(const FPhysScene&) = delete;

    // The scene of World; null for a world without one (or no world).
    static FPhysScene* Get(const UWorld* World);

    UWorld* GetWorld() const { return World; }
    Phys::CollisionScene& GetQueries() { return Queries; }
    const Phys::CollisionScene& GetQueries() const { return Queries; }
    Phys::RigidBodyScene& GetBodies() { return Bodies; }

    float GetGravityZ() const { return Bodies.GetGravityZ(); }
    void SetGravityZ(float GravityZ) { Bodies.SetGravityZ(GravityZ); }

    // One frame of every simulating body, in sub-steps of at most MaxSubstepDeltaTime
    // (at most MaxSubsteps of them); moved components then follow (and update their
    // overlaps) in body order. A slow frame rate takes several steps a frame, so a
    // falling prop meets the floor at any rate as it does at 90 Hz.
    void Step(float DeltaSeconds);
    static constexpr float MaxSubstepDeltaTime = 1.0f / 90.0f;
    static constexpr int32 MaxSubsteps = 90;

    static UPrimitiveComponent* ComponentOf(uint64 User) { return reinterpret_cast<UPrimitiveComponent*>(User); }
    static uint64 UserOf(const UPrimitiveComponent* Component) { return reinterpret_cast<uint64>(Component); }

    // Primitives registered in this scene (query objects or bodies), for the
    // navigation build.
    void AddPrimitive(UPrimitiveComponent* Component);
    void RemovePrimitive(UPrimitiveComponent* Component);
    // Unordered.
    const TArray<UPrimitiveComponent*>& GetPrimitives() const { return Primitives; }

private:
    UWorld* World = nullptr;
    Phys::CollisionScene Queries;
    Phys::RigidBodyScene Bodies;
    TArray<UPrimitiveComponent*> Primitives;
    std::vector<Phys::BodyId> Moved;
};
