// Rumble goes to the simulated XR system's record, where tests and the runner read it.
#include "Assets/HapticFeedbackEffect.h"
#include "World/PlayerController.h"
#include "World/World.h"
#include "XR/XRSystem.h"

// Scale is stored as the intensity unchanged, and the duration is the effect's own length even
// when bLoop is set.
void APlayerController::PlayHapticEffect(UHapticFeedbackEffect_Base* HapticEffect, EControllerHand Hand, float Scale, bool bLoop)
{
    // A null effect leaves no record at all, and the test below would read nothing from it.
    if (!HapticEffect)
        return;
    FHapticRecord Record;
    Record.Kind = FHapticRecord::Effect;
    Record.Hand = Hand;
    Record.Intensity = Scale;
    Record.Duration = HapticEffect->GetDuration();
    Record.bLoop = bLoop;
    Record.EffectName = *HapticEffect->GetPathName();
    // A controller outside any world stamps its rumble with time zero.
    Record.WorldTime = GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0f;
    FXRSystem::Get().RecordHaptic(Record);
}

void APlayerController::PlayDynamicForceFeedback(float Intensity, float Duration, bool bAffectsLeftLarge, bool bAffectsLeftSmall,
                                                 bool bAffectsRightLarge, bool bAffectsRightSmall,
                                                 EDynamicForceFeedbackAction::Type Action)
{
    // Other actions return without touching the record of an earlier start.
    if (Action != EDynamicForceFeedbackAction::Start)
        return;   // only starts are felt as a new rumble
    FHapticRecord Record;
    Record.Kind = FHapticRecord::ForceFeedback;
    // Hand keeps its default here, since the four motor flags say where the rumble goes. Readers
    // should check Kind before using either.
    Record.Intensity = Intensity;
    Record.Duration = Duration;
    Record.bLeftLarge = bAffectsLeftLarge;
    Record.bLeftSmall = bAffectsLeftSmall;
    Record.bRightLarge = bAffectsRightLarge;
    Record.bRightSmall = bAffectsRightSmall;
    Record.WorldTime = GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0f;
    FXRSystem::Get().RecordHaptic(Record);
}
