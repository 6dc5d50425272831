#pragma once

#include "CoreMinimal.h"

// Which tracked device a controller-side call means.
enum class EControllerHand : uint8
{
    Left,
    Right,
    AnyHand,
    Pad,
    ExternalCamera,
    Gun,
};
DECLARE_ENUM_REFLECTION(EControllerHand)

namespace EHMDTrackingOrigin
{
// Floor: tracking-space Z is the height above the floor. Eye: the origin is at the seated eye point.
enum Type : uint8
{
    Floor,
    Eye,
};
}

namespace EOrientPositionSelector
{
enum Type : uint8
{
    Orientation,
    Position,
    OrientationAndPosition,
};
}

namespace EDynamicForceFeedbackAction
{
enum Type : uint8
{
    Start,
    Update,
    Stop,
};
}
