#pragma once

#include "CoreMinimal.h"

class APawn;
class UCameraComponent;
class USceneComponent;

// What both player pawns stand on: the headset camera under a VR origin under the pawn's root,
// the height rule for headsets that track from the eyes, the headset reset, the teleport fades
// on the player's view and the head's offset that a teleport takes off.
struct FVRPawnRig
{
    // "DefaultSceneRoot" (made the root), "VROrigin" on it and "Camera" on that, all at their
    // parent's origin.
    static void Build(APawn& Pawn, USceneComponent*& Root, USceneComponent*& Origin, UCameraComponent*& Camera);

    // Room-scale headsets track from the floor. Anything else tracks from the eyes, so the origin
    // is lifted by the player's height to bring the eyes where a standing trainee's are. True
    // when tracking from the eyes.
    static bool ChooseTrackingOrigin(USceneComponent& Origin, float PlayerHeight);

    static void ResetHeadset();

    // Fades player 0's view, sound untouched; without a camera manager the teleport goes unfaded.
    static void Fade(const UObject* WorldContext, float FromAlpha, float ToAlpha, float Duration, const FLinearColor& Color,
        bool bHoldWhenFinished);

    // The headset's horizontal offset from the tracking origin (zero without a headset).
    static FVector HeadOffset();

    // A bound axis of the pawn's input; 0 before the pawn has input.
    static float Axis(const APawn& Pawn, FName AxisName);
};
