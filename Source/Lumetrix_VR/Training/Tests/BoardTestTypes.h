#pragma once

// A playing level with our script actor and one instruction board, for the board and
// step-script tests: content moves the step by name, a frame is one world tick, and
// what the board played is read from the playback log.

#include "CoreMinimal.h"
#include "Training/GX_LevelScriptActor.h"
#include "Training/GX_TextActor.h"
#include "World/World.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

struct FPlaybackRecord;
class UAudioComponent;

using FBoardLines = std::array<std::string, 3>;

// What the board shows before any step block has written its lines.
inline const FBoardLines BoardPlaceholders{"Testline1", "Textline2", "Textline3"};

// A board sound in the notation of the step table: "chime", "play SSound3", "stop SSound39".
std::string DescribeBoardSound(const FPlaybackRecord& Record);

class FBoardTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    AGX_LevelScriptActor* SpawnLevel();
    void SetStatus(int32 Value);

    // One world frame: what the board played in it and whether it wrote its lines.
    struct FFrameSeen
    {
        std::string Sounds;
        bool bWroteLines = false;
    };
    FFrameSeen Frame();
    void Frames(int32 Count);

    FBoardLines Lines() const;
    // One of the board's audio components, by its member name ("SSound40").
    UAudioComponent* Cue(const char* Member) const;

    UWorld* World = nullptr;
    AGX_LevelScriptActor* Level = nullptr;
    AGX_TextActor* Board = nullptr;
};
