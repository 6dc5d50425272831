#include "Audio/AudioComponent.h"

#include "Assets/Sound.h"
#include "Audio/PlaybackLog.h"
#include "World/World.h"

IMPLEMENT_CLASS(UAudioComponent, "/Script/Engine")

void UAudioComponent::RegisterReflection(TClassBuilder<UAudioComponent>& C)
{
    REFLECT_PROPERTY(C, Sound, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
}

namespace
{
    FPlaybackRecord MakeRecord(const UAudioComponent& Comp, EPlaybackEvent Event, const USoundBase* Sound)
    {
        FPlaybackRecord R;
        R.Event = Event;
        R.Component = &Comp;
        R.ComponentName = Comp.GetName();
        if (const AActor* Owner = Comp.GetOwner())
        {
            R.OwnerName = Owner->GetName();
        }
        if (Sound)
        {
            R.AssetPath = Sound->GetPathName();
        }
        if (const UWorld* World = Comp.GetWorld())
        {
            R.Frame = World->GetFrameNumber();
        }
        return R;
    }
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
    FPlaybackRecord R = MakeRecord(*this, EPlaybackEvent::SoundPlay, Sound);
    R.StartTime = StartTime;
    R.bWasRunning = IsPlaying();
    GetPlaybackLog().Add(std::move(R));

    bPlaying = true;
    PlayEndsAt = Now() + (double(Sound->GetDuration()) - double(StartTime));
    Super::Activate(true);
}

void UAudioComponent::Stop()
{
    FPlaybackRecord R = MakeRecord(*this, EPlaybackEvent::SoundStop, Sound);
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
