#include "Physics/Backend/CollisionScene.h"

#include "Physics/Backend/BulletShapes.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cassert>

namespace Phys
{
namespace
{
// Query shapes want exact surfaces; the margin only keeps GJK well behaved.
constexpr float QueryMargin = 0.001f; // metres
// Leaves are fattened so small moves do not restructure the tree.
constexpr float TreeMargin = 0.02f; // metres

struct Object
{
    BT_DECLARE_ALIGNED_ALLOCATOR();

    btCollisionObject Body;
    std::unique_ptr<Bt::OwnedShape> Geometry;
    btDbvtNode* Leaf = nullptr;
    btDbvtVolume Tight;
    uint64_t User = 0;
    bool bAlive = false;
};

struct AnyContact : btCollisionWorld::ContactResultCallback
{
    bool bHit = false;
    btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper*, int, int,
        const btCollisionObjectWrapper*, int, int) override
    {
        if (Point.getDistance() <= 0.f)
        {
            bHit = true;
        }
        return 0.f;
    }
};
} // namespace

struct CollisionScene::Impl
{
    btDefaultCollisionConfiguration Config;
    btCollisionDispatcher Dispatcher{&Config};
    btDbvtBroadphase UnusedBroadphase;
    btCollisionWorld Narrow{&Dispatcher, &UnusedBroadphase, &Config};
    btDbvt Tree;
    std::vector<std::unique_ptr<Object>> Objects;
    std::vector<ObjectId> Free;
    mutable std::vector<const btDbvtNode*> Stack;

    Object& Get(ObjectId Id) const
    {
        assert(Id >= 0 && size_t(Id) < Objects.size() && Objects[size_t(Id)]->bAlive);
        return *Objects[size_t(Id)];
    }

    void Refit(Object& O)
    {
        btVector3 Min, Max;
        O.Geometry->Get()->getAabb(O.Body.getWorldTransform(), Min, Max);
        O.Tight = btDbvtVolume::FromMM(Min, Max);
        if (!O.Leaf)
        {
            btDbvtVolume Fat = O.Tight;
            Fat.Expand(btVector3(TreeMargin, TreeMargin, TreeMargin));
            O.Leaf = Tree.insert(Fat, nullptr);
            return;
        }
        btDbvtVolume Volume = O.Tight;
        Tree.update(O.Leaf, Volume, btVector3(0, 0, 0), TreeMargin);
    }

    template <typename Visit>
    void Walk(const btDbvtVolume& Box, Visit&& Fn) const
    {
        if (!Tree.m_root)
        {
            return;
        }
        Stack.clear();
        Stack.push_back(Tree.m_root);
        while (!Stack.empty())
        {
            const btDbvtNode* Node = Stack.back();
            Stack.pop_back();
            if (!::Intersect(Node->volume, Box))
            {
                continue;
            }
            if (Node->isleaf())
            {
                Fn(ObjectId(Node->dataAsInt));
            }
            else
            {
                Stack.push_back(Node->childs[1]);
                Stack.push_back(Node->childs[0]);
            }
        }
    }
};

CollisionScene::CollisionScene() : I(std::make_unique<Impl>()) {}
CollisionScene::~CollisionScene() = default;

ObjectId CollisionScene::Add(const Shape& InShape, const Pose& InPose, uint64_t User)
{
    ObjectId Id;
    if (!I->Free.empty())
    {
        Id = I->Free.back();
        I->Free.pop_back();
        I->Objects[size_t(Id)] = std::make_unique<Object>();
    }
    else
    {
        Id = ObjectId(I->Objects.size());
        I->Objects.push_back(std::make_unique<Object>());
    }
    Object& O = *I->Objects[size_t(Id)];
    O.bAlive = true;
    O.User = User;
    O.Geometry = std::make_unique<Bt::OwnedShape>(InShape, QueryMargin);
    O.Body.setCollisionShape(O.Geometry->Get());
    O.Body.setWorldTransform(Bt::ToBt(InPose));
    I->Refit(O);
    O.Leaf->dataAsInt = Id;
    ++Count;
    return Id;
}

void CollisionScene::Remove(ObjectId Id)
{
    Object& O = I->Get(Id);
    I->Tree.remove(O.Leaf);
    I->Objects[size_t(Id)] = std::make_unique<Object>();
    I->Free.push_back(Id);
    --Count;
}

void CollisionScene::SetPose(ObjectId Id, const Pose& InPose)
{
    Object& O = I->Get(Id);
    O.Body.setWorldTransform(Bt::ToBt(InPose));
    I->Refit(O);
}

void CollisionScene::SetShape(ObjectId Id, const Shape& InShape)
{
    Object& O = I->Get(Id);
    O.Geometry = std::make_unique<Bt::OwnedShape>(InShape, QueryMargin);
    O.Body.setCollisionShape(O.Geometry->Get());
    I->Refit(O);
}

bool CollisionScene::IsValid(ObjectId Id) const
{
    return Id >= 0 && size_t(Id) < I->Objects.size() && I->Objects[size_t(Id)]->bAlive;
}

uint64_t CollisionScene::GetUser(ObjectId Id) const { return I->Get(Id).User; }

Bounds CollisionScene::GetBounds(ObjectId Id) const
{
    const Object& O = I->Get(Id);
    return {Bt::FromBt(O.Tight.Mins()), Bt::FromBt(O.Tight.Maxs())};
}

void CollisionScene::QueryCandidates(ObjectId Id, std::vector<ObjectId>& Out) const
{
    const Object& Self = I->Get(Id);
    I->Walk(Self.Tight, [&](ObjectId Other) {
        if (Other != Id && ::Intersect(I->Get(Other).Tight, Self.Tight))
        {
            Out.push_back(Other);
        }
    });
}

void CollisionScene::QueryBounds(const Bounds& Box, std::vector<ObjectId>& Out) const
{
    const btDbvtVolume Volume = btDbvtVolume::FromMM(Bt::ToBt(Box.Min), Bt::ToBt(Box.Max));
    I->Walk(Volume, [&](ObjectId Other) {
        if (::Intersect(I->Get(Other).Tight, Volume))
        {
            Out.push_back(Other);
        }
    });
}

bool CollisionScene::Intersect(ObjectId A, ObjectId B) const
{
    Object& OA = I->Get(A);
    Object& OB = I->Get(B);
    if (!::Intersect(OA.Tight, OB.Tight))
    {
        return false;
    }
    AnyContact Result;
    I->Narrow.contactPairTest(&OA.Body, &OB.Body, Result);
    return Result.bHit;
}

void CollisionScene::RayCast(const Vec3& From, const Vec3& To, std::vector<RayHit>& Out) const
{
    const btVector3 A = Bt::ToBt(From);
    const btVector3 B = Bt::ToBt(To);
    const btDbvtVolume Segment = btDbvtVolume::FromMM(
        btVector3(std::min(A.x(), B.x()), std::min(A.y(), B.y()), std::min(A.z(), B.z())),
        btVector3(std::max(A.x(), B.x()), std::max(A.y(), B.y()), std::max(A.z(), B.z())));
    const btTransform RayFrom(btQuaternion::getIdentity(), A);
    const btTransform RayTo(btQuaternion::getIdentity(), B);
    const size_t First = Out.size();
    I->Walk(Segment, [&](ObjectId Id) {
        Object& O = I->Get(Id);
        btCollisionWorld::ClosestRayResultCallback Closest(A, B);
        btCollisionWorld::rayTestSingle(RayFrom, RayTo, &O.Body, O.Body.getCollisionShape(), O.Body.getWorldTransform(), Closest);
        if (Closest.hasHit())
        {
            const btVector3 Normal = Closest.m_hitNormalWorld.normalized();
            Out.push_back({Id, float(Closest.m_closestHitFraction), Bt::FromBt(Closest.m_hitPointWorld),
                {float(Normal.x()), float(Normal.y()), float(Normal.z())}});
        }
    });
    std::sort(Out.begin() + std::ptrdiff_t(First), Out.end(), [](const RayHit& L, const RayHit& R) {
        return L.Fraction != R.Fraction ? L.Fraction < R.Fraction : L.Object < R.Object;
    });
}
} // namespace Phys
