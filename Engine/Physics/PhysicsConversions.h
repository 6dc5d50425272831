#pragma once

// Engine values to the back ends' plain types and back: same units, same axes.

#include "CoreMinimal.h"
#include "Physics/Backend/PhysicsTypes.h"

inline Phys::Vec3 ToPhys(const FVector& V) { return {V.X, V.Y, V.Z}; }
inline FVector FromPhys(const Phys::Vec3& V) { return FVector(V.X, V.Y, V.Z); }

inline Phys::Pose ToPose(const FVector& L, const FQuat& Q) { return {{L.X, L.Y, L.Z}, {Q.X, Q.Y, Q.Z, Q.W}}; }

// Location and rotation only: collision shapes come already scaled.
inline Phys::Pose ToPose(const FTransform& T) { return ToPose(T.GetLocation(), T.GetRotation().GetNormalized()); }
