/*
 * Checks QuickContact against Bullet's own contact test on random pairs of bodies, then against
 * fixed poses around the point of contact. The random test lets Unsure pass, since a caller then
 * asks Bullet, but bounds how often it may come. Poses and sizes are in centimetres, shape margins
 * in metres.
 */
#include "Physics/Backend/BulletShapes.h"
#include "Physics/Backend/QuickContact.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Phys;

namespace
{
struct AnyContact : btCollisionWorld::ContactResultCallback
{
    bool bHit = false;
    btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
        int) override
    {
        // Bullet can also report points still a little apart, with a positive distance; only zero
        // or less counts, and one such point settles the pair.
        bHit = bHit || Point.getDistance() <= 0.f;
        return 0.f;
    }
};

Quat RandomTurn(std::mt19937& Rng)
{
    std::normal_distribution<float> N;
    Quat Q{N(Rng), N(Rng), N(Rng), N(Rng)};
    const float L = std::sqrt(Q.X * Q.X + Q.Y * Q.Y + Q.Z * Q.Z + Q.W * Q.W);
    return {Q.X / L, Q.Y / L, Q.Z / L, Q.W / L};
}

Shape RandomShape(std::mt19937& Rng)
{
    std::uniform_real_distribution<float> Size(0.5f, 20.f), Offset(-10.f, 10.f);
    std::uniform_int_distribution<int> Parts(1, 3), Kind(0, 2), Turned(0, 2);
    Shape S;
    const int Count = Parts(Rng);
    for (int I = 0; I < Count; ++I)
    {
        Pose Local;
        if (Count > 1)
        {
            Local.P = {Offset(Rng), Offset(Rng), Offset(Rng)};
        }
        // One part in three is turned within its body, so even an axis-aligned body can hold
        // slanted parts.
        if (Turned(Rng) == 0)
        {
            Local.Q = RandomTurn(Rng);
        }
        switch (Kind(Rng))
        {
        case 0:
            S.Primitives.push_back(Primitive::MakeBox({Size(Rng), Size(Rng), Size(Rng)}, Local));
            break;
        case 1:
            S.Primitives.push_back(Primitive::MakeSphere(Size(Rng), Local));
            break;
        default:
        {
            const float Radius = Size(Rng);
            // The second argument is half the whole length, caps included, so adding to the radius
            // keeps a straight middle.
            S.Primitives.push_back(Primitive::MakeCapsule(Radius, Radius + Size(Rng), Local));
        }
        }
    }
    return S;
}
} // namespace

TEST(QuickContact, AgreesWithBulletWheneverItAnswersAndAnswersMostPairs)
{
    btDefaultCollisionConfiguration Config;
    btCollisionDispatcher Dispatcher(&Config);
    btDbvtBroadphase Broadphase;
    btCollisionWorld World(&Dispatcher, &Broadphase, &Config);
    // The fixed seed lets a failing case number be run again; adding or reordering a draw changes
    // the cases after it.
    std::mt19937 Rng(11);
    std::uniform_real_distribution<float> Near(-30.f, 30.f);
    std::uniform_int_distribution<int> Aligned(0, 1);
    int Answered = 0, Touching = 0;
    constexpr int Cases = 3000;
    for (int Case = 0; Case < Cases; ++Case)
    {
        const Bt::OwnedShape A(RandomShape(Rng), 0.001f), B(RandomShape(Rng), 0.001f);
        btCollisionObject BodyA, BodyB;
        BodyA.setCollisionShape(A.Get());
        BodyB.setCollisionShape(B.Get());
        // Half the cases axis-aligned, as most of a lab is.
        const bool bAligned = Aligned(Rng) == 1;
        BodyA.setWorldTransform(Bt::ToBt(Pose{{0, 0, 0}, bAligned ? Quat{} : RandomTurn(Rng)}));
        BodyB.setWorldTransform(Bt::ToBt(Pose{{Near(Rng), Near(Rng), Near(Rng)}, bAligned ? Quat{} : RandomTurn(Rng)}));
        AnyContact Exact;
        World.contactPairTest(&BodyA, &BodyB, Exact);
        const Bt::EQuickContact Quick = Bt::QuickContact(BodyA, BodyB);
        if (Quick != Bt::EQuickContact::Unsure)
        {
            ++Answered;
            EXPECT_EQ(Quick == Bt::EQuickContact::Touching, Exact.bHit) << "case " << Case;
        }
        // Counted by Bullet's verdict, so the coverage check below does not lean on the code under
        // test.
        Touching += Exact.bHit ? 1 : 0;
    }
    EXPECT_GT(Touching, Cases / 5) << "the cases cover touching pairs";
    EXPECT_GT(Answered, Cases * 9 / 10);
}

TEST(QuickContact, LeavesOnlyTheBoundaryToBullet)
{
    const Bt::OwnedShape Box(Shape{{Primitive::MakeBox({10, 10, 10})}}, 0.001f);
    const Bt::OwnedShape Capsule(Shape{{Primitive::MakeCapsule(5, 20)}}, 0.001f);
    btCollisionObject A, B, C;
    A.setCollisionShape(Box.Get());
    B.setCollisionShape(Box.Get());
    C.setCollisionShape(Capsule.Get());
    A.setWorldTransform(Bt::ToBt(Pose{}));
    B.setWorldTransform(Bt::ToBt(Pose{{20, 0, 0}, {}}));
    EXPECT_EQ(Bt::QuickContact(A, B), Bt::EQuickContact::Unsure) << "face to face";
    B.setWorldTransform(Bt::ToBt(Pose{{20.1f, 0, 0}, {}}));
    EXPECT_EQ(Bt::QuickContact(A, B), Bt::EQuickContact::Apart) << "a millimetre apart";
    // The 1 mm margins leave cores of half extent 9.9, which are 0.1 apart here: less than both
    // margins' 0.2, so GJK answers what the box test left open.
    B.setWorldTransform(Bt::ToBt(Pose{{19.9f, 0, 0}, {}}));
    EXPECT_EQ(Bt::QuickContact(A, B), Bt::EQuickContact::Touching) << "a millimetre in: the cores are apart, nearer than the margins";
    // Shrunk by margin and band to 9.89, the cores now overlap (19.78 against 19.5), so the box
    // test answers without GJK.
    B.setWorldTransform(Bt::ToBt(Pose{{19.5f, 0, 0}, {}}));
    EXPECT_EQ(Bt::QuickContact(A, B), Bt::EQuickContact::Touching) << "five millimetres in";

    // A capsule standing on the box's top face: its radius is its margin.
    const struct
    {
        float Z;
        Bt::EQuickContact Expected;
    } Capsules[] = {
        {30.0f, Bt::EQuickContact::Unsure},   // its end on the face
        {30.1f, Bt::EQuickContact::Apart},    // a millimetre above
        {29.9f, Bt::EQuickContact::Touching}, // a millimetre into it
        {0.0f, Bt::EQuickContact::Touching},  // through it
    };
    // Capsules have no geometric shortcut and go to GJK. At 30 the capsule's core ends at 15, 5.1
    // above the box core's top at 9.9, just the margins' sum of 5 and 0.1. At 0 the cores overlap,
    // and GJK reports penetration instead of a distance.
    for (const auto& Case : Capsules)
    {
        C.setWorldTransform(Bt::ToBt(Pose{{0, 0, Case.Z}, {}}));
        EXPECT_EQ(Bt::QuickContact(A, C), Case.Expected) << "capsule at " << Case.Z;
    }
}
