#pragma once

#include "Scene/SceneComponent.h"

class USoundBase;

// Plays one sound at a time. Playback is a start time on the world's clock, so a
// sound counts as playing for its duration; every Play and Stop goes to the
// playback log. Like the engine's, audio components auto-activate (and so play)
// when they register, unless told otherwise.
class UAudioComponent : public USceneComponent
{
    GENERATED_BODY(UAudioComponent, USceneComponent)

public:
    UAudioComponent();

    UPROPERTY() USoundBase* Sound = nullptr;

    // Swaps the sound; a component that was playing goes on with the new one from its start.
    void SetSound(USoundBase* NewSound);
    // Starts (or restarts) the sound StartTime seconds in. Without a sound nothing plays.
    virtual void Play(float StartTime = 0.f);
    virtual void Stop();
    bool IsPlaying() const;

    void Activate(bool bReset = false) override;
    void Deactivate() override;

private:
    double Now() const;

    bool bPlaying = false;
    double PlayEndsAt = 0.0;   // world seconds
};
