/*
 * Runs the instruction board in a world of its own and turns what it did into text a test can
 * compare. SetUp empties the shared playback log and spawns level and board before play begins;
 * Frame then ticks the world once and reads back only what that tick added.
 */
#include "BoardTestTypes.h"

#include "Audio/AudioComponent.h"
#include "Audio/PlaybackLog.h"
#include "Audio/TextRenderComponent.h"
#include "Core/PropertyAccess.h"

std::string DescribeBoardSound(const FPlaybackRecord& Record)
{
    std::string Name = *Record.ComponentName;
    if (Name == "AudioTestSuccess")
    {
        return Record.Event == EPlaybackEvent::SoundPlay ? "chime" : "stop chime";
    }
    // Swaps the subobject prefix for the member's: AudioTest3 becomes SSound3.
    Name = "SSound" + Name.substr(std::string("AudioTest").size());
    return (Record.Event == EPlaybackEvent::SoundPlay ? "play " : "stop ") + Name;
}

void FBoardTest::SetUp()
{
    GetPlaybackLog().Empty();
    World = UWorld::CreateWorld();
    Level = SpawnLevel();
    Board = World->SpawnActor<AGX_TextActor>();
    ASSERT_NE(Board, nullptr);
    World->BeginPlay();
}

void FBoardTest::TearDown()
{
    World->DestroyWorld();
}

AGX_LevelScriptActor* FBoardTest::SpawnLevel()
{
    return Cast<AGX_LevelScriptActor>(World->SpawnLevelScriptActor(AGX_LevelScriptActor::StaticClass()));
}

void FBoardTest::SetStatus(int32 Value)
{
    FString Error;
    // A failed assertion leaves only this function; the test that called it goes on.
    ASSERT_TRUE(CallFunctionByName(Level, "SetStatus", &Error, Value)) << *Error;
}

FBoardTest::FFrameSeen FBoardTest::Frame()
{
    const int32 Records = GetPlaybackLog().GetRecords().Num();
    const int32 Writes = Board->TextComp1->GetTextUpdateCount();
    World->Tick(World->FixedDeltaSeconds);
    FFrameSeen Seen;
    const TArray<FPlaybackRecord>& Log = GetPlaybackLog().GetRecords();
    for (int32 i = Records; i < Log.Num(); ++i)
    {
        // Other actors may write to the same log, so only the board's own records count.
        if (Log[i].OwnerName == Board->GetName())
        {
            Seen.Sounds += (Seen.Sounds.empty() ? "" : "; ") + DescribeBoardSound(Log[i]);
        }
    }
    Seen.bWroteLines = Board->TextComp1->GetTextUpdateCount() != Writes;
    return Seen;
}

void FBoardTest::Frames(int32 Count)
{
    for (int32 i = 0; i < Count; ++i) Frame();
}

FBoardLines FBoardTest::Lines() const
{
    return {*Board->TextComp1->Text.ToString(), *Board->TextComp2->Text.ToString(), *Board->TextComp3->Text.ToString()};
}

UAudioComponent* FBoardTest::Cue(const char* Member) const
{
    UAudioComponent* Component = nullptr;
    FString Error;
    // Expects rather than asserts because the function returns a value; on failure the test is
    // marked failed and goes on.
    EXPECT_TRUE(GetPropertyValue(Board, Member, Component, &Error)) << *Error;
    return Component;
}
