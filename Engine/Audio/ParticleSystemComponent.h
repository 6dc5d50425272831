#pragma once

#include "Scene/SceneComponent.h"

class UParticleSystem;

// Emits a particle system while active. Nothing is simulated; activation, resets
// and deactivation go to the playback log. Visibility is the scene component's
// and independent of activation: a hidden active system keeps emitting.
class UParticleSystemComponent : public USceneComponent
{
    GENERATED_BODY(UParticleSystemComponent, USceneComponent)

public:
    UParticleSystemComponent();

    UPROPERTY() UParticleSystem* Template = nullptr;

    // Swaps the system; an active component restarts with the new one.
    void SetTemplate(UParticleSystem* NewTemplate);
    // Starts emitting; an active system restarts only with bReset.
    void Activate(bool bReset = false) override;
    void Deactivate() override;
};
