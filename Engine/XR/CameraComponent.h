#pragma once

#include "CoreMinimal.h"
#include "Scene/SceneComponent.h"

// The player's view. Locked to the headset: while a headset is enabled its relative transform
// becomes the headset's tracking-space pose every frame, before the actors tick.
class UCameraComponent : public USceneComponent
{
    GENERATED_BODY(UCameraComponent, USceneComponent)

public:
    void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }

    UPROPERTY() float FieldOfView = 90.0f;
    UPROPERTY() bool bLockToHmd = true;

    static void UpdateAll(UWorld& World);

protected:
    void OnRegister() override;
    void OnUnregister() override;
    void BeginDestroy() override;

private:
    void UpdateFromHMD();
};
