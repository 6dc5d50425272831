#include "XR/CameraComponent.h"

#include "XR/TrackedComponentList.h"
#include "XR/XRSystem.h"

IMPLEMENT_CLASS(UCameraComponent, "/Script/Engine")
void UCameraComponent::RegisterReflection(TClassBuilder<UCameraComponent>& C)
{
    REFLECT_PROPERTY(C, FieldOfView, CPF_EditAnywhere | CPF_BlueprintReadWrite);
    REFLECT_PROPERTY(C, bLockToHmd, CPF_EditAnywhere | CPF_BlueprintReadWrite);
}

namespace
{
TTrackedComponentList<UCameraComponent>& Registered()
{
    static TTrackedComponentList<UCameraComponent> List;
    return List;
}
} // namespace

void UCameraComponent::OnRegister()
{
    Super::OnRegister();
    Registered().Add(this);
}

void UCameraComponent::OnUnregister()
{
    Registered().Remove(this);
    Super::OnUnregister();
}

void UCameraComponent::BeginDestroy()
{
    Registered().Remove(this);
    Super::BeginDestroy();
}

void UCameraComponent::UpdateFromHMD()
{
    FRotator Orientation;
    FVector Position;
    if (bLockToHmd && FXRSystem::Get().GetHMDPose(Orientation, Position))
        SetRelativeLocationAndRotation(Position, Orientation);
}

void UCameraComponent::UpdateAll(UWorld& World)
{
    Registered().ForEachIn(World, [](UCameraComponent* Component) { Component->UpdateFromHMD(); });
}
