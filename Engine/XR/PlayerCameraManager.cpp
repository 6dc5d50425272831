/*
 * Drives one screen fade at a time and logs the requests. A static initialiser installs the hook
 * through which a player controller gets its camera manager, owned by that controller.
 * StartCameraFade sets the running state, Tick advances it, and StopCameraFade clears it, called
 * either by Tick or from outside.
 */
#include "XR/PlayerCameraManager.h"

#include "World/PlayerController.h"
#include "World/World.h"

IMPLEMENT_CLASS(APlayerCameraManager, "/Script/Engine")
void APlayerCameraManager::RegisterReflection(TClassBuilder<APlayerCameraManager>& C)
{
    REFLECT_PROPERTY(C, FadeColor);
    REFLECT_PROPERTY(C, FadeAmount);
    REFLECT_PROPERTY(C, bEnableFading);
    REFLECT_PROPERTY(C, bHoldFadeWhenFinished);
    REFLECT_PROPERTY(C, bFadeAudio);
}

namespace
{
void SpawnCameraManager(APlayerController* Controller)
{
    FActorSpawnParameters Params;
    Params.Owner = Controller;
    Controller->PlayerCameraManager = Controller->GetWorld()->SpawnActor<APlayerCameraManager>(Params);
}

const bool GHookInstalled = [] {
    APlayerController::SpawnPlayerCameraManagerHook = &SpawnCameraManager;
    return true;
}();
} // namespace

APlayerCameraManager::APlayerCameraManager()
{
    (void)GHookInstalled;
    // Tick alone moves a fade forward, so without this a started fade would stay at its first
    // value.
    PrimaryActorTick.bCanEverTick = true;
}

void APlayerCameraManager::StartCameraFade(float FromAlpha, float ToAlpha, float Duration, FLinearColor Color, bool bShouldFadeAudio,
                                           bool bHoldWhenFinished)
{
    FCameraFadeRecord Record;
    Record.FromAlpha = FromAlpha;
    Record.ToAlpha = ToAlpha;
    Record.Duration = Duration;
    Record.Color = Color;
    Record.bShouldFadeAudio = bShouldFadeAudio;
    Record.bHoldWhenFinished = bHoldWhenFinished;
    Record.WorldTime = GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0f;
    // Records are kept after the fade ends or is replaced, while the fields below describe just
    // the latest one.
    FadeRecords.Add(Record);

    bEnableFading = true;
    FadeColor = Color;
    FadeAlpha = FVector2D(FromAlpha, ToAlpha);
    FadeTime = Duration;
    FadeTimeRemaining = Duration;
    bFadeAudio = bShouldFadeAudio;
    bHoldFadeWhenFinished = bHoldWhenFinished;
    // A zero duration skips the countdown, so the screen goes straight to ToAlpha.
    FadeAmount = Duration > 0.0f ? FromAlpha : ToAlpha;
}

void APlayerCameraManager::StopCameraFade()
{
    bEnableFading = false;
    FadeAmount = 0.0f;
    FadeTimeRemaining = 0.0f;
}

void APlayerCameraManager::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (!bEnableFading)
        return;
    if (FadeTimeRemaining > 0.0f)
    {
        FadeTimeRemaining = FMath::Max(FadeTimeRemaining - DeltaSeconds, 0.0f);
        // Fading 0 to 1 over 0.1 s with 0.05 s left gives 1 - 0.05 / 0.1 = 0.5, so FadeAmount is
        // 0.5.
        const float Progress = FadeTime > 0.0f ? 1.0f - FadeTimeRemaining / FadeTime : 1.0f;
        FadeAmount = FadeAlpha.X + (FadeAlpha.Y - FadeAlpha.X) * Progress;
        return;
    }
    // Reached one tick after the countdown hits zero, so ToAlpha shows for a frame before an
    // unheld fade clears.
    FadeAmount = FadeAlpha.Y;
    if (!bHoldFadeWhenFinished)
        StopCameraFade();
}
