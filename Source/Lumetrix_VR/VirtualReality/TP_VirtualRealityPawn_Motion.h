#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "World/Pawn.h"
#include "World/TimerManager.h"
#include "XR/XRTypes.h"

class USceneComponent;
class UCameraComponent;
class UInputComponent;
class ATP_MotionController;

// The trainee's body: headset camera under a VR origin, two spawned hands,
// thumbstick-driven teleport facing and the training result fields.
UCLASS()
class LUMETRIX_VR_API ATP_VirtualRealityPawn_Motion : public APawn
{
    GENERATED_BODY(ATP_VirtualRealityPawn_Motion, APawn)

public:
    ATP_VirtualRealityPawn_Motion();
    ~ATP_VirtualRealityPawn_Motion() override;

    void Tick(float DeltaSeconds) override;
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

    UFUNCTION() void ExecuteTeleportation(ATP_MotionController* MotionController);
    UFUNCTION() void TeleportActor(ATP_MotionController* MotionController);
    UFUNCTION() FRotator GetRotationFromInput(float UpAxis, float RightAxis, ATP_MotionController* MotionController);

    UFUNCTION() float GetScore() { return Score; }
    UFUNCTION() void SetScore(float i) { Score = i; }
    UFUNCTION() int32 GetErrors() { return Errors; }
    UFUNCTION() void SetErrors(int32 i) { Errors = i; }
    UFUNCTION() void SetisFinished(bool i) { isFinished = i; }

    // Pushes the headset camera forward along the origin's X axis.
    void SetCameraOffset(float X);

protected:
    void BeginPlay() override;

private:
    UPROPERTY() USceneComponent* RootScene = nullptr;
    UPROPERTY() USceneComponent* CameraBase = nullptr;
    UPROPERTY() UCameraComponent* VRCamera = nullptr;

public:
    UPROPERTY() float Score = -5.0f;
    UPROPERTY() int32 Errors = 35;
    UPROPERTY() bool isFinished = false;

private:
    UPROPERTY() ATP_MotionController* LeftController = nullptr;
    UPROPERTY() ATP_MotionController* RightController = nullptr;
    UPROPERTY() float FadeOutDuration = 0.1f;
    UPROPERTY() float FadeInDuration = 0.2f;
    UPROPERTY() bool bIsTeleporting = false;
    UPROPERTY() FLinearColor TeleportFadeColor = FLinearColor(FColor::Black);
    UPROPERTY() float ThumbDeadzone = 0.7f;
    UPROPERTY() bool bRightStickDown = false;
    UPROPERTY() bool bLeftStickDown = false;
    UPROPERTY() float DefaultPlayerHeight = 180.0f;
    UPROPERTY() bool bUseControllerRollToRotate = false;
    FTimerHandle TeleportTimerHandle;

    ATP_MotionController* SpawnHand(EControllerHand Side);

    void OnResetVR();
    void OnGrabLeftPressed();
    void OnGrabLeftReleased();
    void OnGrabRightPressed();
    void OnGrabRightReleased();
    void OnTeleportLeftPressed();
    void OnTeleportLeftReleased();
    void OnTeleportRightPressed();
    void OnTeleportRightReleased();
    void AimWith(ATP_MotionController* Hand, ATP_MotionController* Other);
    void TeleportWith(ATP_MotionController* Hand);
};
