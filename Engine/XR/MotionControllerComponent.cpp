#include "XR/MotionControllerComponent.h"

#include "XR/TrackedComponentList.h"
#include "XR/XRSystem.h"

IMPLEMENT_CLASS(UMotionControllerComponent, "/Script/HeadMountedDisplay")
void UMotionControllerComponent::RegisterReflection(TClassBuilder<UMotionControllerComponent>& C)
{
    REFLECT_PROPERTY(C, Hand, CPF_EditAnywhere | CPF_BlueprintReadWrite);
}

namespace
{
TTrackedComponentList<UMotionControllerComponent>& Registered()
{
    static TTrackedComponentList<UMotionControllerComponent> List;
    return List;
}
} // namespace

void UMotionControllerComponent::OnRegister()
{
    Super::OnRegister();
    Registered().Add(this);
}

void UMotionControllerComponent::OnUnregister()
{
    Registered().Remove(this);
    Super::OnUnregister();
}

void UMotionControllerComponent::BeginDestroy()
{
    Registered().Remove(this);
    Super::BeginDestroy();
}

void UMotionControllerComponent::UpdateTracking()
{
    FRotator Orientation;
    FVector Position;
    bTracked = FXRSystem::Get().GetControllerPose(Hand, Orientation, Position);
    if (bTracked)
        SetRelativeLocationAndRotation(Position, Orientation);
}

void UMotionControllerComponent::UpdateAll(UWorld& World)
{
    Registered().ForEachIn(World, [](UMotionControllerComponent* Component) { Component->UpdateTracking(); });
}
