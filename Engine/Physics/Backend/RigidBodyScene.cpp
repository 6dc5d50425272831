#include "Physics/Backend/RigidBodyScene.h"

#include "Physics/Backend/BulletShapes.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>

namespace Phys
{
namespace
{
constexpr float BodyMargin = 0.004f; // metres
// Water density: 1 g per cubic centimetre.
constexpr float KilogramsPerCubicCentimetre = 0.001f;
constexpr float MinMass = 0.01f;

struct Body
{
    BT_DECLARE_ALIGNED_ALLOCATOR();

    std::unique_ptr<Bt::OwnedShape> Geometry;
    std::unique_ptr<btRigidBody> Rigid;
    Vec3 CentreOfMass; // in the owner's frame, centimetres
    float Mass = 0.f;
    btVector3 Inertia{0, 0, 0};
    uint64_t User = 0;
    bool bSimulate = false;
    bool bAlive = false;
};

Vec3 CentreOf(const Shape& S)
{
    float Total = 0.f;
    Vec3 Sum;
    for (const Primitive& P : S.Primitives)
    {
        Shape One;
        One.Primitives.push_back(P);
        const float V = std::max(One.Volume(), 1e-6f);
        Sum = {Sum.X + P.Local.P.X * V, Sum.Y + P.Local.P.Y * V, Sum.Z + P.Local.P.Z * V};
        Total += V;
    }
    if (Total <= 0.f)
    {
        return {};
    }
    return {Sum.X / Total, Sum.Y / Total, Sum.Z / Total};
}

btTransform BodyTransform(const Pose& Owner, const Vec3& CentreOfMass)
{
    return Bt::ToBt(Compose(Owner, Pose{CentreOfMass, {}}));
}

// The 64-bit user value rides in the body's two 32-bit user indices; each half is read back
// unsigned, or a low half with its top bit set would sign-extend over the high half.
uint64_t UserOf(const btCollisionObject* Body)
{
    return uint64_t(uint32_t(Body->getUserIndex())) | (uint64_t(uint32_t(Body->getUserIndex2())) << 32);
}

struct FilterBridge : btOverlapFilterCallback
{
    std::function<bool(uint64_t, uint64_t)> Filter;

    bool needBroadphaseCollision(btBroadphaseProxy* A, btBroadphaseProxy* B) const override
    {
        const auto* BodyA = static_cast<const btCollisionObject*>(A->m_clientObject);
        const auto* BodyB = static_cast<const btCollisionObject*>(B->m_clientObject);
        // Two placed bodies never need contacts between them.
        if (BodyA->isStaticOrKinematicObject() && BodyB->isStaticOrKinematicObject())
        {
            return false;
        }
        if (!Filter)
        {
            return true;
        }
        return Filter(UserOf(BodyA), UserOf(BodyB));
    }
};
} // namespace

struct RigidBodyScene::Impl
{
    btDefaultCollisionConfiguration Config;
    btCollisionDispatcher Dispatcher{&Config};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Config};
    FilterBridge Filter;
    std::vector<std::unique_ptr<Body>> Bodies;
    std::vector<BodyId> Free;

    Body& Get(BodyId Id) const
    {
        assert(Id >= 0 && size_t(Id) < Bodies.size() && Bodies[size_t(Id)]->bAlive);
        return *Bodies[size_t(Id)];
    }

    // Mass, inertia and flags for the body's mode; the body must be out of the world.
    static void ApplyMode(Body& B)
    {
        btRigidBody& R = *B.Rigid;
        R.setLinearVelocity(btVector3(0, 0, 0));
        R.setAngularVelocity(btVector3(0, 0, 0));
        R.clearForces();
        R.setInterpolationWorldTransform(R.getWorldTransform());
        R.setInterpolationLinearVelocity(btVector3(0, 0, 0));
        R.setInterpolationAngularVelocity(btVector3(0, 0, 0));
        if (B.bSimulate)
        {
            R.setCollisionFlags(R.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            R.setMassProps(B.Mass, B.Inertia);
            R.forceActivationState(ACTIVE_TAG);
            R.setDeactivationTime(0);
        }
        else
        {
            // Kinematic, not static: a move wakes what rests on it. An awake
            // kinematic body keeps its neighbours awake, so it may sleep too.
            R.setCollisionFlags(R.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            R.setMassProps(0, btVector3(0, 0, 0));
            R.forceActivationState(ACTIVE_TAG);
            R.setDeactivationTime(0);
        }
        R.updateInertiaTensor();
    }

    void Build(Body& B, const Shape& S)
    {
        B.CentreOfMass = CentreOf(S);
        B.Geometry = std::make_unique<Bt::OwnedShape>(S, BodyMargin, B.CentreOfMass);
        B.Mass = std::max(S.Volume() * KilogramsPerCubicCentimetre, MinMass);
        B.Inertia = btVector3(0, 0, 0);
        B.Geometry->Get()->calculateLocalInertia(B.Mass, B.Inertia);
    }

    void Configure(Body& B)
    {
        btRigidBody& R = *B.Rigid;
        R.setSleepingThresholds(0.05f, 0.1f);
        R.setFriction(0.7f);
        R.setRollingFriction(0.f);
        R.setRestitution(0.f);
        // Small fast props would pass through thin surfaces in one step.
        btVector3 Min, Max;
        B.Geometry->Get()->getAabb(btTransform::getIdentity(), Min, Max);
        const float Size = (Max - Min).minAxis();
        R.setCcdMotionThreshold(Size * 0.5f);
        R.setCcdSweptSphereRadius(Size * 0.4f);
    }
};

RigidBodyScene::RigidBodyScene(float GravityZ) : I(std::make_unique<Impl>())
{
    I->World.getPairCache()->setOverlapFilterCallback(&I->Filter);
    SetGravityZ(GravityZ);
}

RigidBodyScene::~RigidBodyScene()
{
    for (auto& B : I->Bodies)
    {
        if (B->bAlive)
        {
            I->World.removeRigidBody(B->Rigid.get());
        }
    }
}

BodyId RigidBodyScene::Add(const Shape& InShape, const Pose& InPose, bool bSimulate, uint64_t User)
{
    BodyId Id;
    if (!I->Free.empty())
    {
        Id = I->Free.back();
        I->Free.pop_back();
        I->Bodies[size_t(Id)] = std::make_unique<Body>();
    }
    else
    {
        Id = BodyId(I->Bodies.size());
        I->Bodies.push_back(std::make_unique<Body>());
    }
    Body& B = *I->Bodies[size_t(Id)];
    B.bAlive = true;
    B.User = User;
    B.bSimulate = bSimulate;
    I->Build(B, InShape);
    btRigidBody::btRigidBodyConstructionInfo Info(0.f, nullptr, B.Geometry->Get());
    B.Rigid = std::make_unique<btRigidBody>(Info);
    B.Rigid->setWorldTransform(BodyTransform(InPose, B.CentreOfMass));
    B.Rigid->setUserIndex(int(uint32_t(User)));
    B.Rigid->setUserIndex2(int(uint32_t(User >> 32)));
    I->Configure(B);
    Impl::ApplyMode(B);
    I->World.addRigidBody(B.Rigid.get());
    ++Count;
    return Id;
}

void RigidBodyScene::Remove(BodyId Id)
{
    Body& B = I->Get(Id);
    I->World.removeRigidBody(B.Rigid.get());
    I->Bodies[size_t(Id)] = std::make_unique<Body>();
    I->Free.push_back(Id);
    --Count;
}

void RigidBodyScene::SetShape(BodyId Id, const Shape& InShape)
{
    Body& B = I->Get(Id);
    const Pose Owner = GetPose(Id);
    I->World.removeRigidBody(B.Rigid.get());
    const btVector3 Linear = B.Rigid->getLinearVelocity();
    const btVector3 Angular = B.Rigid->getAngularVelocity();
    I->Build(B, InShape);
    B.Rigid->setCollisionShape(B.Geometry->Get());
    B.Rigid->setWorldTransform(BodyTransform(Owner, B.CentreOfMass));
    I->Configure(B);
    Impl::ApplyMode(B);
    if (B.bSimulate)
    {
        B.Rigid->setLinearVelocity(Linear);
        B.Rigid->setAngularVelocity(Angular);
    }
    I->World.addRigidBody(B.Rigid.get());
}

void RigidBodyScene::SetPose(BodyId Id, const Pose& InPose, bool bTeleport)
{
    Body& B = I->Get(Id);
    btRigidBody& R = *B.Rigid;
    const btTransform T = BodyTransform(InPose, B.CentreOfMass);
    R.activate(true);
    R.setWorldTransform(T);
    if (B.bSimulate || bTeleport)
    {
        R.setInterpolationWorldTransform(T);
    }
    I->World.updateSingleAabb(&R);
}

Pose RigidBodyScene::GetPose(BodyId Id) const
{
    const Body& B = I->Get(Id);
    const Pose Centre = Bt::FromBt(B.Rigid->getWorldTransform());
    return Compose(Centre, Pose{{-B.CentreOfMass.X, -B.CentreOfMass.Y, -B.CentreOfMass.Z}, {}});
}

void RigidBodyScene::SetSimulate(BodyId Id, bool bSimulate)
{
    Body& B = I->Get(Id);
    if (B.bSimulate == bSimulate)
    {
        return;
    }
    I->World.removeRigidBody(B.Rigid.get());
    B.bSimulate = bSimulate;
    Impl::ApplyMode(B);
    I->World.addRigidBody(B.Rigid.get());
}

bool RigidBodyScene::IsSimulating(BodyId Id) const { return I->Get(Id).bSimulate; }

bool RigidBodyScene::IsAwake(BodyId Id) const
{
    const Body& B = I->Get(Id);
    return B.bSimulate && B.Rigid->isActive();
}

float RigidBodyScene::GetMass(BodyId Id) const { return I->Get(Id).Mass; }

Vec3 RigidBodyScene::GetLinearVelocity(BodyId Id) const
{
    const Body& B = I->Get(Id);
    return B.bSimulate ? Bt::FromBt(B.Rigid->getLinearVelocity()) : Vec3{};
}

void RigidBodyScene::SetLinearVelocity(BodyId Id, const Vec3& Velocity)
{
    Body& B = I->Get(Id);
    if (!B.bSimulate)
    {
        return;
    }
    B.Rigid->setLinearVelocity(Bt::ToBt(Velocity));
    B.Rigid->activate(true);
}

uint64_t RigidBodyScene::GetUser(BodyId Id) const { return I->Get(Id).User; }

bool RigidBodyScene::IsValid(BodyId Id) const
{
    return Id >= 0 && size_t(Id) < I->Bodies.size() && I->Bodies[size_t(Id)]->bAlive;
}

void RigidBodyScene::SetPairFilter(std::function<bool(uint64_t, uint64_t)> Filter)
{
    I->Filter.Filter = std::move(Filter);
}

void RigidBodyScene::RefreshPairs(BodyId Id)
{
    Body& B = I->Get(Id);
    btBroadphaseProxy* Proxy = B.Rigid->getBroadphaseHandle();
    if (!Proxy)
    {
        return;
    }
    I->World.getPairCache()->cleanProxyFromPairs(Proxy, &I->Dispatcher);
    // Re-inserting finds the pairs the filter now allows.
    I->World.removeRigidBody(B.Rigid.get());
    I->World.addRigidBody(B.Rigid.get());
    if (B.bSimulate)
    {
        B.Rigid->activate(true);
    }
}

void RigidBodyScene::SetGravityZ(float GravityZ)
{
    Gravity = GravityZ;
    I->World.setGravity(btVector3(0, 0, GravityZ * Bt::ToMeters));
    for (auto& B : I->Bodies)
    {
        if (B->bAlive && B->bSimulate)
        {
            B->Rigid->setGravity(I->World.getGravity());
        }
    }
}

void RigidBodyScene::Step(float Dt)
{
    if (Dt <= 0.f)
    {
        return;
    }
    I->World.stepSimulation(Dt, 0);
}

void RigidBodyScene::GetMovedBodies(std::vector<BodyId>& Out) const
{
    for (size_t i = 0; i < I->Bodies.size(); ++i)
    {
        const Body& B = *I->Bodies[i];
        if (B.bAlive && B.bSimulate && B.Rigid->isActive())
        {
            Out.push_back(BodyId(i));
        }
    }
}
} // namespace Phys
