// Rigid bodies on Bullet's discrete dynamics world. A body either simulates
// (falls, collides, rests) or is kinematic: placed by its owner, pushing
// simulating bodies but never pushed. The owner decides which pairs collide.
#pragma once

#include "Physics/Backend/PhysicsTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Phys
{
using BodyId = int32_t;
constexpr BodyId InvalidBody = -1;

class RigidBodyScene
{
public:
    // Gravity along Z in cm/s^2.
    explicit RigidBodyScene(float GravityZ = -980.f);
    ~RigidBodyScene();
    RigidBodyScene(const RigidBodyScene&) = delete;
    RigidBodyScene& operator=(const RigidBodyScene&) = delete;

    BodyId Add(const Shape& InShape, const Pose& InPose, bool bSimulate, uint64_t User);
    void Remove(BodyId Id);
    void SetShape(BodyId Id, const Shape& InShape);

    // bTeleport: no velocity is derived from the move. A kinematic body moved
    // without it pushes what it meets as if it had travelled in one step.
    void SetPose(BodyId Id, const Pose& InPose, bool bTeleport);
    Pose GetPose(BodyId Id) const;

    // Off freezes the body where it is; on starts it at rest.
    void SetSimulate(BodyId Id, bool bSimulate);
    bool IsSimulating(BodyId Id) const;
    bool IsAwake(BodyId Id) const;
    float GetMass(BodyId Id) const;
    Vec3 GetLinearVelocity(BodyId Id) const;
    void SetLinearVelocity(BodyId Id, const Vec3& Velocity);

    uint64_t GetUser(BodyId Id) const;
    bool IsValid(BodyId Id) const;
    int32_t Num() const;

    // Decides whether two bodies (by user key) collide. Call RefreshPairs for a
    // body whose answer may have changed.
    void SetPairFilter(std::function<bool(uint64_t, uint64_t)> Filter);
    void RefreshPairs(BodyId Id);

    void SetGravityZ(float GravityZ);
    float GetGravityZ() const { return Gravity; }

    // One step of exactly Dt seconds.
    void Step(float Dt);
    // Simulating bodies that were awake in the last step, in id order.
    void GetMovedBodies(std::vector<BodyId>& Out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> I;
    float Gravity = -980.f;
};
} // namespace Phys
