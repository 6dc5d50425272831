/*
 * Tests the board actor inside a world: how it is built, how it keeps its lines, how the timed
 * steps run frame by frame, and how step changes count on the possessed pawn. Most tests write a
 * status, run a frame and compare the sounds and lines seen in it. The board remembers the last
 * step it handled, so what a frame does depends on the earlier ones and the rows of a route or
 * score table must stay in order. The level script actor supplies the status and the pawn receives
 * score, errors and the finished flag; both are taken away in turn to see what still happens.
 */
#include "BoardTestTypes.h"

#include "Audio/AudioComponent.h"
#include "Audio/PlaybackLog.h"
#include "Audio/TextRenderComponent.h"
#include "Assets/Sound.h"
#include "Core/PropertyAccess.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "Training/GX_TextActor.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"
#include "World/LevelScriptActor.h"
#include "World/Pawn.h"
#include "World/PlayerController.h"
#include "World/World.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace
{
    using FLines = FBoardLines;

    const FLines& Placeholders = BoardPlaceholders;
    const FLines Welcome{"Welcome to our Pelmora Training Module!",
                         "In this section you will learn about the operation of the glacerix.", "Let's begin!"};
    const FLines Gloves{"At the beginning,", "you need to put on the gloves.", "Safety first!"};
    const FLines Ethane{"Now the workstation is cooled down.", "It's time to add ethane to the workstation.",
                        "The green ethane tank is on the left."};
    const FLines Knobs{"There are two knobs used to dispense the ethane.", "First, rotate the large knob counter-clockwise.", ""};

    // Names compare as FNames do, ignoring case ("Whiteboard" shares its name with the
    // member WhiteBoard, whose spelling came first).
    template <typename T>
    T* Component(AActor* Actor, const char* Name)
    {
        for (UActorComponent* C : Actor->GetOwnedComponents())
        {
            // The first component with a matching name ends the search. If it is of another class
            // the cast gives null, so a caller sees the same result as for a name that is not
            // there.
            if (C->GetFName() == FName(Name)) return Cast<T>(C);
        }
        return nullptr;
    }

    // --- Construction -------------------------------------------------------------------

    struct FCueRow
    {
        // The name of the board's property, which is how the test reaches the component. Subobject
        // is the component's own name; the two differ and are checked separately.
        const char* Member;
        const char* Subobject;
        const char* Asset;  // under /Game/Test_Geometry/Test_Textures/Sounds/
    };

    // SSound34/35 share v33; SSound37/38 take v36/v35 out of order.
    const FCueRow CueRows[] = {
        {"SSoundSuccess", "AudioTestSuccess", "FinishTask"},
        {"SSound1", "AudioTest1", "v0"}, {"SSound2", "AudioTest2", "v1"}, {"SSound3", "AudioTest3", "v2"},
        {"SSound4", "AudioTest4", "v3"}, {"SSound5", "AudioTest5", "v4"}, {"SSound6", "AudioTest6", "v5"},
        {"SSound7", "AudioTest7", "v6"}, {"SSound8", "AudioTest8", "v7"}, {"SSound9", "AudioTest9", "v8"},
        {"SSound10", "AudioTest10", "v9"}, {"SSound11", "AudioTest11", "v10"}, {"SSound12", "AudioTest12", "v11"},
        {"SSound13", "AudioTest13", "v12"}, {"SSound14", "AudioTest14", "v13"}, {"SSound15", "AudioTest15", "v14"},
        {"SSound16", "AudioTest16", "v15"}, {"SSound17", "AudioTest17", "v16"}, {"SSound18", "AudioTest18", "new_v17"},
        {"SSound19", "AudioTest19", "v18"}, {"SSound20", "AudioTest20", "v19"}, {"SSound21", "AudioTest21", "v20"},
        {"SSound22", "AudioTest22", "v21"}, {"SSound23", "AudioTest23", "vFix22"}, {"SSound24", "AudioTest24", "new_v24"},
        {"SSound25", "AudioTest25", "v25"}, {"SSound26", "AudioTest26", "v26"}, {"SSound27", "AudioTest27", "v27"},
        {"SSound28", "AudioTest28", "v27_5"}, {"SSound29", "AudioTest29", "v28"}, {"SSound30", "AudioTest30", "v29"},
        {"SSound31", "AudioTest31", "v30"}, {"SSound32", "AudioTest32", "v31"}, {"SSound33", "AudioTest33", "v32"},
        {"SSound34", "AudioTest34", "v33"}, {"SSound35", "AudioTest35", "v33"}, {"SSound36", "AudioTest36", "v34"},
        {"SSound37", "AudioTest37", "v36"}, {"SSound38", "AudioTest38", "v35"}, {"SSound39", "AudioTest39", "v37"},
        {"SSound40", "AudioTest40", "v38"},
    };

    TEST_F(FBoardTest, EveryCueHasItsComponentAndExactAsset)
    {
        int32 AudioComponents = 0;
        for (UActorComponent* C : Board->GetOwnedComponents())
        {
            AudioComponents += C->IsA(UAudioComponent::StaticClass()) ? 1 : 0;
        }
        // One success cue and the 40 numbered ones. Counting all audio components also catches an
        // extra one that no row mentions, which the loop over the rows would miss.
        EXPECT_EQ(AudioComponents, 41);

        for (const FCueRow& Row : CueRows)
        {
            SCOPED_TRACE(Row.Member);
            UAudioComponent* Cue = nullptr;
            FString Error;
            ASSERT_TRUE(GetPropertyValue(Board, Row.Member, Cue, &Error)) << *Error;
            ASSERT_NE(Cue, nullptr);
            // The comparison is case-sensitive on purpose, as a plain name comparison would accept
            // a different spelling.
            EXPECT_TRUE(Cue->GetName().Equals(Row.Subobject, ESearchCase::CaseSensitive));
            EXPECT_EQ(Cue->GetAttachParent(), Board->TextComp1);
            EXPECT_FALSE(Cue->bAutoActivate);
            ASSERT_NE(Cue->Sound, nullptr);
            // An object path repeats the asset name after the package, so SSound1 expects a path
            // ending in "Sounds/v0.v0". The asset is spelled out per row because no formula fits:
            // SSound17 uses v16, SSound18 new_v17 and SSound26 v26.
            const std::string Path = std::string("/Game/Test_Geometry/Test_Textures/Sounds/") + Row.Asset + "." + Row.Asset;
            EXPECT_EQ(std::string(*Cue->Sound->GetPathName()), Path);
            EXPECT_TRUE(Cue->Sound->IsA(USoundWave::StaticClass()));
        }
        UAudioComponent* Unbuilt = Board->FindComponentByClass<UAudioComponent>();  // not null before the read
        ASSERT_TRUE(GetPropertyValue(Board, "SSound41", Unbuilt));
        // The property can be read but has no component behind it. Unbuilt held a real component
        // before the read, so null here proves that the read wrote to it.
        EXPECT_EQ(Unbuilt, nullptr);

        // Auto-activation is off: registering and beginning play sounded nothing.
        EXPECT_EQ(GetPlaybackLog().GetRecords().Num(), 0);
    }

    TEST_F(FBoardTest, LinesAndBoardMeshesHangUnderTheFirstLine)
    {
        EXPECT_EQ(Board->GetRootComponent(), Board->TextComp1);
        EXPECT_EQ(Board->TextComp1->GetAttachParent(), nullptr);
        EXPECT_EQ(Lines(), Placeholders);

        struct FLineRow
        {
            UTextRenderComponent* Line;
            const char* Name;
            FVector Location;
            FRotator Rotation;
        };
        // Locations and rotations are relative to the parent, so the values of the second and
        // third line are offsets from the first.
        const FLineRow Rows[] = {
            {Board->TextComp1, "TextLine1", FVector(0.0f), FRotator(0.0f, 0.0f, 0.0f)},
            {Board->TextComp2, "TextLine2", FVector(0.0f, 0.0f, 2.0f), FRotator(0.0f, 180.0f, 0.0f)},
            {Board->TextComp3, "TextLine3", FVector(0.0f, 0.0f, 3.0f), FRotator(0.0f, 180.0f, 0.0f)},
        };
        for (const FLineRow& Row : Rows)
        {
            SCOPED_TRACE(Row.Name);
            EXPECT_TRUE(Row.Line->GetName().Equals(Row.Name, ESearchCase::CaseSensitive));
            // The first line is the root and has no parent; the other two hang directly under it
            // rather than in a chain.
            EXPECT_EQ(Row.Line->GetAttachParent(), Row.Line == Board->TextComp1 ? nullptr : Board->TextComp1);
            EXPECT_TRUE(Row.Line->RelativeLocation.Equals(Row.Location));
            EXPECT_TRUE(Row.Line->RelativeRotation.Equals(Row.Rotation));
            EXPECT_TRUE(Row.Line->RelativeScale3D.Equals(FVector(0.8f)));
            EXPECT_FLOAT_EQ(Row.Line->WorldSize, 5.0f);
            EXPECT_EQ(Row.Line->TextRenderColor, FColor(0, 0, 0, 255));
        }
        for (const char* Name : {"Whiteboard", "Blackboard"})
        {
            SCOPED_TRACE(Name);
            UStaticMeshComponent* Mesh = Component<UStaticMeshComponent>(Board, Name);
            ASSERT_NE(Mesh, nullptr);
            EXPECT_EQ(Mesh->GetAttachParent(), Board->TextComp1);
            EXPECT_EQ(Mesh->GetStaticMesh(), nullptr);  // the level dresses the board
        }
        // The second line sits 2 units up in the first line's scaled space.
        EXPECT_TRUE(Board->TextComp2->GetComponentLocation().Equals(FVector(0.0f, 0.0f, 1.6f), 1e-4f));
    }

    TEST_F(FBoardTest, ContentWritesAndClearsTheLinesByName)
    {
        FString Error;
        // Called by name, the way content reaches it. The blanks around "b" must survive, so the
        // text is stored without trimming, and an empty string is a valid line.
        ASSERT_TRUE(CallFunctionByName(Board, "SetTextLines", &Error, FString("a"), FString(" b "), FString(""))) << *Error;
        EXPECT_EQ(Lines(), (FLines{"a", " b ", ""}));
        // What content writes stays while the step has no block.
        Frames(3);
        EXPECT_EQ(Lines(), (FLines{"a", " b ", ""}));
        // Clearing leaves three empty lines and does not bring back the placeholders.
        ASSERT_TRUE(CallFunctionByName(Board, "ClearTextLines", &Error)) << *Error;
        EXPECT_EQ(Lines(), (FLines{"", "", ""}));
    }

    // --- Timed steps 0 and 4, through the world ---------------------------------------

    struct FRouteStep
    {
        // Written before the frames run. With Frames at 0 the board never sees this status, since
        // the next write replaces it first.
        int32 Status;
        int32 Frames;  // 0: the next write follows before the board's next frame
    };

    struct FTimedCase
    {
        const char* Name;
        std::vector<FRouteStep> Route;  // how the trainee got here
        int32 Entered;                  // the step measured
        // Points to one of the line constants above, which live as long as the program. The test
        // compares the texts, not the addresses.
        const FLines* Intro;
        const FLines* FollowUp;
        int32 IntroFrames;
        int32 PauseFrames;              // frames that write nothing
        const char* IntroSounds;        // on the entry frame when it shows the introduction
        const char* FollowUpSounds;     // on the first follow-up frame
    };

    void PrintTo(const FTimedCase& C, std::ostream* Out) { *Out << C.Name; }

    // The routes bring the counter to its entry value by real frames. 1002 frames of step 0 are
    // 1000 of introduction, one pause and one follow-up, which leaves 1001. From there step 4
    // needs 999 introduction frames and a pause, so 1001 frames take it to its first follow-up and
    // to 2001.
    const FTimedCase TimedCases[] = {
        {"Step0FromZero", {{40, 1}}, 0, &Welcome, &Gloves, 1000, 1, "chime; play SSound1", "play SSound2"},
        // Step 3 left the counter at 1001, so the gloves come at once.
        {"Step0AgainAboveThousand", {{0, 1002}, {3, 1}}, 0, &Welcome, &Gloves, 0, 0, "", "chime; play SSound2"},
        {"Step4AfterStep3", {{0, 1002}, {3, 1}}, 4, &Ethane, &Knobs, 999, 1, "chime; stop SSound5; play SSound6", ""},
        // Step 3 and 4 between two board frames: the counter still holds 1001 from step 0.
        {"Step4With1001SkippingStep3", {{0, 1002}, {3, 0}}, 4, &Ethane, &Knobs, 999, 1, "chime; stop SSound5; play SSound6", ""},
        // The counter stays at 2001 after a finished step 4: knobs at once, no cue.
        {"Step4With2001", {{0, 1002}, {3, 1}, {4, 1001}, {5, 1}}, 4, &Ethane, &Knobs, 0, 0, "", "chime"},
    };

    class FBoardTimedTest : public FBoardTest, public ::testing::WithParamInterface<FTimedCase> {};

    // Repeats the frame counts of the script through the whole board, where the counter is carried
    // by the actor and cannot be set directly. That is why each case has a route.
    TEST_P(FBoardTimedTest, FrameCounts)
    {
        const FTimedCase& C = GetParam();
        // Handles the starting step first, so the chime in the expected entry sounds belongs to
        // the measured step.
        Frame();  // the level starts at 40
        for (const FRouteStep& Step : C.Route)
        {
            SetStatus(Step.Status);
            Frames(Step.Frames);
        }
        // No frame runs between this write and the loop, so the first pass of the loop is the
        // entry frame with its chime.
        SetStatus(C.Entered);

        int32 Intro = 0, Pause = 0, Follow = 0;
        std::string IntroSounds, FollowSounds;
        // The 20 frames added must all show the follow-up, which proves that it comes on time and
        // then stays.
        const int32 Total = C.IntroFrames + C.PauseFrames + 20;
        for (int32 i = 0; i < Total; ++i)
        {
            const FFrameSeen Seen = Frame();
            // The pause has to be recognised by the missing write. The board still shows the
            // introduction during it, so a comparison of the lines alone would count that frame as
            // introduction.
            if (!Seen.bWroteLines)
            {
                ASSERT_EQ(Follow, 0) << "a pause after the follow-up began, frame " << i;
                EXPECT_EQ(Seen.Sounds, "") << "frame " << i;
                ++Pause;
            }
            else if (Lines() == *C.Intro)
            {
                ASSERT_EQ(Pause + Follow, 0) << "the introduction came back, frame " << i;
                // The sounds of the entry frame are kept for the comparison below, and later
                // introduction frames must be silent. When a case skips the introduction this
                // never runs, IntroSounds stays empty, and the entry chime is found in the
                // follow-up sounds instead.
                if (Intro == 0) IntroSounds = Seen.Sounds;
                else EXPECT_EQ(Seen.Sounds, "") << "frame " << i;
                ++Intro;
            }
            else
            {
                ASSERT_EQ(Lines(), *C.FollowUp) << "frame " << i;
                if (Follow == 0) FollowSounds = Seen.Sounds;
                else EXPECT_EQ(Seen.Sounds, "") << "frame " << i;
                ++Follow;
            }
        }
        EXPECT_EQ(Intro, C.IntroFrames);
        EXPECT_EQ(Pause, C.PauseFrames);
        EXPECT_EQ(Follow, 20);
        EXPECT_EQ(IntroSounds, C.IntroSounds);
        EXPECT_EQ(FollowSounds, C.FollowUpSounds);
    }

    INSTANTIATE_TEST_SUITE_P(Board, FBoardTimedTest, ::testing::ValuesIn(TimedCases),
                             [](const ::testing::TestParamInfo<FTimedCase>& I) { return std::string(I.param.Name); });

    // --- The level script actor --------------------------------------------------------

    TEST_F(FBoardTest, WithoutOurLevelScriptActorTheFrameIsSkipped)
    {
        Level->Destroy();
        ASSERT_EQ(World->GetLevelScriptActor(), nullptr);
        // Not even the chime for the first step sounds. The status comes from the level script
        // actor, so without one there is no change to handle.
        EXPECT_EQ(Frame().Sounds, "");
        EXPECT_EQ(Lines(), Placeholders);

        // The engine's own script class is no level of ours either.
        ASSERT_NE(World->SpawnLevelScriptActor(ALevelScriptActor::StaticClass()), nullptr);
        // An actor is present this time but not of the expected class, and the frame must be
        // skipped just as if there were none.
        const FFrameSeen Plain = Frame();
        EXPECT_EQ(Plain.Sounds, "");
        EXPECT_FALSE(Plain.bWroteLines);
    }

    TEST_F(FBoardTest, ChangeMissedWithoutTheLevelIsHandledWhenItIsFound)
    {
        Frame();  // 40 seen
        Level->Destroy();
        ASSERT_EQ(World->GetLevelScriptActor(), nullptr);
        // These frames run without a level and must not disturb the step remembered from before.
        Frames(2);

        Level = SpawnLevel();
        // The new level begins at 40, which the board has already handled, so another value is
        // needed to make a change.
        SetStatus(36);
        // Two chimes: the first comes from the change, the second is step 36's own.
        EXPECT_EQ(Frame().Sounds, "chime; chime; play SSound39");
        EXPECT_EQ(Lines(), (FLines{"Pick up the workstation", "which is in the hood", "and put it on your desk!"}));
    }

    // --- The score rule over a sequence of changes ---------------------------------------

    enum class EAction
    {
        // Each action takes place before the row's writes and before its single frame, so the
        // expectations describe the state after all three.
        None,
        Set,              // content writes A (and B after it, between the same two frames)
        Unpossess,        // then writes A, if any
        PossessOther,     // a pawn of another class; then writes A
        Possess,          // our pawn again; then writes A
        DestroyLevel,
        SpawnLevel,       // a new level script actor (at 40), then writes A
        ClearFinished,    // content clears isFinished
    };

    constexpr int32 NoWrite = -1000;

    struct FScoreFrame
    {
        const char* What;
        EAction Action;
        int32 A, B;
        const char* Sounds;
        // Score, Errors and bFinished are read from our pawn even in rows where it is not
        // possessed, which is how those rows show that nothing reached it.
        float Score;
        int32 Errors;
        bool bFinished;
        const char* Line1;  // the first line after the frame
    };

    // A change seen while our pawn is possessed adds 3 to the score and takes 1 from the errors.
    // The first frame turns -5 and 35 into -2 and 34. Steps 40, 0, 24, 12, 23 and 33 make six such
    // changes, which ends at 13 and 29. Steps 13 and 14 still ring and change the lines but are
    // not credited, then or later.
    const FScoreFrame ScoreFrames[] = {
        {"first frame at 40", EAction::None, NoWrite, NoWrite, "chime", -2.0f, 34, false, "Testline1"},
        {"nothing new", EAction::None, NoWrite, NoWrite, "", -2.0f, 34, false, "Testline1"},
        {"welcome", EAction::Set, 0, NoWrite, "chime; play SSound1", 1.0f, 33, false, "Welcome to our Pelmora Training Module!"},
        {"two changes between frames", EAction::Set, 22, 24, "chime; stop SSound24; chime; play SSound26", 4.0f, 32, false,
         "OK, now we are going to transfer your grid to a grid box for storage."},
        {"back to an earlier step", EAction::Set, 12, NoWrite, "chime; stop SSound14; chime; play SSound15", 7.0f, 31, false,
         "You can see the grid in the petri dish!"},
        {"the same value again", EAction::Set, 12, NoWrite, "", 7.0f, 31, false, "You can see the grid in the petri dish!"},
        {"no pawn", EAction::Unpossess, 13, NoWrite, "chime; stop SSound15; chime; play SSound16", 7.0f, 31, false,
         "Pick up the grid with the"},
        {"the pawn back: nothing made up", EAction::Possess, NoWrite, NoWrite, "", 7.0f, 31, false, "Pick up the grid with the"},
        {"a pawn of another class", EAction::PossessOther, 14, NoWrite, "chime; stop SSound16; chime; play SSound17", 7.0f, 31, false,
         "Attach the tweezers to the plunger"},
        {"a step without a block", EAction::Possess, 23, NoWrite, "chime", 10.0f, 30, false, "Attach the tweezers to the plunger"},
        {"no level script actor", EAction::DestroyLevel, NoWrite, NoWrite, "", 10.0f, 30, false, "Attach the tweezers to the plunger"},
        {"a new level at the last step", EAction::SpawnLevel, 33, NoWrite, "chime; stop SSound35; chime; play SSound36", 13.0f, 29, true,
         "Thank you for finishing the Glacerix training!"},
        {"finished is set every frame", EAction::ClearFinished, NoWrite, NoWrite, "", 13.0f, 29, true,
         "Thank you for finishing the Glacerix training!"},
        {"but not without a pawn", EAction::Unpossess, NoWrite, NoWrite, "", 13.0f, 29, true,
         "Thank you for finishing the Glacerix training!"},
        {"cleared while unpossessed stays clear", EAction::ClearFinished, NoWrite, NoWrite, "", 13.0f, 29, false,
         "Thank you for finishing the Glacerix training!"},
    };

    // Plays the rows in order on one board, one frame per row. Each row builds on the totals of
    // the one before, so a row added in the middle shifts the score and errors expected after it.
    TEST_F(FBoardTest, ScoreCountsEverySeenChange)
    {
        APlayerController* Controller = World->SpawnActor<APlayerController>();
        ATP_VirtualRealityPawn_Motion* Pawn = World->SpawnActor<ATP_VirtualRealityPawn_Motion>();
        // A pawn of the plain base class, used to show that a possessed pawn counts only if it is
        // of our class.
        APawn* Other = World->SpawnActor<APawn>();
        ASSERT_NE(Controller, nullptr);
        ASSERT_NE(Pawn, nullptr);
        ASSERT_NE(Other, nullptr);
        Controller->Possess(Pawn);
        // Fixes the starting values from which the totals in the table are reckoned, before any
        // frame has run.
        EXPECT_FLOAT_EQ(Pawn->Score, -5.0f);
        EXPECT_EQ(Pawn->Errors, 35);

        for (const FScoreFrame& F : ScoreFrames)
        {
            SCOPED_TRACE(F.What);
            switch (F.Action)
            {
            // Neither case does anything here; Set differs from None only in that its row carries
            // values to write below.
            case EAction::None:
            case EAction::Set: break;
            case EAction::Unpossess: Controller->UnPossess(); break;
            case EAction::PossessOther: Controller->Possess(Other); break;
            case EAction::Possess: Controller->Possess(Pawn); break;
            case EAction::DestroyLevel: Level->Destroy(); break;
            // Level has to be replaced with the new actor, because later rows and SetStatus work
            // on the level that is current.
            case EAction::SpawnLevel: Level = SpawnLevel(); break;
            // Written straight to the pawn rather than through the controller, so it also works
            // while the pawn is unpossessed, as the last row needs.
            case EAction::ClearFinished: ASSERT_TRUE(SetPropertyValue(Pawn, "isFinished", false)); break;
            }
            // Both values are written before a frame runs, so the board sees just the second.
            // Writing 22 and then 24 gives the sounds of 24 and a single credit, from 1 to 4.
            for (int32 Value : {F.A, F.B})
            {
                if (Value != NoWrite) SetStatus(Value);
            }
            EXPECT_EQ(Frame().Sounds, F.Sounds);
            EXPECT_FLOAT_EQ(Pawn->Score, F.Score);
            EXPECT_EQ(Pawn->Errors, F.Errors);
            EXPECT_EQ(Pawn->isFinished, F.bFinished);
            // The first line is enough to tell the steps of this table apart, and it shows that
            // steps without a block, such as 23, leave the previous text in place.
            EXPECT_EQ(Lines()[0], F.Line1);
        }
    }
}

namespace
{
    // Content may write any value into the counts (the pawn's setters, a script's set): the
    // next change stops at the end of the range instead of overflowing past it.
    TEST_F(FBoardTest, TheCountsStopAtTheEndsOfTheirRange)
    {
        APlayerController* Controller = World->SpawnActor<APlayerController>();
        ATP_VirtualRealityPawn_Motion* Pawn = World->SpawnActor<ATP_VirtualRealityPawn_Motion>();
        ASSERT_NE(Controller, nullptr);
        ASSERT_NE(Pawn, nullptr);
        Controller->Possess(Pawn);
        // Lets the board handle the starting step before the extreme values go in, so the loop
        // below begins from a known state.
        Frame();
        // The errors count downwards, so the lowest integer is the end they can run into. One more
        // subtraction there would overflow a signed value.
        Pawn->SetErrors(std::numeric_limits<int32>::min());
        Pawn->SetScore(std::numeric_limits<float>::max());
        // Two different steps, each of them a change from the one before. The second shows that
        // the counts stay at the limit after it has been met once.
        for (int32 Step : {0, 34})
        {
            SetStatus(Step);
            Frame();
            EXPECT_EQ(Pawn->Errors, std::numeric_limits<int32>::min());
            // Compared exactly, since the value has to be the largest finite float itself and not
            // infinity or a neighbour.
            EXPECT_EQ(Pawn->Score, std::numeric_limits<float>::max());
        }
        // One above the lowest value the subtraction must still take place. This shows that the
        // limit holds back only the step that would pass the end, not the last one that fits.
        Pawn->SetErrors(std::numeric_limits<int32>::min() + 1);
        SetStatus(35);
        Frame();
        EXPECT_EQ(Pawn->Errors, std::numeric_limits<int32>::min());
    }
}
