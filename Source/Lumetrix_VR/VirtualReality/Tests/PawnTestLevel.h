#pragma once

// A small play world for the player pawns: an optional floor slab with navigation over it, a
// player start, a game mode that logs the player in, and the simulated devices read through the
// project's own input settings, so the pawns are driven the way a trainee drives them.
#include "CoreMinimal.h"
#include "Core/PropertyAccess.h"
#include "World/Actor.h"
#include "World/PlaySession.h"
#include "XR/PlayerCameraManager.h"
#include "XR/XRSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class UBoxComponent;
class UWorld;
class APawn;
class APlayerController;

// World-static blocking geometry: what the navigation is built from and what aiming lands on.
class ATestFloorSlab : public AActor
{
    GENERATED_BODY(ATestFloorSlab, AActor)

public:
    ATestFloorSlab();
    UPROPERTY() UBoxComponent* Box = nullptr;
};

struct FPawnLevelSetup
{
    FString GameMode = "TP_VRGameModeBaseCPP";   // a registered name, as the project settings give it
    std::string Device;                // "" none, "SteamVR", "OculusHMD"
    FVector Start = FVector::ZeroVector;
    float StartYaw = 0.0f;
    bool bFloor = true;                // a 10 m slab whose top is z = 0, with navigation over it
    std::function<void(UWorld&)> Furnish;   // more of the level, placed before navigation is built
};

// A game mode of the project's kind whose default pawn is the gamepad pawn.
extern const TCHAR* const GGamePadTestGameMode;


class FPawnLevelTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a play session on the level and begins play; the player's pawn is possessed by then.
    void StartPlay(const FPawnLevelSetup& Setup);
    // Ends the session (and the world with it) and puts the devices back to their start.
    void StopPlay();
    void Frame(int32 Count = 1);

    void Press(const std::string& Key) { ASSERT_TRUE(XR.PressKey(Key)) << Key; }
    void Release(const std::string& Key) { ASSERT_TRUE(XR.ReleaseKey(Key)) << Key; }
    void Stick(const std::string& Key, float Value) { ASSERT_TRUE(XR.SetAxis(Key, Value)) << Key; }

    // Where the headset camera is in the world, and a check that it stands over a spot.
    FVector HeadInWorld() const;
    void ExpectHeadOver(const FVector& Spot) const;

    APlayerCameraManager* CameraManager() const;
    // Fades asked for since play began.
    int32 FadeCount() const;
    int32 RumbleCount(float Intensity) const;

    FXRSystem& XR = FXRSystem::Get();
    std::unique_ptr<FPlaySession> Session;
    UWorld* World = nullptr;
    APlayerController* Player = nullptr;
    APawn* Pawn = nullptr;
};

// Reads a reflected member by name, failing the test when it is missing or of another type.
template <typename T>
T Prop(const UObject* Object, const char* Name)
{
    T Value{};
    FString Error;
    EXPECT_TRUE(GetPropertyValue(Object, FName(Name), Value, &Error)) << *Error;
    return Value;
}

inline void ExpectNearVector(const FVector& Actual, const FVector& Expected, float Tolerance = 0.05f)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << "actual " << Actual;
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << "actual " << Actual;
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance) << "actual " << Actual;
}

// A teleport's fade: to or from opaque black, the sound left alone.
inline void ExpectFade(const FCameraFadeRecord& Fade, float From, float To, float Duration, bool bHold)
{
    EXPECT_FLOAT_EQ(Fade.FromAlpha, From);
    EXPECT_FLOAT_EQ(Fade.ToAlpha, To);
    EXPECT_FLOAT_EQ(Fade.Duration, Duration);
    EXPECT_EQ(Fade.Color, FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(Fade.bShouldFadeAudio);
    EXPECT_EQ(Fade.bHoldWhenFinished, bHold);
}
