#pragma once

#include <cstdint>

// Which tracked device a controller-side call means.
enum class EControllerHand : std::uint8_t
{
    Left,
    Right,
    AnyHand,
    Pad,
    ExternalCamera,
    Gun,
};

namespace EHMDTrackingOrigin
{
// Floor: tracking-space Z is the height above the floor. Eye: the origin is at the seated eye point.
enum Type : std::uint8_t
{
    Floor,
    Eye,
};
}

namespace EOrientPositionSelector
{
enum Type : std::uint8_t
{
    Orientation,
    Position,
    OrientationAndPosition,
};
}
