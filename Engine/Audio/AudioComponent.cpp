/*
 * Turns playing a sound into bookkeeping: Play logs a record and stores the world time at which
 * the sound ends, and IsPlaying compares the clock with it. Activate and Deactivate lead into Play
 * and Stop, which call the base class themselves. bPlaying stays set when a sound runs out; only
 * the clock tells that it ended.
 */
#include "Audio/AudioComponent.h"

#include "Assets/Sound.h"
#include "Audio/PlaybackLog.h"
#include "World/World.h"

IMPLEMENT_CLASS(UAudioComponent, "/Script/Engine")

void UAudioComponent::RegisterReflection(TClassBuilder<UAudioComponent>& C)
{
    REFLECT_PROPERTY(C, Sound, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
}

UAudioComponent::UAudioComponent()
{
    bAutoActivate = true;
}

double UAudioComponent::Now() const
{
    const UWorld* World = GetWorld();
    return World ? World->GetTimeSeconds() : 0.0;
}

void UAudioComponent::SetSound(USoundBase* NewSound)
{
    const bool bWasPlaying = IsPlaying();
    if (bWasPlaying)
    {
        // Comes before the swap so that the stop record names the old sound. With a null NewSound,
        // the Play below returns early and the component stays stopped.
        Stop();
    }
    Sound = NewSound;
    if (bWasPlaying)
    {
        Play(0.f);
    }
}

void UAudioComponent::Play(float StartTime)
{
    if (!Sound)
    {
        return;
    }
    FPlaybackRecord R = FPlaybackRecord::Make(*this, EPlaybackEvent::SoundPlay, Sound);
    R.StartTime = StartTime;
    // Must be read before bPlaying and PlayEndsAt change below, or a fresh start would look like a
    // restart.
    R.bWasRunning = IsPlaying();
    GetPlaybackLog().Add(std::move(R));

    bPlaying = true;
    // At world time 10, a 2 s sound started at 0.5 ends at 11.5. A start beyond the duration puts
    // the end in the past.
    PlayEndsAt = Now() + (double(Sound->GetDuration()) - double(StartTime));
    Super::Activate(true);
}

void UAudioComponent::Stop()
{
    FPlaybackRecord R = FPlaybackRecord::Make(*this, EPlaybackEvent::SoundStop, Sound);
    R.bWasRunning = IsPlaying();
    GetPlaybackLog().Add(std::move(R));

    bPlaying = false;
    Super::Deactivate();
}

bool UAudioComponent::IsPlaying() const
{
    return bPlaying && Now() < PlayEndsAt;
}

void UAudioComponent::Activate(bool bReset)
{
    if (bReset || !IsPlaying())
    {
        Play(0.f);
    }
}

void UAudioComponent::Deactivate()
{
    Stop();
}
