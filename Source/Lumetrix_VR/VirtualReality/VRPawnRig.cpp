/*
 * Stateless helpers that assemble a pawn's camera hierarchy and wrap the headset, fade and input
 * calls. Build creates default subobjects, so it belongs in the pawn's constructor, and it hands
 * the three components back through its reference parameters. ChooseTrackingOrigin then works on
 * that origin, and lifting it carries the attached camera along.
 */
#include "VirtualReality/VRPawnRig.h"

#include "Scene/SceneComponent.h"
#include "World/GameplayStatics.h"
#include "World/Pawn.h"
#include "XR/CameraComponent.h"
#include "XR/HeadMountedDisplayFunctionLibrary.h"
#include "XR/InputComponent.h"
#include "XR/PlayerCameraManager.h"

void FVRPawnRig::Build(APawn& Pawn, USceneComponent*& Root, USceneComponent*& Origin, UCameraComponent*& Camera)
{
    Root = Pawn.CreateDefaultSubobject<USceneComponent>(TEXT("DefaultSceneRoot"));
    Pawn.SetRootComponent(Root);

    Origin = Pawn.CreateDefaultSubobject<USceneComponent>(TEXT("VROrigin"));
    Origin->SetupAttachment(Root);

    Camera = Pawn.CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
    Camera->SetupAttachment(Origin);
}

bool FVRPawnRig::ChooseTrackingOrigin(USceneComponent& Origin, float PlayerHeight)
{
    const FName Device = UHeadMountedDisplayFunctionLibrary::GetHMDDeviceName();
    if (Device == FName(TEXT("SteamVR")) || Device == FName(TEXT("OculusHMD")))
    {
        UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Floor);
        return false;
    }
    UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(EHMDTrackingOrigin::Eye);
    // Added to the origin's current place, not set, so this should run once per origin: with a
    // PlayerHeight of 160, a second call would leave it 320 up.
    Origin.AddLocalOffset(FVector(0.0f, 0.0f, PlayerHeight));
    return true;
}

void FVRPawnRig::ResetHeadset()
{
    UHeadMountedDisplayFunctionLibrary::ResetOrientationAndPosition(0.0f, EOrientPositionSelector::OrientationAndPosition);
}

void FVRPawnRig::Fade(const UObject* WorldContext, float FromAlpha, float ToAlpha, float Duration, const FLinearColor& Color,
    bool bHoldWhenFinished)
{
    if (APlayerCameraManager* CameraManager = UGameplayStatics::GetPlayerCameraManager(WorldContext, 0))
    {
        CameraManager->StartCameraFade(FromAlpha, ToAlpha, Duration, Color, false, bHoldWhenFinished);
    }
}

FVector FVRPawnRig::HeadOffset()
{
    FRotator HeadRotation;
    FVector HeadPosition;
    UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(HeadRotation, HeadPosition);
    // Height is dropped so that a teleport corrects only sideways drift: a head at (30, -10, 170)
    // gives (30, -10, 0).
    return FVector(HeadPosition.X, HeadPosition.Y, 0.0f);
}

float FVRPawnRig::Axis(const APawn& Pawn, FName AxisName)
{
    return Pawn.InputComponent ? Pawn.InputComponent->GetAxisValue(AxisName) : 0.0f;
}
