// The XR layer's part of every world frame: tracked components first, so the input handlers
// and the actors see this frame's poses (and overlaps), then the buttons and sticks.
#include "World/WorldHooks.h"
#include "XR/CameraComponent.h"
#include "XR/MotionControllerComponent.h"
#include "XR/PlayerInput.h"

namespace
{
const FWorldTickHookRegistrar GXRInputPhase(EWorldTickPhase::Input, "XR", [](UWorld& World, float) {
    UMotionControllerComponent::UpdateAll(World);
    UCameraComponent::UpdateAll(World);
    FPlayerInput::ProcessInput(World);
});
} // namespace
