#pragma once

#include "CoreMinimal.h"
#include "World/Controller.h"
#include "XR/XRTypes.h"

class APlayerCameraManager;
class UHapticFeedbackEffect_Base;

// The local player's controller. Its camera manager is made by the camera layer
// through SpawnPlayerCameraManagerHook when the controller is spawned.
class APlayerController : public AController
{
    GENERATED_BODY(APlayerController, AController)

public:
    APlayerController();

    APlayerCameraManager* PlayerCameraManager = nullptr;

    static void (*SpawnPlayerCameraManagerHook)(APlayerController* Controller);

    void PostInitializeComponents() override;

    // --- Rumble (the XR layer, Engine/XR/PlayerControllerHaptics.cpp) ---
    // Plays a haptic curve on one controller, scaled; a null effect plays nothing.
    void PlayHapticEffect(UHapticFeedbackEffect_Base* HapticEffect, EControllerHand Hand, float Scale = 1.0f, bool bLoop = false);
    // Runs the named motors at Intensity for Duration seconds.
    void PlayDynamicForceFeedback(float Intensity, float Duration, bool bAffectsLeftLarge, bool bAffectsLeftSmall,
                                  bool bAffectsRightLarge, bool bAffectsRightSmall,
                                  EDynamicForceFeedbackAction::Type Action = EDynamicForceFeedbackAction::Start);

protected:
    void OnPossess(APawn* InPawn) override;
};
