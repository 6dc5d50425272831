#pragma once

#include "CoreMinimal.h"

// A particle effect template; particle components play it.
class UParticleSystem : public UObject
{
    GENERATED_BODY(UParticleSystem, UObject)
};
