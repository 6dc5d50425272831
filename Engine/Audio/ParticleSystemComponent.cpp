#include "Audio/ParticleSystemComponent.h"

#include "Assets/ParticleSystem.h"
#include "Audio/PlaybackLog.h"
#include "World/World.h"

IMPLEMENT_CLASS(UParticleSystemComponent, "/Script/Engine")

void UParticleSystemComponent::RegisterReflection(TClassBuilder<UParticleSystemComponent>& C)
{
    REFLECT_PROPERTY(C, Template, CPF_EditAnywhere | CPF_BlueprintReadWrite, EAccess::Public);
}

namespace
{
    // A component without a system shows nothing, so it leaves no record.
    void Record(const UParticleSystemComponent& Comp, EPlaybackEvent Event, bool bWasRunning)
    {
        if (!Comp.Template)
        {
            return;
        }
        FPlaybackRecord R;
        R.Event = Event;
        R.Component = &Comp;
        R.ComponentName = Comp.GetName();
        R.bWasRunning = bWasRunning;
        if (const AActor* Owner = Comp.GetOwner())
        {
            R.OwnerName = Owner->GetName();
        }
        R.AssetPath = Comp.Template->GetPathName();
        if (const UWorld* World = Comp.GetWorld())
        {
            R.Frame = World->GetFrameNumber();
        }
        GetPlaybackLog().Add(std::move(R));
    }
}

UParticleSystemComponent::UParticleSystemComponent()
{
    bAutoActivate = true;
}

void UParticleSystemComponent::SetTemplate(UParticleSystem* NewTemplate)
{
    Template = NewTemplate;
    if (IsActive())
    {
        Activate(true);
    }
}

void UParticleSystemComponent::Activate(bool bReset)
{
    const bool bWasActive = IsActive();
    if (bWasActive && !bReset)
    {
        return;
    }
    Super::Activate(bReset);
    Record(*this, EPlaybackEvent::ParticleActivate, bWasActive);
}

void UParticleSystemComponent::Deactivate()
{
    const bool bWasActive = IsActive();
    Super::Deactivate();
    if (bWasActive)
    {
        Record(*this, EPlaybackEvent::ParticleDeactivate, true);
    }
}
