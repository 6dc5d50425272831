/*
 * Holds the state of a gaze-aimed teleport between frames: where the gaze lands now, whether that
 * spot is usable, the location and rotation once pinned, and the timer handle for a delayed step.
 * Blueprint may query the aim and ask for a facing update, while the headset and button handlers
 * are private C++ members. The fields are readable from Blueprint but not writable, so the state
 * changes from C++ alone.
 */
#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "World/Pawn.h"
#include "World/TimerManager.h"

// Forward declarations are enough because the class holds or passes just pointers to these types.
// A source file that calls into them needs their full headers.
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

    // Location and normal come back through the reference parameters. A pure Blueprint node has no
    // execution pin and is evaluated again for each node that reads it.
    UFUNCTION(BlueprintCallable, BlueprintPure) bool GetTeleportDestination(FVector& MyLocation, FVector& HitNormal);
    UFUNCTION(BlueprintCallable, BlueprintPure) FVector GetThumbstickFacingDirection();
    UFUNCTION(BlueprintCallable, BlueprintPure) bool ShouldUpdateFacingDirection();
    UFUNCTION(BlueprintCallable) void UpdateTeleportDirection();
    // As a UFUNCTION it can be looked up by name, so a rename must also reach any string that
    // names it.
    UFUNCTION() void TeleportActor();

protected:
    void BeginPlay() override;

private:
    // UPROPERTY lets the garbage collector see these raw pointers.
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) USceneComponent* RootScene = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) USceneComponent* CameraBase = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) UCameraComponent* VRCamera = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) UArrowComponent* TraceDirection = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) UStaticMeshComponent* TeleportPin = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) UStaticMeshComponent* Ring = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) UStaticMeshComponent* Arrow = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) FVector PinnedLocation = FVector::ZeroVector;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) bool bLocationFound = false;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) bool bLocationPinned = false;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) FRotator PinnedRotation = FRotator::ZeroRotator;
    // VisibleAnywhere shows a value without letting the editor change it, so this default is tuned
    // here.
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) float RotationLengthThreshold = 100.0f;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) FVector CurrentLookAtLocation = FVector::ZeroVector;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) bool bCurrentLocationValid = false;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) float FadeOutDuration = 0.1f;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) float FadeInDuration = 0.2f;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) FLinearColor TeleportFadeColor = FLinearColor(FColor::Black);
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) float DefaultPlayerHeight = 180.0f;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) UMaterialInstanceDynamic* RingGlowMatInst = nullptr;
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly) bool bUseGamepad = true;
    // A handle is a plain identifier that owns no object, so it needs no UPROPERTY.
    FTimerHandle TeleportTimerHandle;

    void OnResetVR();
    void OnHMDTeleportPressed();
    void OnHMDTeleportReleased();
};
