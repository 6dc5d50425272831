// Internal to the back ends: whether two collision objects touch, answered without Bullet's
// narrow phase where that answer is clear: every pair of their parts apart by more than a
// tenth of a millimetre, or one pair inside each other by more than that (Bullet rounds a
// part's core by its margin). Near the boundary, or for parts that are not convex, it is
// Unsure and the caller asks Bullet, so the answer is always the one Bullet would give.
#pragma once

#include <btBulletCollisionCommon.h>

namespace Phys::Bt
{
enum class EQuickContact
{
    Apart,
    Touching,
    Unsure,
};

EQuickContact QuickContact(const btCollisionObject& A, const btCollisionObject& B);
} // namespace Phys::Bt
