#pragma once

#include "CoreMinimal.h"

// The animation state of one skeletal mesh component, which is its outer. Game subclasses hold
// the values their animation asset reads; the owning component drives the two hooks.
class UAnimInstance : public UObject
{
    GENERATED_BODY(UAnimInstance, UObject)
public:
    virtual void NativeInitializeAnimation() {}
    virtual void NativeUpdateAnimation(float DeltaSeconds) { (void)DeltaSeconds; }
};
