#pragma once

// A world with the training state, the instrument where the lab stands it (its plunger, its
// platform and its plunge position at the heights its sequence needs) and the props of its
// bench, moved by real touches: the stylus pressed onto the screen, hands and props carried in
// 2 cm steps.

#include "CoreMinimal.h"
#include "Audio/PlaybackLog.h"
#include "Core/PropertyAccess.h"
#include "Physics/StaticMeshComponent.h"
#include "Lab/GX_GlacerixActor.h"
#include "Lab/GX_PenActor.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/Tests/HandTestTypes.h"

#include <optional>

class UAudioComponent;
class UCapsuleComponent;

class FInstrumentTest : public FHandTest
{
protected:
    // Where the lab's level stands the instrument.
    static inline const FVector InstrumentPlace{0.0f, 0.0f, 122.0f};

    void SetUp() override;

    // The training state at Step (none when empty), for the props spawned next.
    void StartTraining(std::optional<int32> Step);
    // The instrument with the screen mesh content gives it, and the stylus 16 cm in front of
    // its screen buttons.
    void SpawnInstrument();
    void SetStep(int32 Step) { Level->Status = Step; }
    std::optional<int32> Step() const { return AGX_LevelScriptActor::ReadStatus(World); }

    // A reflected member read by name, as content reads it (protected ones too).
    template <typename T>
    static T* Member(const UObject* Object, const char* Name)
    {
        T* Value = nullptr;
        FString Error;
        EXPECT_TRUE(GetPropertyValue(Object, Name, Value, &Error)) << *Error;
        return Value;
    }
    UCapsuleComponent* StylusSphere() const;

    // A right hand spawned at From and carried until its grab sphere is on Part.
    ATP_MotionController* HandOnto(USceneComponent* Part, const FVector& From);
    // What the hand holds hangs from its mesh.
    static USceneComponent* HandMeshOf(ATP_MotionController* Hand);

    // The stylus pushed straight at the screen until its touch sphere is on both buttons,
    // as a trainee presses them; Leave takes it back to where it waits.
    void PressScreenButtons();
    // From above, just into the continue button and not yet the start button below it.
    void PressContinueFromAbove();
    void PressDoorButton();
    void LeaveButtons();

    float PlungerZ() const { return Instrument->Plunger->GetComponentLocation().Z; }
    float PlatformZ() const { return Instrument->WorkstationHolder->GetComponentLocation().Z; }
    // Frames until the plunger and the platform have stood still for a frame (at most Limit).
    int32 FramesUntilStill(int32 Limit = 1000);

    // The plays (or stops) of Sound since the test began.
    int32 Plays(const UAudioComponent* Sound) const { return Count(Sound, EPlaybackEvent::SoundPlay); }
    int32 Stops(const UAudioComponent* Sound) const { return Count(Sound, EPlaybackEvent::SoundStop); }
    int32 Count(const UAudioComponent* Sound, EPlaybackEvent Event) const;

    AGX_LevelScriptActor* Level = nullptr;
    AGX_GlacerixActor* Instrument = nullptr;
    AGX_PenActor* Stylus = nullptr;
    FVector StylusRest;
};
