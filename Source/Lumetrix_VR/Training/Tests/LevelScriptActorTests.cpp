/*
 * Checks the level script actor's step value: where it starts, how content reads and writes it by
 * name, and how AdvanceStatus moves it. Each test gets a fresh world from the fixture and spawns
 * the script actor itself, because the last test needs a world without one.
 */
#include "Core/PropertyAccess.h"
#include "Training/GX_LevelScriptActor.h"
#include "World/LevelScriptActor.h"
#include "World/World.h"

#include <gtest/gtest.h>

namespace
{
    class FLevelScriptTest : public ::testing::Test
    {
    protected:
        void SetUp() override { World = UWorld::CreateWorld(); }
        void TearDown() override { World->DestroyWorld(); }

        AGX_LevelScriptActor* SpawnLevel()
        {
            return Cast<AGX_LevelScriptActor>(World->SpawnLevelScriptActor(AGX_LevelScriptActor::StaticClass()));
        }

        UWorld* World = nullptr;
    };

    TEST_F(FLevelScriptTest, StartsAt40AndGreetsOnceWhenPlayBegins)
    {
        EXPECT_EQ(Cast<AGX_LevelScriptActor>(AGX_LevelScriptActor::StaticClass()->GetDefaultObject())->Status, 40);
        AGX_LevelScriptActor* Level = SpawnLevel();
        ASSERT_NE(Level, nullptr);
        EXPECT_EQ(Level->Status, 40);

        // Opened before play begins so the greeting is caught; the tick after it shows that a
        // frame does not greet again.
        FLogCapture Log;
        World->BeginPlay();
        World->Tick(World->FixedDeltaSeconds);
        ASSERT_EQ(Log.Count("==Let's begin=="), 1);
        for (const FLogLine& Line : Log.GetLines())
        {
            if (Line.Text.Contains("==Let's begin=="))
            {
                EXPECT_EQ(Line.Category, FName("LogTemp"));
                EXPECT_EQ(Line.Verbosity, ELogVerbosity::Log);
                EXPECT_TRUE(Line.Text.Equals("==Let's begin==", ESearchCase::CaseSensitive));
            }
        }
        EXPECT_EQ(Level->Status, 40);
    }

    TEST_F(FLevelScriptTest, ContentReachesTheStepByName)
    {
        AGX_LevelScriptActor* Level = SpawnLevel();
        // Negative and large values are included because the step must be stored as given, without
        // clamping.
        for (int32 Value : {0, 38, 39, 40, -7, 1000})
        {
            SCOPED_TRACE(Value);
            FString Error;
            ASSERT_TRUE(CallFunctionByName(Level, "SetStatus", &Error, Value)) << *Error;
            // -1 is not among the values tried, so a call that leaves Read alone is caught.
            int32 Read = -1;
            ASSERT_TRUE(CallFunctionByNameWithResult(Level, "GetStatus", Read, &Error)) << *Error;
            EXPECT_EQ(Read, Value);

            // Content writes the property itself.
            ASSERT_TRUE(SetPropertyValue(Level, "Status", Value + 1, &Error)) << *Error;
            // One more than SetStatus left, so the match proves the property write: after 38 the
            // getter must give 39.
            EXPECT_EQ(Level->GetStatus(), Value + 1);
        }
    }

    struct FAdvanceCase
    {
        int32 Status, From, To;
        bool bAdvances;
    };

    TEST_F(FLevelScriptTest, AdvanceIsCompareAndSet)
    {
        AGX_LevelScriptActor* Level = SpawnLevel();
        const FAdvanceCase Cases[] = {
            {1, 1, 2, true},
            {5, 1, 2, false},   // a dewar held at step 5 moves nothing
            {36, 36, 1, true},
            {37, 37, 33, true},
            {33, 37, 33, false},
            {40, 0, 34, false},
        };
        for (const FAdvanceCase& C : Cases)
        {
            SCOPED_TRACE(C.Status);
            // Set directly for each row, so no row depends on the one before. With the step at 33,
            // a move from 37 to 33 reports false although the step already equals the target.
            Level->Status = C.Status;
            EXPECT_EQ(AGX_LevelScriptActor::AdvanceStatus(World, C.From, C.To), C.bAdvances);
            EXPECT_EQ(Level->Status, C.bAdvances ? C.To : C.Status);
        }
        // A second writer of the same transition finds it already made.
        Level->Status = 15;
        EXPECT_TRUE(AGX_LevelScriptActor::AdvanceStatus(World, 15, 16));
        EXPECT_FALSE(AGX_LevelScriptActor::AdvanceStatus(World, 15, 16));
        EXPECT_EQ(Level->Status, 16);
    }

    TEST_F(FLevelScriptTest, NoStepWithoutOurScriptActor)
    {
        EXPECT_EQ(AGX_LevelScriptActor::FromWorld(nullptr), nullptr);
        EXPECT_EQ(AGX_LevelScriptActor::FromWorld(World), nullptr);
        EXPECT_FALSE(AGX_LevelScriptActor::AdvanceStatus(World, 40, 0));

        // A level whose script is the engine's plain one.
        ASSERT_NE(World->SpawnLevelScriptActor(ALevelScriptActor::StaticClass()), nullptr);
        // A script actor of the base class is present now, yet it does not carry our step, so the
        // result is the same as for the empty world.
        EXPECT_EQ(AGX_LevelScriptActor::FromWorld(World), nullptr);
        EXPECT_FALSE(AGX_LevelScriptActor::AdvanceStatus(World, 40, 0));
    }
}
