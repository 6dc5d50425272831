#pragma once

#include "Math/Quat.h"
#include "Math/Rotator.h"

// The engine's blueprint math helpers that game code calls as statics.
struct UKismetMathLibrary
{
    // Rotation A followed by rotation B, both about world axes: the quaternion B * A.
    static FRotator ComposeRotators(const FRotator& A, const FRotator& B) { return (B.Quaternion() * A.Quaternion()).Rotator(); }
};
