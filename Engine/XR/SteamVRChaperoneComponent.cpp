/*
 * Copies the XR system's play-area corners, in their order, into a new array on each GetBounds
 * call.
 */
#include "XR/SteamVRChaperoneComponent.h"

#include "XR/XRSystem.h"

IMPLEMENT_CLASS(USteamVRChaperoneComponent, "/Script/SteamVR")
void USteamVRChaperoneComponent::RegisterReflection(TClassBuilder<USteamVRChaperoneComponent>&)
{
}

TArray<FVector> USteamVRChaperoneComponent::GetBounds() const
{
    TArray<FVector> Bounds;
    for (const FVector& Point : FXRSystem::Get().GetChaperoneBounds())
        Bounds.Add(Point);
    return Bounds;
}
