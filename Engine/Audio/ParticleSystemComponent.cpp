/*
 * Mirrors a particle component's activation into the playback log. The base class holds the active
 * state; Activate and Deactivate read it before calling the base, so that a record can tell a
 * fresh start from a restart. Deactivating an idle component leaves no record.
 */
#include "Audio/ParticleSystemComponent.h"

#include "Assets/ParticleSystem.h"
#include "Audio/PlaybackLog.h"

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
        FPlaybackRecord R = FPlaybackRecord::Make(Comp, Event, Comp.Template);
        R.bWasRunning = bWasRunning;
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
        // Template is already the new one, so the restart is logged under its path; with a null
        // one the restart leaves no record.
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
