#pragma once

// Everything in the math layer.
#include "Math/MathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Math/Rotator.h"
#include "Math/Quat.h"
#include "Math/Transform.h"
#include "Math/Color.h"
#include "Math/KismetMathLibrary.h"
