#pragma once

#include "CoreMinimal.h"
#include "World/Actor.h"

class APlayerController;

// One camera fade as it was asked for.
struct FCameraFadeRecord
{
    float FromAlpha = 0.0f;
    float ToAlpha = 0.0f;
    float Duration = 0.0f;
    FLinearColor Color;
    bool bShouldFadeAudio = false;
    bool bHoldWhenFinished = false;
    float WorldTime = 0.0f;   // world seconds when it started
};

// The player's camera: here only the screen fade. Spawned with each player controller.
class APlayerCameraManager : public AActor
{
    GENERATED_BODY(APlayerCameraManager, AActor)

public:
    APlayerCameraManager();

    // Fades the screen from FromAlpha to ToAlpha (0 clear, 1 covered by Color) over Duration
    // seconds of world time. When done the fade ends, or stays at ToAlpha with bHoldWhenFinished.
    void StartCameraFade(float FromAlpha, float ToAlpha, float Duration, FLinearColor Color, bool bShouldFadeAudio = false,
                         bool bHoldWhenFinished = false);
    void StopCameraFade();

    void Tick(float DeltaSeconds) override;

    // How much of the screen the fade covers now; 0 while no fade runs.
    float GetFadeAmount() const { return bEnableFading ? FadeAmount : 0.0f; }
    bool IsFading() const { return bEnableFading; }
    const TArray<FCameraFadeRecord>& GetFadeRecords() const { return FadeRecords; }

    UPROPERTY() FLinearColor FadeColor;
    UPROPERTY() float FadeAmount = 0.0f;
    UPROPERTY() bool bEnableFading = false;
    UPROPERTY() bool bHoldFadeWhenFinished = false;
    UPROPERTY() bool bFadeAudio = false;

private:
    FVector2D FadeAlpha;
    float FadeTime = 0.0f;
    float FadeTimeRemaining = 0.0f;
    TArray<FCameraFadeRecord> FadeRecords;
};
