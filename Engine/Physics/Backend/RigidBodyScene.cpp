#include "Physics/Backend/RigidBodyScene.h"

#include "Physics/Backend/BulletShapes.h"
#include "Physics/Backend/Slots.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <optional>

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
    std::optional<btRigidBody> Rigid; // in place: the world's passes over its bodies read them in order
    Vec3 CentreOfMass; // in the owner's frame, centimetres
    float Mass = 0.f;
    btVector3 Inertia{0, 0, 0};
    uint64_t User = 0;
    bool bSimulate = false;
    // Placed, moved since the last step and awake for it.
    bool bWoken = false;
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

bool InWorldOrder(const btCollisionObject* A, const btCollisionObject* B)
{
    return A->getWorldArrayIndex() < B->getWorldArrayIndex();
}

// Bullet's own passes read every body's activation state each step, thousands of props at
// rest among them. Here they visit only the bodies that can have changed: the simulating
// ones and the placed ones moved since the last step (the scene names those). Each pass
// keeps Bullet's order, the world's, so contacts and islands come out as Bullet's would.
class AwakeBodiesWorld : public btDiscreteDynamicsWorld
{
public:
    AwakeBodiesWorld(btDispatcher* Dispatcher, btBroadphaseInterface* Broadphase, btConstraintSolver* Solver,
                     btCollisionConfiguration* Config);

    // Placed bodies moved since the last step, for the next step.
    std::vector<btRigidBody*> MovedPlaced;

    // Simulating bodies in the world's order: the world's non-static bodies, since placed
    // bodies count as static.
    const std::vector<btCollisionObject*>& SimulatingInOrder()
    {
        Simulating.clear();
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        {
            Simulating.push_back(m_nonStaticRigidBodies[i]);
        }
        std::sort(Simulating.begin(), Simulating.end(), InWorldOrder);
        return Simulating;
    }

    void updateAabbs() override
    {
        if (getForceUpdateAllAabbs())
        {
            btDiscreteDynamicsWorld::updateAabbs();
            return;
        }
        Awake.clear();
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        {
            if (m_nonStaticRigidBodies[i]->isActive())
            {
                Awake.push_back(m_nonStaticRigidBodies[i]);
            }
        }
        for (btRigidBody* Body : MovedPlaced)
        {
            if (Body->isActive())
            {
                Awake.push_back(Body);
            }
        }
        std::sort(Awake.begin(), Awake.end(), InWorldOrder);
        for (btCollisionObject* Body : Awake)
        {
            updateSingleAabb(Body);
        }
    }

protected:
    // The kinematic bodies are the placed ones; a simulating body never is.
    void saveKinematicState(btScalar TimeStep) override
    {
        for (btRigidBody* Body : MovedPlaced)
        {
            if (Body->getActivationState() != ISLAND_SLEEPING)
            {
                Body->saveKinematicState(TimeStep);
            }
        }
    }

private:
    std::vector<btCollisionObject*> Simulating;
    std::vector<btCollisionObject*> Awake;
};

// Islands are made of simulating bodies only; Bullet's manager also walks every placed
// body to mark it out of the islands, which a placed body already is (see LeaveIslands).
class AwakeBodiesIslands : public btSimulationIslandManager
{
public:
    void updateActivationState(btCollisionWorld* World, btDispatcher* Dispatcher) override
    {
        const std::vector<btCollisionObject*>& Bodies = static_cast<AwakeBodiesWorld*>(World)->SimulatingInOrder();
        for (size_t Index = 0; Index < Bodies.size(); ++Index)
        {
            Bodies[Index]->setIslandTag(int(Index));
            Bodies[Index]->setCompanionId(-1);
            Bodies[Index]->setHitFraction(1.f);
        }
        initUnionFind(int(Bodies.size()));
        findUnions(Dispatcher, World);
        InOrder = &Bodies;
    }

    void storeIslandActivationState(btCollisionWorld*) override
    {
        const std::vector<btCollisionObject*>& Bodies = *InOrder;
        for (size_t Index = 0; Index < Bodies.size(); ++Index)
        {
            // The island's element remembers where its body stands in the world.
            const int Island = getUnionFind().find(int(Index));
            getUnionFind().getElement(int(Index)).m_sz = Bodies[Index]->getWorldArrayIndex();
            Bodies[Index]->setIslandTag(Island);
            Bodies[Index]->setCompanionId(-1);
        }
    }

    // What Bullet's manager writes into a body out of the islands, once, as it leaves them.
    static void LeaveIslands(btCollisionObject& Body)
    {
        Body.setIslandTag(-1);
        Body.setCompanionId(-2);
        Body.setHitFraction(1.f);
    }

private:
    const std::vector<btCollisionObject*>* InOrder = nullptr;
};

AwakeBodiesWorld::AwakeBodiesWorld(btDispatcher* Dispatcher, btBroadphaseInterface* Broadphase, btConstraintSolver* Solver,
                                   btCollisionConfiguration* Config)
    : btDiscreteDynamicsWorld(Dispatcher, Broadphase, Solver, Config)
{
    // The world owns its island manager and frees it as Bullet allocated it.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(AwakeBodiesIslands), 16)) AwakeBodiesIslands();
}
} // namespace

struct RigidBodyScene::Impl
{
    btDefaultCollisionConfiguration Config;
    btCollisionDispatcher Dispatcher{&Config};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    AwakeBodiesWorld World{&Dispatcher, &Broadphase, &Solver, &Config};
    FilterBridge Filter;
    TSlots<Body> Bodies;
    std::vector<BodyId> Woken;

    Body& Get(BodyId Id) const { return Bodies[Id]; }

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
            // Kinematic, not static: a move wakes what rests on it. Without mass it
            // counts as static as well, so the world keeps it out of its moving
            // bodies, and it sleeps until its owner moves it.
            R.setCollisionFlags(R.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            R.setMassProps(0, btVector3(0, 0, 0));
            R.forceActivationState(ISLAND_SLEEPING);
            R.setDeactivationTime(0);
            AwakeBodiesIslands::LeaveIslands(R);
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
    // Only awake bodies move, so only theirs need new bounds.
    I->World.setForceUpdateAllAabbs(false);
    // Each time a body comes to rest the broadphase re-inserts 1% of its resting bodies'
    // tree a frame for 100 frames; at one leaf a frame, thousands of resting props cost
    // the step nothing there.
    I->Broadphase.m_fupdates = 0;
    SetGravityZ(GravityZ);
}

RigidBodyScene::~RigidBodyScene()
{
    I->Bodies.ForEach([this](BodyId, Body& B) { I->World.removeRigidBody(&*B.Rigid); });
}

BodyId RigidBodyScene::Add(const Shape& InShape, const Pose& InPose, bool bSimulate, uint64_t User)
{
    const BodyId Id = I->Bodies.Add();
    Body& B = I->Get(Id);
    B.User = User;
    B.bSimulate = bSimulate;
    I->Build(B, InShape);
    btRigidBody::btRigidBodyConstructionInfo Info(0.f, nullptr, B.Geometry->Get());
    B.Rigid.emplace(Info);
    B.Rigid->setWorldTransform(BodyTransform(InPose, B.CentreOfMass));
    B.Rigid->setUserIndex(int(uint32_t(User)));
    B.Rigid->setUserIndex2(int(uint32_t(User >> 32)));
    B.Rigid->setUserIndex3(Id);
    I->Configure(B);
    Impl::ApplyMode(B);
    I->World.addRigidBody(&*B.Rigid);
    return Id;
}

void RigidBodyScene::Remove(BodyId Id)
{
    Body& B = I->Get(Id);
    if (B.bWoken)
    {
        // The id may be handed out again before the step, to a body moved in its turn.
        I->Woken.erase(std::find(I->Woken.begin(), I->Woken.end(), Id));
    }
    I->World.removeRigidBody(&*B.Rigid);
    I->Bodies.Remove(Id);
}

int32_t RigidBodyScene::Num() const { return I->Bodies.Num(); }

void RigidBodyScene::SetShape(BodyId Id, const Shape& InShape)
{
    Body& B = I->Get(Id);
    const Pose Owner = GetPose(Id);
    I->World.removeRigidBody(&*B.Rigid);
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
    I->World.addRigidBody(&*B.Rigid);
}

void RigidBodyScene::SetPose(BodyId Id, const Pose& InPose, bool bTeleport)
{
    Body& B = I->Get(Id);
    btRigidBody& R = *B.Rigid;
    const btTransform T = BodyTransform(InPose, B.CentreOfMass);
    // Awake, the step takes its new bounds (once, however often it moved) and, for a
    // placed body, its velocity from the move, and wakes what touches it.
    R.activate(true);
    R.setWorldTransform(T);
    if (B.bSimulate || bTeleport)
    {
        R.setInterpolationWorldTransform(T);
    }
    if (!B.bSimulate && !B.bWoken)
    {
        B.bWoken = true;
        I->Woken.push_back(Id);
    }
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
    I->World.removeRigidBody(&*B.Rigid);
    B.bSimulate = bSimulate;
    Impl::ApplyMode(B);
    I->World.addRigidBody(&*B.Rigid);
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

bool RigidBodyScene::IsValid(BodyId Id) const { return I->Bodies.IsValid(Id); }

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
    I->World.removeRigidBody(&*B.Rigid);
    I->World.addRigidBody(&*B.Rigid);
    if (B.bSimulate)
    {
        B.Rigid->activate(true);
    }
}

void RigidBodyScene::SetGravityZ(float GravityZ)
{
    Gravity = GravityZ;
    I->World.setGravity(btVector3(0, 0, GravityZ * Bt::ToMeters));
    I->Bodies.ForEach([this](BodyId, Body& B) {
        if (B.bSimulate)
        {
            B.Rigid->setGravity(I->World.getGravity());
        }
    });
}

void RigidBodyScene::Step(float Dt)
{
    if (Dt <= 0.f)
    {
        return;
    }
    I->World.MovedPlaced.clear();
    for (const BodyId Id : I->Woken)
    {
        if (!I->Get(Id).bSimulate)
        {
            I->World.MovedPlaced.push_back(&*I->Get(Id).Rigid);
        }
    }
    I->World.stepSimulation(Dt, 0);
    I->World.MovedPlaced.clear();
    // Placed bodies that moved go back to sleep, at rest, as if the step had found them
    // still: until the next move the world neither bounds them again nor wakes anything
    // through them.
    for (const BodyId Id : I->Woken)
    {
        Body& B = I->Get(Id);
        B.bWoken = false;
        if (B.bSimulate)
        {
            continue;
        }
        btRigidBody& R = *B.Rigid;
        R.forceActivationState(ISLAND_SLEEPING);
        R.setLinearVelocity(btVector3(0, 0, 0));
        R.setAngularVelocity(btVector3(0, 0, 0));
        R.setInterpolationLinearVelocity(btVector3(0, 0, 0));
        R.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    }
    I->Woken.clear();
}

void RigidBodyScene::GetMovedBodies(std::vector<BodyId>& Out) const
{
    // The world's moving bodies are the simulating ones: placed bodies count as static.
    const size_t First = Out.size();
    const btAlignedObjectArray<btRigidBody*>& Moving = I->World.getNonStaticRigidBodies();
    for (int i = 0; i < Moving.size(); ++i)
    {
        if (Moving[i]->isActive())
        {
            Out.push_back(BodyId(Moving[i]->getUserIndex3()));
        }
    }
    std::sort(Out.begin() + std::ptrdiff_t(First), Out.end());
}
} // namespace Phys
