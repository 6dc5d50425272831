#pragma once

#include "CoreMinimal.h"
#include "Scene/SceneComponent.h"
#include "XR/XRTypes.h"

// Follows one tracked controller: every frame, before the actors tick, its relative transform
// becomes the controller's tracking-space pose (so its parent stands for the tracking origin).
// An untracked controller leaves it where it was.
class UMotionControllerComponent : public USceneComponent
{
    GENERATED_BODY(UMotionControllerComponent, USceneComponent)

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
