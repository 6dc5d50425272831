#include "Physics/Backend/QuickContact.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

namespace Phys::Bt
{
namespace
{
// Far wider than the error of Bullet's solvers on shapes of centimetres to metres.
constexpr double Band = 1e-4; // metres

struct FPart
{
    const btConvexShape* Shape;
    int Type;
    btTransform World;
    double Half[3]; // a box's half extents, its margin included
    double Margin;  // a box's margin, a sphere's radius
};

struct FVec
{
    double V[3];
    double operator[](int K) const { return V[K]; }
};

FVec Sub(const btVector3& A, const btVector3& B)
{
    return {{double(A.x()) - double(B.x()), double(A.y()) - double(B.y()), double(A.z()) - double(B.z())}};
}
double Dot(const FVec& A, const FVec& B) { return A[0] * B[0] + A[1] * B[1] + A[2] * B[2]; }
FVec Axis(const btTransform& T, int K)
{
    const btVector3 C = T.getBasis().getColumn(K);
    return {{C.x(), C.y(), C.z()}};
}

// The widest separation of two boxes along the 15 axes that can separate them; negative
// when they overlap on every one, which means they intersect.
double BoxGap(const btTransform& TA, const double HA[3], const btTransform& TB, const double HB[3])
{
    FVec AA[3], AB[3];
    for (int K = 0; K < 3; ++K)
    {
        AA[K] = Axis(TA, K);
        AB[K] = Axis(TB, K);
    }
    const FVec D = Sub(TB.getOrigin(), TA.getOrigin());
    double R[3][3], AbsR[3][3], T[3];
    for (int I = 0; I < 3; ++I)
    {
        T[I] = Dot(D, AA[I]);
        for (int J = 0; J < 3; ++J)
        {
            R[I][J] = Dot(AA[I], AB[J]);
            AbsR[I][J] = std::abs(R[I][J]);
        }
    }
    double Gap = -1e30;
    for (int I = 0; I < 3; ++I)
    {
        Gap = std::max(Gap, std::abs(T[I]) - HA[I] - (HB[0] * AbsR[I][0] + HB[1] * AbsR[I][1] + HB[2] * AbsR[I][2]));
    }
    for (int J = 0; J < 3; ++J)
    {
        const double Along = T[0] * R[0][J] + T[1] * R[1][J] + T[2] * R[2][J];
        Gap = std::max(Gap, std::abs(Along) - (HA[0] * AbsR[0][J] + HA[1] * AbsR[1][J] + HA[2] * AbsR[2][J]) - HB[J]);
    }
    for (int I = 0; I < 3; ++I)
    {
        const int I1 = (I + 1) % 3, I2 = (I + 2) % 3;
        for (int J = 0; J < 3; ++J)
        {
            const int J1 = (J + 1) % 3, J2 = (J + 2) % 3;
            // The axis across an edge of each; its length is the sine between the edges.
            // Edges parallel to within 1e-9 separate no more than the face axes show.
            const double Length = std::sqrt(std::max(0.0, 1.0 - R[I][J] * R[I][J]));
            if (Length < 1e-9)
            {
                continue;
            }
            const double RA = HA[I1] * AbsR[I2][J] + HA[I2] * AbsR[I1][J];
            const double RB = HB[J1] * AbsR[I][J2] + HB[J2] * AbsR[I][J1];
            const double Along = T[I2] * R[I1][J] - T[I1] * R[I2][J];
            Gap = std::max(Gap, (std::abs(Along) - RA - RB) / Length);
        }
    }
    return Gap;
}

// From a point to a box; zero inside it.
double PointBoxDistance(const btTransform& Box, const double H[3], const btVector3& Point)
{
    const FVec D = Sub(Point, Box.getOrigin());
    double Sum = 0.0;
    for (int K = 0; K < 3; ++K)
    {
        const double Out = std::abs(Dot(D, Axis(Box, K))) - H[K];
        Sum += Out > 0.0 ? Out * Out : 0.0;
    }
    return std::sqrt(Sum);
}

void Core(const FPart& Box, double Shrink, double Out[3])
{
    for (int K = 0; K < 3; ++K)
    {
        Out[K] = std::max(0.0, Box.Half[K] - Box.Margin - Shrink);
    }
}

EQuickContact BoxSpherePair(const FPart& A, const FPart& B)
{
    if (A.Type == SPHERE_SHAPE_PROXYTYPE && B.Type == BOX_SHAPE_PROXYTYPE)
    {
        return BoxSpherePair(B, A);
    }
    if (A.Type == BOX_SHAPE_PROXYTYPE && B.Type == BOX_SHAPE_PROXYTYPE)
    {
        // The whole boxes hold Bullet's rounded ones, their cores are inside them.
        if (BoxGap(A.World, A.Half, B.World, B.Half) > Band)
        {
            return EQuickContact::Apart;
        }
        double CoreA[3], CoreB[3];
        Core(A, Band, CoreA);
        Core(B, Band, CoreB);
        return BoxGap(A.World, CoreA, B.World, CoreB) < 0.0 ? EQuickContact::Touching : EQuickContact::Unsure;
    }
    if (A.Type == BOX_SHAPE_PROXYTYPE && B.Type == SPHERE_SHAPE_PROXYTYPE)
    {
        const btVector3& Centre = B.World.getOrigin();
        if (PointBoxDistance(A.World, A.Half, Centre) > B.Margin + Band)
        {
            return EQuickContact::Apart;
        }
        double CoreA[3];
        Core(A, 0.0, CoreA);
        return PointBoxDistance(A.World, CoreA, Centre) < B.Margin + A.Margin - Band ? EQuickContact::Touching : EQuickContact::Unsure;
    }
    if (A.Type == SPHERE_SHAPE_PROXYTYPE && B.Type == SPHERE_SHAPE_PROXYTYPE)
    {
        const FVec D = Sub(A.World.getOrigin(), B.World.getOrigin());
        const double Distance = std::sqrt(Dot(D, D));
        if (Distance > A.Margin + B.Margin + Band)
        {
            return EQuickContact::Apart;
        }
        return Distance < A.Margin + B.Margin - Band ? EQuickContact::Touching : EQuickContact::Unsure;
    }
    return EQuickContact::Unsure;
}

// Bullet's convex shapes are a core rounded by a margin (a sphere's and a capsule's is their
// radius): two touch when their cores are nearer than their margins together. GJK alone
// measures the cores; only the depth of an overlap needs the costly rest of the narrow phase.
EQuickContact CorePair(const FPart& A, const FPart& B)
{
    if (!A.Shape || !B.Shape)
    {
        return EQuickContact::Unsure;
    }
    const btScalar Margins = A.Shape->getMargin() + B.Shape->getMargin();
    btGjkEpaSolver2::sResults Result;
    if (btGjkEpaSolver2::Distance(A.Shape, A.World, B.Shape, B.World, B.World.getOrigin() - A.World.getOrigin(), Result))
    {
        if (Result.distance > Margins + btScalar(Band))
        {
            return EQuickContact::Apart;
        }
        return Result.distance < Margins - btScalar(Band) ? EQuickContact::Touching : EQuickContact::Unsure;
    }
    // GJK finds the cores overlapping, or nearer than a tenth of a millimetre: they touch
    // unless the margins are thinner than that.
    return Result.status == btGjkEpaSolver2::sResults::Penetrating && Margins > btScalar(2 * Band) ? EQuickContact::Touching
                                                                                                   : EQuickContact::Unsure;
}

// Boxes and spheres by their geometry, which is quicker; what that leaves open by GJK.
EQuickContact QuickPair(const FPart& A, const FPart& B)
{
    const EQuickContact Quick = BoxSpherePair(A, B);
    return Quick == EQuickContact::Unsure ? CorePair(A, B) : Quick;
}

template <typename FVisit>
void ForEachPart(const btCollisionObject& Body, FVisit&& Visit)
{
    const auto Part = [&](const btCollisionShape* Shape, const btTransform& World) {
        FPart P{Shape->isConvex() ? static_cast<const btConvexShape*>(Shape) : nullptr, Shape->getShapeType(), World, {0.0, 0.0, 0.0}, 0.0};
        if (P.Type == BOX_SHAPE_PROXYTYPE)
        {
            const auto* Box = static_cast<const btBoxShape*>(Shape);
            const btVector3 Half = Box->getHalfExtentsWithMargin();
            P.Half[0] = Half.x();
            P.Half[1] = Half.y();
            P.Half[2] = Half.z();
            P.Margin = Box->getMargin();
        }
        else if (P.Type == SPHERE_SHAPE_PROXYTYPE)
        {
            P.Margin = static_cast<const btSphereShape*>(Shape)->getRadius();
        }
        Visit(P);
    };
    const btCollisionShape* Shape = Body.getCollisionShape();
    if (Shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE)
    {
        const auto* Compound = static_cast<const btCompoundShape*>(Shape);
        for (int K = 0; K < Compound->getNumChildShapes(); ++K)
        {
            Part(Compound->getChildShape(K), Body.getWorldTransform() * Compound->getChildTransform(K));
        }
    }
    else
    {
        Part(Shape, Body.getWorldTransform());
    }
}
} // namespace

EQuickContact QuickContact(const btCollisionObject& A, const btCollisionObject& B)
{
    EQuickContact Result = EQuickContact::Apart;
    ForEachPart(A, [&](const FPart& PA) {
        ForEachPart(B, [&](const FPart& PB) {
            if (Result == EQuickContact::Touching)
            {
                return;
            }
            if (const EQuickContact Pair = QuickPair(PA, PB); Pair != EQuickContact::Apart)
            {
                Result = Pair;
            }
        });
    });
    return Result;
}
} // namespace Phys::Bt
