/*
 * Keeps what the two-handed pawn must remember between input events, frames and the teleport
 * timer, next to the training results that other code reads and writes. The hands are separate
 * actors: the pawn holds pointers to them, sends them grab and aim commands, and asks them for the
 * destination. Teleport state is private and read-only for Blueprint, while the results are open
 * for writing.
 */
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
    // Each UPROPERTY and UFUNCTION below is listed again in RegisterReflection, so an addition,
    // rename or changed specifier belongs in both places.
    GENERATED_BODY(ATP_VirtualRealityPawn_Motion, APawn)

public:
    ATP_VirtualRealityPawn_Motion();
    ~ATP_VirtualRealityPawn_Motion() override;

    void Tick(float DeltaSeconds) override;
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

    UFUNCTION() void ExecuteTeleportation(ATP_MotionController* MotionController);
    UFUNCTION() void TeleportActor(ATP_MotionController* MotionController);
    UFUNCTION() FRotator GetRotationFromInput(float UpAxis, float RightAxis, ATP_MotionController* MotionController);

    // The accessors store and return values as they are, with no range check. The fields are also
    // public, so a write can bypass the setters.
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
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) USceneComponent* RootScene = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) USceneComponent* CameraBase = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) UCameraComponent* VRCamera = nullptr;

public:
    // Score and Errors start at these non-zero defaults, which a reader gets until something sets
    // them.
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite) float Score = -5.0f;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite) int32 Errors = 35;
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite) bool isFinished = false;

private:
    // Null until BeginPlay has spawned the hands, and still null afterwards if a spawn failed.
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) ATP_MotionController* LeftController = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) ATP_MotionController* RightController = nullptr;
    // In seconds. It is both the length of the fade and the delay before the pawn moves, so the
    // two cannot drift apart.
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) float FadeOutDuration = 0.1f;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) float FadeInDuration = 0.2f;
    // Set when a valid teleport starts and cleared in TeleportActor, even if the hand is gone by
    // then.
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) bool bIsTeleporting = false;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) FLinearColor TeleportFadeColor = FLinearColor(FColor::Black);
    // Compared with the sum of both absolute stick axes, which reaches 2 at most if each axis
    // stays within -1 to 1.
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) float ThumbDeadzone = 0.7f;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) bool bRightStickDown = false;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) bool bLeftStickDown = false;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) float DefaultPlayerHeight = 180.0f;
    // Decided once in BeginPlay from the kind of headset; GetRotationFromInput reads it on each
    // call.
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) bool bUseControllerRollToRotate = false;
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
