/*
 * Fills playback records from a component, its owner and its world, and holds the one log they are
 * added to.
 */
#include "Audio/PlaybackLog.h"

#include "World/World.h"

FPlaybackRecord FPlaybackRecord::Make(const UActorComponent& Component, EPlaybackEvent Event, const UObject* Asset)
{
    FPlaybackRecord R;
    R.Event = Event;
    R.Component = &Component;
    R.ComponentName = Component.GetName();
    if (const AActor* Owner = Component.GetOwner())
    {
        R.OwnerName = Owner->GetName();
    }
    if (Asset)
    {
        R.AssetPath = Asset->GetPathName();
    }
    if (const UWorld* World = Component.GetWorld())
    {
        R.Frame = World->GetFrameNumber();
    }
    return R;
}

// Created on the first call and shared from then on, so tests must empty it before they count
// records.
FPlaybackLog& GetPlaybackLog()
{
    static FPlaybackLog Log;
    return Log;
}
