/*
 * Gives sounds a playing length in seconds, 0 until set, which a subclass may replace by
 * overriding GetDuration.
 */
#pragma once

#include "CoreMinimal.h"

class USoundBase : public UObject
{
    GENERATED_BODY(USoundBase, UObject)

public:
    // Seconds one play lasts.
    virtual float GetDuration() const { return Duration; }

    UPROPERTY() float Duration = 0.0f;
};

class USoundWave : public USoundBase
{
    GENERATED_BODY(USoundWave, USoundBase)
};
