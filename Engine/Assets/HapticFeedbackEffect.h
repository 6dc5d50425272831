/*
 * Declares haptic effects as reflected objects with a duration, read through a virtual getter that
 * a subclass can override.
 */
#pragma once

#include "CoreMinimal.h"

class UHapticFeedbackEffect_Base : public UObject
{
    GENERATED_BODY(UHapticFeedbackEffect_Base, UObject)

public:
    virtual float GetDuration() const { return Duration; }

    UPROPERTY() float Duration = 0.0f;
};

class UHapticFeedbackEffect_Curve : public UHapticFeedbackEffect_Base
{
    GENERATED_BODY(UHapticFeedbackEffect_Curve, UHapticFeedbackEffect_Base)
};
