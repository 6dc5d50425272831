/*
 * Keeps a set of posed shapes and answers overlap, bounds and ray queries on them. Each object has
 * tight bounds and a leaf in a bounds tree; a query walks the tree for candidates and then narrows
 * them by tight bounds or by exact tests. Pair tests go through Bullet in metres, while rays and
 * point tests use the source primitives in centimetres. Changes to a pose or shape must pass
 * through Refit, or the tree and the bounds no longer match the body.
 */
#include "Physics/Backend/CollisionScene.h"

#include "Physics/Backend/BulletShapes.h"
#include "Physics/Backend/QuickContact.h"
#include "Physics/Backend/Slots.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Phys
{
namespace
{
// Query shapes want exact surfaces; the margin only keeps GJK well behaved.
constexpr float QueryMargin = 0.001f; // metres
// Leaves are fattened so small moves do not restructure the tree.
constexpr float TreeMargin = 0.02f; // metres
// How far along the segment its start is probed for lying inside a shape, so
// a start on a surface counts only when the segment goes in (centimetres).
constexpr float StartProbe = 0.001f;

// One entry of the scene. The pose and shape are kept twice: in Body for Bullet, and in Source and
// Placed for the exact ray and point tests, so both copies must change together.
struct Object
{
    BT_DECLARE_ALIGNED_ALLOCATOR();

    // Points at the shape owned by Geometry without owning it.
    btCollisionObject Body;
    std::unique_ptr<Bt::OwnedShape> Geometry;
    Shape Source;
    Pose Placed;
    btDbvtNode* Leaf = nullptr;
    // The exact bounds in metres, without the fattening that the leaf has.
    btDbvtVolume Tight;
    uint64_t User = 0;
};

Vec3 Apply(const Pose& P, const Vec3& V)
{
    const Vec3 R = Rotate(P.Q, V);
    return {R.X + P.P.X, R.Y + P.P.Y, R.Z + P.P.Z};
}

// Where a segment first enters a primitive from outside: the fraction of
// the segment and the outward normal, in the primitive's frame.
struct SurfaceHit
{
    double Fraction = 0.0;
    Vec3 Normal;
};

// Solves the quadratic for where O + D * T meets the sphere and returns the smaller root, where
// the segment goes in. From (-200, 0, 0) along (400, 0, 0) with radius 50 at the origin: A =
// 160000, B = -80000, Cc = 37500, the root of Disc is 20000, so T = 60000 / 160000 = 0.375, which
// is X = -50.
std::optional<double> EnterSphere(const double O[3], const double D[3], const double C[3], double R)
{
    const double Oc[3] = {O[0] - C[0], O[1] - C[1], O[2] - C[2]};
    const double A = D[0] * D[0] + D[1] * D[1] + D[2] * D[2];
    const double B = Oc[0] * D[0] + Oc[1] * D[1] + Oc[2] * D[2];
    const double Cc = Oc[0] * Oc[0] + Oc[1] * Oc[1] + Oc[2] * Oc[2] - R * R;
    const double Disc = B * B - A * Cc;
    // In turn: the segment has no length, it starts inside the sphere, or its line misses the
    // sphere.
    if (A <= 0.0 || Cc < 0.0 || Disc < 0.0)
    {
        return std::nullopt;
    }
    const double T = (-B - std::sqrt(Disc)) / A;
    if (T < 0.0 || T > 1.0)
    {
        return std::nullopt;
    }
    return T;
}

// Delta is the whole segment rather than a unit direction, so the result is a fraction from 0 to 1
// that can be compared between primitives. A start inside the primitive is no entry; RayCast deals
// with that beforehand.
std::optional<SurfaceHit> RayPrimitive(const Primitive& P, const Vec3& From, const Vec3& Delta)
{
    const double O[3] = {From.X, From.Y, From.Z};
    const double D[3] = {Delta.X, Delta.Y, Delta.Z};
    const auto PointAt = [&](double T) { return Vec3{float(O[0] + D[0] * T), float(O[1] + D[1] * T), float(O[2] + D[2] * T)}; };
    switch (P.Kind)
    {
    case EPrimitive::Box:
    {
        // Slabs: the entry is the last of the three entering planes.
        const double H[3] = {P.HalfExtent.X, P.HalfExtent.Y, P.HalfExtent.Z};
        // Both start outside the range 0 to 1, so they stand for no limit yet. For a box of half
        // size 50, a segment from X -200 to 200 through the centre gives 0.375 for Enter and 0.625
        // for Exit.
        double Enter = -1.0, Exit = 2.0;
        int Axis = -1;
        for (int K = 0; K < 3; ++K)
        {
            // A segment parallel to this pair of planes never crosses them: it is either outside
            // for its whole length or not limited by this axis. This also avoids dividing by zero.
            if (D[K] == 0.0)
            {
                if (std::abs(O[K]) > H[K])
                {
                    return std::nullopt;
                }
                continue;
            }
            double T0 = (-H[K] - O[K]) / D[K];
            double T1 = (H[K] - O[K]) / D[K];
            if (T0 > T1)
            {
                std::swap(T0, T1);
            }
            if (T0 > Enter)
            {
                Enter = T0;
                Axis = K;
            }
            Exit = std::min(Exit, T1);
        }
        // Enter above Exit means the segment leaves one slab before it is inside another, so it
        // passes the box by. A negative Enter means it starts inside the box or beyond it.
        if (Axis < 0 || Enter > Exit || Enter < 0.0 || Enter > 1.0)
        {
            return std::nullopt;
        }
        // The normal lies along the axis entered last and points against the travel: moving
        // towards +X gives -X.
        Vec3 Normal;
        (&Normal.X)[Axis] = D[Axis] > 0.0 ? -1.f : 1.f;
        return SurfaceHit{Enter, Normal};
    }
    case EPrimitive::Sphere:
    {
        const double C[3] = {0.0, 0.0, 0.0};
        const std::optional<double> T = EnterSphere(O, D, C, P.Radius);
        if (!T)
        {
            return std::nullopt;
        }
        const Vec3 At = PointAt(*T);
        const float R = P.Radius;
        return SurfaceHit{*T, {At.X / R, At.Y / R, At.Z / R}};
    }
    case EPrimitive::Capsule:
    {
        // A capsule is a cylinder's side and two end spheres; the first entry
        // into any of them is the entry into the whole.
        const double R = P.Radius;
        // The distance from the middle to each cap centre; half height 88 with radius 34 gives 54.
        const double Half = double(P.HalfHeight) - R;
        std::optional<SurfaceHit> Best;
        const double A = D[0] * D[0] + D[1] * D[1];
        const double C = O[0] * O[0] + O[1] * O[1] - R * R;
        const double B = O[0] * D[0] + O[1] * D[1];
        // The side is tested in X and Y alone. A segment along the axis has A = 0, and one
        // starting within the endless cylinder has a negative C; both can enter only through a
        // cap.
        if (A > 0.0 && C >= 0.0 && B * B - A * C >= 0.0)
        {
            const double T = (-B - std::sqrt(B * B - A * C)) / A;
            const double Z = O[2] + D[2] * T;
            // The cylinder solved above has no ends, so a hit beyond the cap centres is not on the
            // capsule's side.
            if (T >= 0.0 && T <= 1.0 && Z >= -Half && Z <= Half)
            {
                const Vec3 At = PointAt(T);
                Best = SurfaceHit{T, {float(At.X / R), float(At.Y / R), 0.f}};
            }
        }
        // The half of each sphere that lies within the cylinder does no harm: from outside the
        // capsule, the side is entered before it.
        for (const double Cz : {-Half, Half})
        {
            const double Centre[3] = {0.0, 0.0, Cz};
            const std::optional<double> T = EnterSphere(O, D, Centre, R);
            if (T && (!Best || *T < Best->Fraction))
            {
                const Vec3 At = PointAt(*T);
                Best = SurfaceHit{*T, {float(At.X / R), float(At.Y / R), float((At.Z - Cz) / R)}};
            }
        }
        return Best;
    }
    }
    return std::nullopt;
}

struct AnyContact : btCollisionWorld::ContactResultCallback
{
    bool bHit = false;
    btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper*, int, int,
        const btCollisionObjectWrapper*, int, int) override
    {
        // Bullet can also report points where the shapes are close but still apart; those have a
        // positive distance and do not count.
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
    // The order of these members matters: the dispatcher is built on the configuration, and the
    // collision world on both.
    btDefaultCollisionConfiguration Config;
    btCollisionDispatcher Dispatcher{&Config};
    btDbvtBroadphase UnusedBroadphase;
    // Used just for its pair test. No object is added to it; finding candidates is the job of
    // Tree.
    btCollisionWorld Narrow{&Dispatcher, &UnusedBroadphase, &Config};
    btDbvt Tree;
    TSlots<Object> Objects;
    // Scratch space shared by the walks to save allocations. A callback must not start another
    // walk on the same scene, and two threads must not query it at once, because each walk clears
    // this stack.
    mutable std::vector<const btDbvtNode*> Stack;

    Object& Get(ObjectId Id) const { return Objects[Id]; }

    // Brings the bounds and the leaf in line with the body, so the body's shape and transform must
    // be set before the call. The first call creates the leaf, and later ones move it only when
    // the tight bounds have left the fattened ones.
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
        // The tree's update expands the volume it is given, so it works on a copy and Tight stays
        // exact.
        btDbvtVolume Volume = O.Tight;
        Tree.update(O.Leaf, Volume, btVector3(0, 0, 0), TreeMargin);
    }

    // Calls Fn with the id of each leaf whose fattened bounds meet Box. These are candidates only:
    // an object up to the margin away can be among them, so callers test further.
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
            // The leading :: selects Bullet's test on volumes; without it the name would find the
            // scene's own Intersect.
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
                // Child 0 is pushed last and therefore visited first.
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
    const ObjectId Id = I->Objects.Add();
    Object& O = I->Get(Id);
    O.User = User;
    O.Geometry = std::make_unique<Bt::OwnedShape>(InShape, QueryMargin);
    O.Source = InShape;
    O.Placed = InPose;
    O.Body.setCollisionShape(O.Geometry->Get());
    O.Body.setWorldTransform(Bt::ToBt(InPose));
    I->Refit(O);
    // The leaf was inserted without data, so a walk could not name its object until now. Later
    // refits keep the same node and with it the id.
    O.Leaf->dataAsInt = Id;
    return Id;
}

void CollisionScene::Remove(ObjectId Id)
{
    // The leaf pointer is stored in the slot, so the tree must let go of the leaf before the slot
    // is given up.
    I->Tree.remove(I->Get(Id).Leaf);
    I->Objects.Remove(Id);
}

int32_t CollisionScene::Num() const { return I->Objects.Num(); }

void CollisionScene::SetPose(ObjectId Id, const Pose& InPose)
{
    Object& O = I->Get(Id);
    O.Placed = InPose;
    O.Body.setWorldTransform(Bt::ToBt(InPose));
    I->Refit(O);
}

void CollisionScene::SetShape(ObjectId Id, const Shape& InShape)
{
    Object& O = I->Get(Id);
    // This frees the old shape while Body still points at it, so Body must get the new one before
    // Refit or a query uses it.
    O.Geometry = std::make_unique<Bt::OwnedShape>(InShape, QueryMargin);
    O.Source = InShape;
    O.Body.setCollisionShape(O.Geometry->Get());
    I->Refit(O);
}

bool CollisionScene::IsValid(ObjectId Id) const { return I->Objects.IsValid(Id); }

uint64_t CollisionScene::GetUser(ObjectId Id) const { return I->Get(Id).User; }

Bounds CollisionScene::GetBounds(ObjectId Id) const
{
    const Object& O = I->Get(Id);
    return {Bt::FromBt(O.Tight.Mins()), Bt::FromBt(O.Tight.Maxs())};
}

// Appends to Out without clearing it and leaves out the object itself. The tight bounds are
// compared again because the tree goes by the fattened ones.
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

// Goes from cheap to costly: tight bounds, then the quick test, and Bullet's full contact test
// only when the quick one is unsure. Touching counts as intersecting.
bool CollisionScene::Intersect(ObjectId A, ObjectId B) const
{
    Object& OA = I->Get(A);
    Object& OB = I->Get(B);
    if (!::Intersect(OA.Tight, OB.Tight))
    {
        return false;
    }
    // Bullet's test works out how deep shapes overlap, which is most of its cost and which
    // nothing here reads: where the answer is clear without it, it is not asked.
    if (const Bt::EQuickContact Quick = Bt::QuickContact(OA.Body, OB.Body); Quick != Bt::EQuickContact::Unsure)
    {
        return Quick == Bt::EQuickContact::Touching;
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
    // Out may already hold hits of an earlier cast; only those from here on are sorted.
    const size_t First = Out.size();
    const Vec3 Delta{To.X - From.X, To.Y - From.Y, To.Z - From.Z};
    const float Length = std::sqrt(Delta.X * Delta.X + Delta.Y * Delta.Y + Delta.Z * Delta.Z);
    const Vec3 Dir = Length > 0.f ? Vec3{Delta.X / Length, Delta.Y / Length, Delta.Z / Length} : Vec3{};
    // The probe never goes past the end of a short segment, and with zero length it stays at the
    // start.
    const float Probe = std::min(Length, StartProbe);
    const Vec3 Inward{From.X + Dir.X * Probe, From.Y + Dir.Y * Probe, From.Z + Dir.Z * Probe};
    I->Walk(Segment, [&](ObjectId Id) {
        // A start inside is reported at fraction 0, with the normal facing back along the segment.
        // Contains does not walk the tree, so calling it from this callback is allowed.
        if (Contains(Id, Inward))
        {
            Out.push_back({Id, 0.f, From, {-Dir.X, -Dir.Y, -Dir.Z}, true});
            return;
        }
        // A segment without length can only report the objects it lies in.
        if (Length <= 0.f)
        {
            return;
        }
        // Exact surfaces: Bullet's convex casts miss rays that start within
        // about a centimetre of a shape.
        const Object& O = I->Get(Id);
        std::optional<SurfaceHit> Nearest;
        for (const Primitive& P : O.Source.Primitives)
        {
            const Pose Placed = Compose(O.Placed, P.Local);
            const Pose ToLocal = Inverse(Placed);
            const Vec3 LocalFrom = Apply(ToLocal, From);
            // Delta is a difference of two points, so it is turned but not shifted. Poses do not
            // scale, which keeps the fractions of all primitives on the same measure.
            const Vec3 LocalDelta = Rotate(ToLocal.Q, Delta);
            const std::optional<SurfaceHit> Hit = RayPrimitive(P, LocalFrom, LocalDelta);
            if (Hit && (!Nearest || Hit->Fraction < Nearest->Fraction))
            {
                Nearest = SurfaceHit{Hit->Fraction, Rotate(Placed.Q, Hit->Normal)};
            }
        }
        if (Nearest)
        {
            const float T = float(Nearest->Fraction);
            Out.push_back({Id, T, {From.X + Delta.X * T, From.Y + Delta.Y * T, From.Z + Delta.Z * T}, Nearest->Normal});
        }
    });
    // Equal fractions are ordered by object id, so the result does not depend on how the tree is
    // laid out.
    std::sort(Out.begin() + std::ptrdiff_t(First), Out.end(), [](const RayHit& L, const RayHit& R) {
        return L.Fraction != R.Fraction ? L.Fraction < R.Fraction : L.Object < R.Object;
    });
}

// Tests the point against each primitive in that primitive's own frame, in centimetres. A point
// exactly on the surface counts as inside, and a shape without primitives contains nothing.
bool CollisionScene::Contains(ObjectId Id, const Vec3& Point) const
{
    const Object& O = I->Get(Id);
    const Pose ToObject = Inverse(O.Placed);
    const Vec3 InObject = Apply(ToObject, Point);
    for (const Primitive& P : O.Source.Primitives)
    {
        const Vec3 L = Apply(Inverse(P.Local), InObject);
        switch (P.Kind)
        {
        case EPrimitive::Box:
            if (std::abs(L.X) <= P.HalfExtent.X && std::abs(L.Y) <= P.HalfExtent.Y && std::abs(L.Z) <= P.HalfExtent.Z)
            {
                return true;
            }
            break;
        case EPrimitive::Sphere:
            if (L.X * L.X + L.Y * L.Y + L.Z * L.Z <= P.Radius * P.Radius)
            {
                return true;
            }
            break;
        case EPrimitive::Capsule:
        {
            const float Half = P.HalfHeight - P.Radius;
            // The height left over beyond the nearest point of the axis between the cap centres.
            // With half height 88 and radius 34 that axis ends at 54, so a point at 80 has 26
            // left, and one at 40 has 0 and is tested as in a cylinder.
            const float Z = L.Z - std::clamp(L.Z, -Half, Half);
            if (L.X * L.X + L.Y * L.Y + Z * Z <= P.Radius * P.Radius)
            {
                return true;
            }
            break;
        }
        }
    }
    return false;
}
} // namespace Phys
