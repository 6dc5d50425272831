#pragma once

#include "CoreMinimal.h"

class UActorComponent;
class UObject;

// What the audio and particle components did, in order. There is no sound output
// or particle rendering here; tests and the session runner read this instead.
enum class EPlaybackEvent : uint8
{
    SoundPlay,
    SoundStop,
    ParticleActivate,
    ParticleDeactivate,
};

struct FPlaybackRecord
{
    EPlaybackEvent Event = EPlaybackEvent::SoundPlay;
    // For telling components apart while they live; the names stay valid after.
    const UActorComponent* Component = nullptr;
    FString OwnerName;
    FString ComponentName;
    FString AssetPath;       // the sound or particle system, empty when none
    uint64 Frame = 0;        // the world's frame number, 0 outside a world
    float StartTime = 0.f;   // SoundPlay: offset into the sound
    // SoundStop / ParticleDeactivate: something was playing or active.
    // SoundPlay / ParticleActivate: it restarted something already running.
    bool bWasRunning = false;

    // Event of Component, with its names, Asset's path (none for null) and its world's frame.
    static FPlaybackRecord Make(const UActorComponent& Component, EPlaybackEvent Event, const UObject* Asset);
};

class FPlaybackLog
{
public:
    void Add(FPlaybackRecord Record) { Records.Add(std::move(Record)); }
    const TArray<FPlaybackRecord>& GetRecords() const { return Records; }
    void Empty() { Records.Empty(); }

private:
    TArray<FPlaybackRecord> Records;
};

// One per process, like the log.
FPlaybackLog& GetPlaybackLog();
