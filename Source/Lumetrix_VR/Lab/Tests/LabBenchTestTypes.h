#pragma once

// A fresh world with a training state at a chosen step, hands that reach and grab by moving
// into a prop's parts, and the playback log read per component: the fixture of the bench props'
// tests (the dewar and its cap, the workstation, the ethane tank and tip).

#include "CoreMinimal.h"
#include "Audio/PlaybackLog.h"
#include "Core/PropertyAccess.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/Tests/HandTestTypes.h"

#include <gtest/gtest.h>

#include <optional>

class AGX_EthaneTipActor;

class FLabBenchTest : public FHandTest
{
protected:
    void SetUp() override;

    // The training state at Step; none at all when Step is empty.
    void SpawnTrainingState(std::optional<int32> Step);
    std::optional<int32> Step() const { return AGX_LevelScriptActor::ReadStatus(World); }
    void SetStep(int32 Step);

    // A prop placed by a whole transform, as a level places it (the tip keeps its scale so).
    template <typename T>
    T* SpawnAt(const FTransform& Where)
    {
        return Cast<T>(World->SpawnActor(T::StaticClass(), &Where));
    }
    // The ethane tip at the scale it is built at.
    AGX_EthaneTipActor* SpawnTip(const FVector& Where);

    // A hand of that side parked at From, its grab sphere carried to Part's centre 2 cm a
    // frame, then gripping; it must come to hold Expected (when given).
    ATP_MotionController* GrabWith(EControllerHand Side, const FVector& From, const USceneComponent* Part,
                                   const AActor* Expected = nullptr);
    // Turns the hand about the vertical by Degrees, 2 degrees a frame.
    void Twist(ATP_MotionController* Hand, float Degrees);

    // How many records of Event Owner's component Component left in the playback log.
    static int32 Count(const AActor* Owner, const char* Component, EPlaybackEvent Event);

    // A reflected member read by name, as content reads it.
    template <typename T>
    static T* Member(const UObject* Object, const char* Name)
    {
        UObject* Value = nullptr;
        FString Error;
        EXPECT_TRUE(GetPropertyValue(Object, FName(Name), Value, &Error)) << *Error;
        return Cast<T>(Value);
    }

    AGX_LevelScriptActor* Level = nullptr;
};
