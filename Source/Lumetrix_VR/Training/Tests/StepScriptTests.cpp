/*
 * Checks the training step script against one table, first by calling StepScript::Run directly and
 * then by running a board in a world with a possessed pawn. StepCases holds the expected sounds,
 * counter and lines per status, and both halves read it. The direct tests carry the tick counter
 * and the played flag from frame to frame themselves, and start them afresh to imitate a step
 * change. The board tests spend one frame on the starting step 40 first, so that the next status
 * written is a change of its own. Routes over neighbouring steps then show which cues are cut and
 * which keep sounding.
 */
#include "BoardTestTypes.h"

#include "Audio/AudioComponent.h"
#include "Training/GX_StepScript.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"
#include "World/PlayerController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{
using Lines = std::array<std::string_view, 3>;

// Turns a cue number into the name the tables use, so 39 becomes "SSound39". The chime is picked
// out first because the tables write it as a plain word; formatted like the others it would match
// no expected string.
std::string CueName(int Cue)
{
    return Cue == StepScript::Chime ? "chime" : "SSound" + std::to_string(Cue);
}

// The frame's sounds in the notation of the step table: "stop SSound39; chime; play SSound3".
std::string Describe(const StepScript::FFrame& F)
{
    std::string S;
    for (int i = 0; i < F.NumSounds; ++i)
    {
        const StepScript::FOp& Op = F.Sounds[i];
        // The separator goes in front of each action but the first. A frame without sounds
        // therefore gives an empty string, which is what the tables hold for a silent frame.
        if (!S.empty())
            S += "; ";
        // Order matters in the notation, since actions are written in the order the frame lists
        // them. Stop 39, play the chime, play 3 comes out as "stop SSound39; chime; play SSound3";
        // the chime's start drops the word "play".
        if (Op.Op == StepScript::EOp::Stop)
            S += "stop " + CueName(Op.Arg);
        else if (Op.Arg == StepScript::Chime)
            S += "chime";
        else
            S += "play " + CueName(Op.Arg);
    }
    return S;
}

// One expected row per status, shared by the direct test and by the board tests further down.
// Sounds lists what the script itself asks for; the extra chime a board adds on a change is put in
// front by WithChangeChime and must not be written into the rows.
struct FStepCase
{
    int Status;
    const char* Sounds;                  // first-frame sound actions
    int CounterAfter;                    // TickCounter after the first frame, entered from 0
    std::optional<Lines> Shown;          // nullopt: the board keeps its lines
};

// Every step value and a few outside, entered with TickCounter 0 right after a change.
const FStepCase StepCases[] = {
        {-1, "", 0, std::nullopt},
        {0, "play SSound1", 1, Lines{"Welcome to our Pelmora Training Module!", "In this section you will learn about the operation of the glacerix.", "Let's begin!"}},
        {1, "stop SSound39; chime; play SSound3", 0, Lines{"Now pick up the dewar.", "", ""}},
        {2, "stop SSound3; play SSound4", 0, Lines{"Uncap the liquid nitrogen dewar", "", ""}},
        {3, "stop SSound4; play SSound5", 1001, Lines{"Then, pour liquid nitrogen into workstation.", "After adding nitrogen, recap the dewar.", ""}},
        {4, "stop SSound5; play SSound6", 1, Lines{"Now the workstation is cooled down.", "It's time to add ethane to the workstation.", "The green ethane tank is on the left."}},
        {5, "stop SSound6; chime; play SSound8", 0, Lines{"Now pick up the ethane dispensing tip", "on the left side of the tank.", ""}},
        {6, "stop SSound8; chime; play SSound9", 0, Lines{"Place the ethane dispensing tip into the center cup of workstation.", "", ""}},
        {7, "stop SSound9; chime; play SSound10", 0, Lines{"Now, turn the small knob located on", "the backside of the tank to start dispensing.", "Ethane is flammable - be careful!"}},
        {8, "stop SSound10; chime; play SSound11", 0, Lines{"Keep filling until the ethane cup is", "100% full!", "Then, put the ethane dispensing tip back."}},
        {9, "stop SSound11; chime; play SSound12", 0, Lines{"Turn the small knob on the", "ethane tank to stop dispensing.", ""}},
        {10, "stop SSound12; chime; play SSound13", 0, Lines{"Now turn off the ethan tank completely ", "by turning the big knob clockwise.", ""}},
        {11, "stop SSound13; chime; play SSound14", 0, Lines{"Now, locate the petridish on the desk", " and remove the cover.", ""}},
        {12, "stop SSound14; chime; play SSound15", 0, Lines{"You can see the grid in the petri dish!", "Grab the tweezers", "on the desk."}},
        {13, "stop SSound15; chime; play SSound16", 0, Lines{"Pick up the grid with the", "tweezers, and", "don't forget to cover the petri dish!"}},
        {14, "stop SSound16; chime; play SSound17", 0, Lines{"Attach the tweezers to the plunger", "", ""}},
        {15, "stop SSound17; chime; play SSound18", 0, Lines{"Use the stylus to press the button that says ", " 'START PROCEDURE' on the Glacerix screen once", "to raise the plunger."}},
        {16, "stop SSound18; chime; play SSound19", 0, Lines{"Now, pick up your pipette!", "", ""}},
        {17, "stop SSound19; chime; play SSound20", 0, Lines{"Use the pipette to pick up your", "sample from the ", "yellow tube rack on the left."}},
        {18, "stop SSound20; chime; play SSound21", 0, Lines{"Open the side port on the", "right side of the Glacerix", ""}},
        {19, "stop SSound21; chime; play SSound22", 0, Lines{"Use the pipette to touch the grid", "at the bottom of tweezers", "through the side port."}},
        {20, "stop SSound22; chime; play SSound23", 0, Lines{"Grab the workstation", "", ""}},
        {21, "stop SSound23; chime", 0, Lines{"and put it on the workstation platform.", "", ""}},
        {22, "chime; play SSound24", 0, Lines{"Use the stylus to press 'CONTINUE' once", "on the Glacerix screen", "to start blotting and plunging!"}},
        {23, "", 0, std::nullopt},
        {24, "stop SSound24; chime; play SSound26", 0, Lines{"OK, now we are going to transfer your grid to a grid box for storage.", "Grab the tweezers and slowly detach it from the plunger.", "Make sure the grid is always submerged or close to the liquid nitrogen."}},
        {25, "stop SSound26; chime; play SSound27", 0, Lines{"Carefully insert the grid into the blue grid box", "that's already in the workstation.", ""}},
        {26, "stop SSound27; chime; play SSound28", 0, Lines{"Okay,", "fill the temporary storage dewar with", "with liquid nitrogen to cool it down."}},
        {27, "stop SSound28; chime; play SSound29", 0, Lines{"Pick up the large grid box tweezers", "and put them in the temporary storage dewar for cooldown.", ""}},
        {28, "stop SSound29; chime; play SSound30", 0, Lines{"Great! Now let's use the large liquid nitrogen storage dewar on the floor to your right.", "Uncap it and take out the plastic tube.", "The tube is used for storing grid boxes!"}},
        {29, "stop SSound30; chime; play SSound31", 0, Lines{"Quickly transfer the plastic tube into", "the temporary storage dewar.", ""}},
        {30, "stop SSound31; chime; play SSound32", 0, Lines{"Pick up your grid box from the workstation", "using the large, cooled down tweezers.", ""}},
        {31, "stop SSound32; chime; play SSound33", 0, Lines{"and quickly put it into the plastic tube ", "that's in the temporary storage dewar", ""}},
        {32, "stop SSound33; chime; play SSound35", 0, Lines{"We have reached the last step!", "Put the plastic tube back into the large storage dewar", "and recap it!"}},
        {33, "stop SSound35; chime; play SSound36", 0, Lines{"Thank you for finishing the Glacerix training!", "", "Keep practicing!"}},
        {34, "chime; play SSound38", 0, Lines{"Then we need to wear the safty coat.", "It's located on your back side", "Touch the coat to equip it."}},
        {35, "chime; play SSound37", 0, Lines{"Now put on the goggles.", "They will also prevent you from some dangerous conditions", "Again, safety first!"}},
        {36, "chime; play SSound39", 0, Lines{"Pick up the workstation", "which is in the hood", "and put it on your desk!"}},
        {37, "chime; play SSound40", 0, Lines{"Ok.", "Put the workstation back into the hood", ""}},
        {38, "chime", 0, Lines{"Now let's clean the lab", "Put the highlighted device back into the wheeled cart", ""}},
        {39, "", 0, std::nullopt},
        {40, "", 0, std::nullopt},
        {41, "", 0, std::nullopt},
};

// Runs two frames per row. The first must start the sounds and set the flag, the second must be
// silent because the flag and counter are carried over from the first.
TEST(StepScriptTable, EveryStepFirstAndLaterFrames)
{
    for (const FStepCase& C : StepCases)
    {
        SCOPED_TRACE("Status " + std::to_string(C.Status));
        // Both values start afresh for each row, so the rows do not depend on their order. Without
        // that, the 1001 left by step 3 would reach step 4, whose row expects a counter of 1 after
        // one frame entered from 0.
        std::int32_t Counter = 0;
        bool Played = false;

        const StepScript::FFrame First = StepScript::Run(C.Status, Counter, Played);
        EXPECT_EQ(Describe(First), C.Sounds);
        EXPECT_EQ(Counter, C.CounterAfter);
        EXPECT_EQ(First.bSetsFinished, C.Status == 33);
        // Whether lines are written is asserted before they are compared, because a row with
        // nullopt has nothing to compare with. A mismatch here ends the whole test, so the rows
        // after it are not run.
        ASSERT_EQ(First.bWritesLines, C.Shown.has_value());
        if (C.Shown)
        {
            EXPECT_EQ(First.Lines, *C.Shown);
        }
        // A step without sound actions (or without a block) leaves the flag alone.
        EXPECT_EQ(Played, First.NumSounds > 0);

        // Later frames of the same step rewrite the lines but start nothing.
        const StepScript::FFrame Second = StepScript::Run(C.Status, Counter, Played);
        // The flag now holds what the first call left. For step 0 the counter is 1 by this time,
        // still far inside the introduction, so the same welcome lines are expected again.
        EXPECT_EQ(Describe(Second), "");
        EXPECT_EQ(Second.bSetsFinished, C.Status == 33);
        EXPECT_EQ(Second.bWritesLines, First.bWritesLines);
        EXPECT_EQ(Second.Lines, First.Lines);
    }
}

// A step's instruction is what the board settles on, after any introduction: what content
// waits for before it moves a step on.
TEST(StepScriptTable, EachStepsInstructionIsWhatTheBoardEndsUpShowing)
{
    for (const FStepCase& C : StepCases)
    {
        SCOPED_TRACE("Status " + std::to_string(C.Status));
        std::int32_t Counter = 0;
        bool Played = false;
        std::optional<Lines> Last;
        // The count has to outlast the longest introduction. Step 4 entered from 0 shows 2000
        // introduction frames and one pause, so its follow-up starts on the 2002nd frame and 2100
        // frames leave 99 of it.
        for (int Frame = 0; Frame < 2100; ++Frame)
        {
            const StepScript::FFrame F = StepScript::Run(C.Status, Counter, Played);
            // Frames that write nothing are passed over, so Last keeps the latest lines written.
            // It stays empty for a status without a block, and Instruction must return null for
            // exactly those.
            if (F.bWritesLines)
                Last = F.Lines;
        }
        const Lines* Instruction = StepScript::Instruction(C.Status);
        ASSERT_EQ(Instruction != nullptr, Last.has_value());
        if (Instruction)
        {
            EXPECT_EQ(*Instruction, *Last);
        }
    }
    // Pins the choice for a timed step: the instruction is the follow-up about the gloves, not the
    // welcome that the first frame shows.
    EXPECT_EQ((*StepScript::Instruction(0))[1], "you need to put on the gloves.");
}

TEST(StepScriptTable, CuesPlayedOverTheWholeScript)
{
    // Run every step long enough to pass the timed sub-steps, re-arming the
    // sounds as a step change would.
    std::set<int> Played;
    // The range runs one past the table's meaningful steps on both sides, so values without a
    // block are covered too and must add no cue.
    for (int Status = -1; Status <= 41; ++Status)
    {
        // Starting each status from 0 makes the timed steps pass through both halves. SSound2
        // depends on it: it belongs to the follow-up of step 0, which comes after 1000
        // introduction frames and a pause.
        std::int32_t Counter = 0;
        bool SoundPlayed = false;
        for (int Frame = 0; Frame < 2100; ++Frame)
        {
            const StepScript::FFrame F = StepScript::Run(Status, Counter, SoundPlayed);
            for (int i = 0; i < F.NumSounds; ++i)
                if (F.Sounds[i].Op == StepScript::EOp::Play)
                    Played.insert(F.Sounds[i].Arg);
        }
    }
    // No step starts cues 7, 25 and 34, although their numbers lie inside the range. The sets are
    // compared whole, so a step that begins to use one of them, or a cue that drops out of the
    // script, fails the test.
    std::set<int> Expected{StepScript::Chime};
    for (int Cue = 1; Cue <= StepScript::NumCues; ++Cue)
        if (Cue != 7 && Cue != 25 && Cue != 34)
            Expected.insert(Cue);
    EXPECT_EQ(Played, Expected);
}

// Frame-timed sub-steps of steps 0 and 4, entered with a given TickCounter.
struct FTimedCase
{
    // Also used as the test name's suffix, so it must be unique in the table and keep to letters,
    // digits and underscores.
    const char* Name;
    int Status;
    std::int32_t EnteredWith;
    int IntroFrames;                     // frames showing the introduction
    int PauseFrames;                     // frames that change nothing
    const char* IntroSounds;             // on the first intro frame
    const char* FollowSounds;            // on the first follow-up frame
    std::int32_t FinalCounter;
    // Step 0 ends with true because its follow-up starts SSound2. Step 4 ends with false even
    // after its introduction has played SSound6: the flag is released on the way to the follow-up,
    // which has no sounds to set it again.
    bool FinalSoundPlayed;
};

// Below the limit the introduction shows, at the limit one frame writes nothing and moves the
// counter past it, and above it the follow-up shows and the counter rests. The limit is 1000 for
// step 0 and 2000 for step 4. Entering step 4 with 1001 gives introduction frames for 1001 to
// 1999, which makes 999, then a pause at 2000 and a final 2001.
const FTimedCase TimedCases[] = {
    {"WelcomeFromZero", 0, 0, 1000, 1, "play SSound1", "play SSound2", 1001, true},
    {"WelcomeAtLimit", 0, 1000, 0, 1, "", "play SSound2", 1001, true},
    {"GlovesAtOnceAfterStep3", 0, 1001, 0, 0, "", "play SSound2", 1001, true},
    {"EthaneAfterWelcome", 4, 1001, 999, 1, "stop SSound5; play SSound6", "", 2001, false},
    {"EthaneFromZero", 4, 0, 2000, 1, "stop SSound5; play SSound6", "", 2001, false},
    {"KnobsAtOnce", 4, 2001, 0, 0, "", "", 2001, false},
    {"KnobsAtOnceAboveLimit", 4, 2500, 0, 0, "", "", 2500, false},
};

class StepScriptTimed : public testing::TestWithParam<FTimedCase> {};

// Sorts each frame into introduction, pause or follow-up by what it writes, then compares the
// three counts. The assertions inside the loop also fix the order, which the totals alone would
// not show.
TEST_P(StepScriptTimed, FrameCounts)
{
    const FTimedCase& C = GetParam();
    // The texts to sort by come from the script's own timed step, so this test checks timing and
    // sounds; the wording of the introductions is covered by StepCases.
    const StepScript::FTimedStep* T = StepScript::FindTimedStep(C.Status);
    ASSERT_NE(T, nullptr);

    std::int32_t Counter = C.EnteredWith;
    bool Played = false; // just reset by the step change
    int Intro = 0, Pause = 0, Follow = 0;
    std::string IntroSounds, FollowSounds;
    // The 50 extra frames must all fall into the follow-up. If an introduction ran one frame too
    // long, both its own count and the follow-up's count would be off.
    const int Frames = C.IntroFrames + C.PauseFrames + 50;
    for (int Frame = 0; Frame < Frames; ++Frame)
    {
        const StepScript::FFrame F = StepScript::Run(C.Status, Counter, Played);
        // Tested before the lines are looked at, since the lines of a frame that writes none say
        // nothing about which half the step is in.
        if (!F.bWritesLines)
        {
            ASSERT_EQ(Follow, 0) << "pause after the follow-up began, frame " << Frame;
            EXPECT_EQ(F.NumSounds, 0);
            ++Pause;
        }
        else if (F.Lines == T->Intro.Lines)
        {
            ASSERT_EQ(Pause + Follow, 0) << "introduction after it ended, frame " << Frame;
            if (F.NumSounds > 0)
            {
                // Intro is raised only after this check, so it is still 0 on the first
                // introduction frame and the sounds are accepted there and nowhere later.
                EXPECT_EQ(Intro, 0) << "intro sounds after its first frame";
                IntroSounds = Describe(F);
            }
            ++Intro;
        }
        else
        {
            ASSERT_EQ(F.Lines, T->FollowUp.Lines);
            if (F.NumSounds > 0)
            {
                EXPECT_EQ(Follow, 0) << "follow-up sounds after its first frame";
                FollowSounds = Describe(F);
            }
            ++Follow;
        }
    }
    EXPECT_EQ(Intro, C.IntroFrames);
    EXPECT_EQ(Pause, C.PauseFrames);
    EXPECT_EQ(Follow, 50);
    EXPECT_EQ(IntroSounds, C.IntroSounds);
    EXPECT_EQ(FollowSounds, C.FollowSounds);
    EXPECT_EQ(Counter, C.FinalCounter);
    EXPECT_EQ(Played, C.FinalSoundPlayed);
}

INSTANTIATE_TEST_SUITE_P(Steps0And4, StepScriptTimed, testing::ValuesIn(TimedCases),
    [](const testing::TestParamInfo<FTimedCase>& I) { return std::string(I.param.Name); });

TEST(StepScriptCounter, Step3ArmsTheEthaneIntroduction)
{
    // Step 3's first frame sets the counter that step 4's introduction counts from.
    std::int32_t Counter = 0;
    bool Played = false;
    StepScript::Run(3, Counter, Played);
    EXPECT_EQ(Counter, 1001);
    // The flag is true after the first call, which played step 3's cue, so this call counts as a
    // later frame of the same step.
    StepScript::Run(3, Counter, Played); // later frames leave it
    EXPECT_EQ(Counter, 1001);
}

// --- The same table through a board in a playing level --------------------------------

FBoardLines ToBoard(const Lines& L)
{
    // Copies the views into owning strings, the form in which the board's lines are read back and
    // compared.
    return {std::string(L[0]), std::string(L[1]), std::string(L[2])};
}

const FStepCase& CaseOf(int Status)
{
    const auto* Found = std::find_if(std::begin(StepCases), std::end(StepCases),
                                     [Status](const FStepCase& C) { return C.Status == Status; });
    EXPECT_NE(Found, std::end(StepCases)) << Status;
    return *Found;
}

// What the board shows after Status: its block's lines, or the placeholders when it has none.
FBoardLines ShownAfter(int Status)
{
    const FStepCase& C = CaseOf(Status);
    // The placeholders are right only if no earlier step has written lines since the level began.
    // A route that reaches 23 by way of 22 must therefore name 22 as the step whose lines show.
    return C.Shown ? ToBoard(*C.Shown) : BoardPlaceholders;
}

// The board's change handling rings the chime first on every step the board has not seen.
std::string WithChangeChime(const char* Sounds)
{
    // An empty row gives "chime" alone, without a trailing separator. Step 21 becomes "chime; stop
    // SSound23; chime": the first chime is the board's, the second the step's own.
    return *Sounds ? std::string("chime; ") + Sounds : std::string("chime");
}

// Adds to the board's world a controller and a pawn possessed by it, which the finished flag needs
// as its target.
class FBoardPlayTest : public FBoardTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, because the actors below are spawned into its World.
        FBoardTest::SetUp();
        APlayerController* Controller = World->SpawnActor<APlayerController>();
        Pawn = World->SpawnActor<ATP_VirtualRealityPawn_Motion>();
        ASSERT_NE(Controller, nullptr);
        ASSERT_NE(Pawn, nullptr);
        Controller->Possess(Pawn);
        // Uses up the change to the starting step. Without this frame a test's first status would
        // be the first one the board sees, and 40 would then count as new in the step table.
        Frame(); // the level starts at 40
    }

    ATP_VirtualRealityPawn_Motion* Pawn = nullptr;
};

// Lets GoogleTest print a failing row as its status rather than as raw bytes; it is found because
// it sits in the same namespace as the type.
void PrintTo(const FStepCase& C, std::ostream* Out) { *Out << "Status " << C.Status; }

class FBoardStepTable : public FBoardPlayTest, public testing::WithParamInterface<FStepCase> {};

// Every step entered from 40 by content, with TickCounter 0: the board's lines, the
// components it stops and plays, and the finished flag; a second frame starts nothing.
TEST_P(FBoardStepTable, EnteredFromTheStart)
{
    const FStepCase& C = GetParam();
    SetStatus(C.Status);
    const FFrameSeen First = Frame();
    // Status 40 is the exception because the board has already seen it in SetUp: writing the same
    // value again is no change and rings nothing. Status 41 has no block either but is new, so it
    // gives "chime".
    EXPECT_EQ(First.Sounds, C.Status == 40 ? std::string() : WithChangeChime(C.Sounds));
    EXPECT_EQ(First.bWroteLines, C.Shown.has_value());
    EXPECT_EQ(Lines(), ShownAfter(C.Status));
    EXPECT_EQ(Pawn->isFinished, C.Status == 33);

    const FFrameSeen Second = Frame();
    EXPECT_EQ(Second.Sounds, "");
    // The lines are written again on the second frame although the sounds are not. Content that
    // overwrote them during a step with a block would lose its text on the next frame.
    EXPECT_EQ(Second.bWroteLines, C.Shown.has_value());
    EXPECT_EQ(Lines(), ShownAfter(C.Status));
    EXPECT_EQ(Pawn->isFinished, C.Status == 33);
}

INSTANTIATE_TEST_SUITE_P(Steps, FBoardStepTable, testing::ValuesIn(StepCases),
    [](const testing::TestParamInfo<FStepCase>& I) {
        // Test names may not contain a minus sign, so status -1 is named "Minus1".
        return I.param.Status < 0 ? "Minus" + std::to_string(-I.param.Status) : std::to_string(I.param.Status);
    });

// Neighbouring steps as the procedure passes them: which cue a stop really hits.
constexpr int NoWrite = -1000;

// One board frame of a route with everything expected after it. LinesOf can differ from the status
// just written, because a step without a block leaves the earlier lines standing.
struct FRouteFrame
{
    int Set;             // content's write before the frame, or NoWrite
    const char* Sounds;  // what the board played in the frame
    int LinesOf;         // the step whose lines the board shows after it
    bool bWrites;
};

// A sequence of frames played on one board without a reset in between, followed by a check of
// which cues are still sounding. That final state is what a list of stop and play actions cannot
// show by itself.
struct FRouteCase
{
    const char* Name;
    std::vector<FRouteFrame> Route;
    std::vector<const char*> Playing;  // cues still sounding at the end
    std::vector<const char*> Silent;   // cues stopped by the route
};

const FRouteCase RouteCases[] = {
    // 21 only chimes (and stops 20's cue); 22 starts its cue stopping nothing; 23 has no
    // block, so 22's lines stay through the blot-and-plunge sequence and no cue starts.
    {"PlungeStepsKeepStep22Lines",
     {{20, "chime; stop SSound22; chime; play SSound23", 20, true},
      {21, "chime; stop SSound23; chime", 21, true},
      {22, "chime; chime; play SSound24", 22, true},
      {23, "chime", 22, false},
      {NoWrite, "", 22, false}},
     {"SSound24"}, {"SSound22", "SSound23"}},
    // Step 1 follows 36, whose cue it stops.
    {"DewarStopsTheWorkstationCue",
     {{36, "chime; chime; play SSound39", 36, true},
      {1, "chime; stop SSound39; chime; play SSound3", 1, true}},
     {"SSound3"}, {"SSound39"}},
    // Step 33 follows 37 but stops 32's cue: 37's cue plays on under 33's.
    {"FinishAfterWorkstationBack",
     {{37, "chime; chime; play SSound40", 37, true},
      {33, "chime; stop SSound35; chime; play SSound36", 33, true}},
     {"SSound40", "SSound36"}, {"SSound35"}},
};

void PrintTo(const FRouteCase& C, std::ostream* Out) { *Out << C.Name; }

class FBoardRouteTest : public FBoardPlayTest, public testing::WithParamInterface<FRouteCase> {};

// A stop names a fixed cue rather than whatever is sounding. The log may therefore hold a stop for
// a cue that was silent, as SSound22 is when step 20 is entered straight from 40, while another
// cue plays on.
TEST_P(FBoardRouteTest, StopsNameFixedCues)
{
    const FRouteCase& C = GetParam();
    for (const FRouteFrame& F : C.Route)
    {
        SCOPED_TRACE(F.Set);
        // With NoWrite the frame runs on the status already there, which tests a second frame of
        // the same step.
        if (F.Set != NoWrite)
            SetStatus(F.Set);
        const FFrameSeen Seen = Frame();
        EXPECT_EQ(Seen.Sounds, F.Sounds);
        EXPECT_EQ(Seen.bWroteLines, F.bWrites);
        EXPECT_EQ(Lines(), ShownAfter(F.LinesOf));
    }
    // Checked after the whole route. In the last case both SSound40 and SSound36 must be playing
    // at once.
    for (const char* Name : C.Playing)
    {
        UAudioComponent* Sound = Cue(Name);
        ASSERT_NE(Sound, nullptr);
        EXPECT_TRUE(Sound->IsPlaying()) << Name;
    }
    for (const char* Name : C.Silent)
    {
        UAudioComponent* Sound = Cue(Name);
        ASSERT_NE(Sound, nullptr);
        EXPECT_FALSE(Sound->IsPlaying()) << Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Board, FBoardRouteTest, testing::ValuesIn(RouteCases),
    [](const testing::TestParamInfo<FRouteCase>& I) { return std::string(I.param.Name); });
}

