#pragma once

#include "CoreMinimal.h"
#include "Scene/ActorComponent.h"

// The SteamVR play area as its corner points in tracking space; empty unless SteamVR runs with
// its headset enabled.
class USteamVRChaperoneComponent : public UActorComponent
{
    GENERATED_BODY(USteamVRChaperoneComponent, UActorComponent)

public:
    TArray<FVector> GetBounds() const;
};
