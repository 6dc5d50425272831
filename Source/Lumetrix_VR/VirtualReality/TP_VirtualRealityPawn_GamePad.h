#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "World/Pawn.h"
#include "World/TimerManager.h"

class USceneComponent;
class UCameraComponent;
class UArrowComponent;
class UStaticMeshComponent;
class UMaterialInstanceDynamic;
class UInputComponent;

// Player pawn for a headset with a gamepad: aim with the gaze, pin the destination
// with a button, choose the facing with the stick (or the gaze), teleport on release.
UCLASS()
class LUMETRIX_VR_API ATP_VirtualRealityPawn_GamePad : public APawn
{
    GENERATED_BODY(ATP_VirtualRealityPawn_GamePad, APawn)

public:
    ATP_VirtualRealityPawn_GamePad();
    ~ATP_VirtualRealityPawn_GamePad() override;

    void Tick(float DeltaSeconds) override;
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

    UFUNCTION() bool GetTeleportDestination(FVector& MyLocation, FVector& HitNormal);
    UFUNCTION() FVector GetThumbstickFacingDirection();
    UFUNCTION() bool ShouldUpdateFacingDirection();
    UFUNCTION() void UpdateTeleportDirection();
    UFUNCTION() void TeleportActor();

protected:
    void BeginPlay() override;

private:
    UPROPERTY() USceneComponent* RootScene = nullptr;
    UPROPERTY() USceneComponent* CameraBase = nullptr;
    UPROPERTY() UCameraComponent* VRCamera = nullptr;
    UPROPERTY() UArrowComponent* TraceDirection = nullptr;
    UPROPERTY() UStaticMeshComponent* TeleportPin = nullptr;
    UPROPERTY() UStaticMeshComponent* Ring = nullptr;
    UPROPERTY() UStaticMeshComponent* Arrow = nullptr;
    UPROPERTY() FVector PinnedLocation = FVector::ZeroVector;
    UPROPERTY() bool bLocationFound = false;
    UPROPERTY() bool bLocationPinned = false;
    UPROPERTY() FRotator PinnedRotation = FRotator::ZeroRotator;
    UPROPERTY() float RotationLengthThreshold = 100.0f;
    UPROPERTY() FVector CurrentLookAtLocation = FVector::ZeroVector;
    UPROPERTY() bool bCurrentLocationValid = false;
    UPROPERTY() float FadeOutDuration = 0.1f;
    UPROPERTY() float FadeInDuration = 0.2f;
    UPROPERTY() FLinearColor TeleportFadeColor = FLinearColor(FColor::Black);
    UPROPERTY() float DefaultPlayerHeight = 180.0f;
    UPROPERTY() UMaterialInstanceDynamic* RingGlowMatInst = nullptr;
    UPROPERTY() bool bUseGamepad = true;
    FTimerHandle TeleportTimerHandle;

    void OnResetVR();
    void OnHMDTeleportPressed();
    void OnHMDTeleportReleased();
};
