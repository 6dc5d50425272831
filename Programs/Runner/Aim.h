#pragma once

// Aiming a throw: the launch direction that lands a projectile on a point.

#include "Math/Rotator.h"
#include "Math/Vector.h"

namespace Runner
{
// Direction (pitch and yaw, roll 0) of the flatter of the two arcs that leave Start at
// Speed (units/s) under Gravity (units/s², pulling down the Z axis) and pass through
// Target. False when Target is out of reach at that speed, or straight above or below.
bool SolveLaunchDirection(const FVector& Start, const FVector& Target, float Speed, float Gravity, FRotator& OutDirection);
}
