#pragma once

#include "CoreMinimal.h"
#include "Physics/PrimitiveComponent.h"
#include "XR/XRTypes.h"

// Follows one tracked controller: every frame, before the actors tick, its relative transform
// becomes the controller's tracking-space pose (so its parent stands for the tracking origin).
// An untracked controller leaves it where it was. It has no collision shape of its own.
class UMotionControllerComponent : public UPrimitiveComponent
{
    GENERATED_BODY(UMotionControllerComponent, UPrimitiveComponent)

public:
    void SetTrackingSource(EControllerHand NewSource) { Hand = NewSource; }
    EControllerHand GetTrackingSource() const { return Hand; }
    // Whether the last update found the controller.
    bool IsTracked() const { return bTracked; }

    UPROPERTY() EControllerHand Hand = EControllerHand::Left;

    // Moves every registered motion controller of World to its controller's pose.
    static void UpdateAll(UWorld& World);

protected:
    void OnRegister() override;
    void OnUnregister() override;
    void BeginDestroy() override;

private:
    void UpdateTracking();
    bool bTracked = false;
};
