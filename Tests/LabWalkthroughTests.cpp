// The walkthrough as `./pelmora run` plays it, watched as a trainee hears and reads it: every
// step the content moves on has shown its instruction first, and no voice cue is still speaking
// when the next one starts.
#include "Runner/Session.h"

#include "Assets/AssetRegistry.h"
#include "Assets/Sound.h"
#include "Audio/PlaybackLog.h"
#include "Core/Object.h"
#include "Training/GX_StepScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
struct FWalkthrough
{
    int Exit = -1;
    std::vector<nlohmann::json> Events;
    TArray<FPlaybackRecord> Playback;
};

FWalkthrough RunWalkthrough()
{
    FWalkthrough Run;
    GetPlaybackLog().Empty();
    std::FILE* Out = std::tmpfile();
    std::FILE* Err = std::fopen("/dev/null", "w");
    Runner::FRunOptions Options;
    Options.bJson = true;
    Runner::FSession Session(Options, Out, Err);
    Run.Exit = Session.Run();
    std::rewind(Out);
    std::string Line;
    for (int C = std::fgetc(Out); C != EOF; C = std::fgetc(Out))
    {
        if (C != '\n')
        {
            Line += char(C);
            continue;
        }
        Run.Events.push_back(nlohmann::json::parse(Line));
        Line.clear();
    }
    std::fclose(Out);
    std::fclose(Err);
    Run.Playback = GetPlaybackLog().GetRecords();
    return Run;
}

const FWalkthrough& Walkthrough()
{
    static const FWalkthrough Run = RunWalkthrough();
    return Run;
}

std::vector<std::string> InstructionOf(int Step)
{
    std::vector<std::string> Lines;
    if (const auto* Instruction = StepScript::Instruction(Step))
        for (std::string_view Line : *Instruction)
            Lines.emplace_back(Line);
    return Lines;
}
}

TEST(LabWalkthrough, EveryStepTheGearMovesOnHasShownItsInstructionFirst)
{
    const FWalkthrough& Run = Walkthrough();
    ASSERT_EQ(Run.Exit, Runner::SessionRanToEnd);
    // The board's lines as the trainee reads them, and the steps in the order they come.
    std::vector<std::string> Shown;
    std::map<int, bool> InstructionSeen;
    std::vector<std::pair<int, int>> Steps;
    for (const nlohmann::json& E : Run.Events)
    {
        const std::string Kind = E["event"];
        if (Kind == "step" && !E["from"].is_null())
        {
            const int From = E["from"], To = E["to"];
            Steps.push_back({From, To});
            // The gear's steps, the workstation's on the desk and back in the hood, which the
            // content's flags let go, and the thanks before the cleanup.
            if (From == 0 || From == 34 || From == 35 || From == 36 || From == 37 || From == 33)
            {
                EXPECT_TRUE(InstructionSeen[From]) << "step " << From << " left before the board showed its instruction";
            }
        }
        if ((Kind == "step" || Kind == "board") && E.contains("lines"))
        {
            Shown = E["lines"].get<std::vector<std::string>>();
            const int At = Kind == "step" ? int(E["to"]) : int(E["step"]);
            if (Shown == InstructionOf(At))
                InstructionSeen[At] = true;
        }
    }
    const std::vector<std::pair<int, int>> MainPath = {{40, 0}, {0, 34}, {34, 35}, {35, 36}, {36, 1}, {1, 2}, {2, 3}, {3, 4},
                                                       {4, 5},  {5, 6},  {6, 7},   {7, 8},   {8, 9},  {9, 10}, {10, 11},
                                                       {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 18},
                                                       {18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24},
                                                       {24, 25}, {25, 26}, {26, 27}, {27, 28}, {28, 29}, {29, 30}, {30, 31},
                                                       {31, 32}, {32, 37}, {37, 33}, {33, 38}};
    EXPECT_EQ(Steps, MainPath);
    EXPECT_EQ(InstructionOf(0)[1], "you need to put on the gloves.");
}

TEST(LabWalkthrough, NoVoiceCueOfOneStepPlaysOnUnderTheNext)
{
    const FWalkthrough& Run = Walkthrough();
    ASSERT_EQ(Run.Exit, Runner::SessionRanToEnd);
    const double Rate = 90.0;
    struct FCue
    {
        std::string Name;
        double Start, End; // frames
    };
    std::vector<FCue> Cues;
    std::map<const UActorComponent*, size_t> Playing;
    for (const FPlaybackRecord& R : Run.Playback)
    {
        // The board's voice cues; its chime and the goggles' chime are no speech.
        const bool bVoice = R.OwnerName == "Board" && R.ComponentName.StartsWith("AudioTest") && R.ComponentName != "AudioTestSuccess";
        if (!bVoice)
            continue;
        if (R.Event == EPlaybackEvent::SoundPlay)
        {
            const USoundBase* Sound = LoadObject<USoundBase>(nullptr, *R.AssetPath);
            ASSERT_NE(Sound, nullptr) << *R.AssetPath;
            Playing[R.Component] = Cues.size();
            Cues.push_back({R.ComponentName.ToStdString(), double(R.Frame), double(R.Frame) + Sound->GetDuration() * Rate});
        }
        else if (R.Event == EPlaybackEvent::SoundStop && Playing.count(R.Component))
        {
            FCue& Cue = Cues[Playing[R.Component]];
            Cue.End = std::min(Cue.End, double(R.Frame));
        }
    }
    // The welcome, the gloves, the coat, the goggles and the workstation; then the dewar, its
    // cap, the pour, the ethane introduction, the tip, the cup, the small knob, the fill, the
    // small knob again, the large knob and the Petri dish; then the tweezers, the grid, the
    // plunger, START, the pipette, the sample, the side port, the grid through it, the
    // workstation, CONTINUE (steps 21 and 23 have no cue of their own) and the tweezers off
    // the plunger; then the grid box, the temporary dewar, the grid-box tweezers, the storage
    // dewar, the tube, the grid box out and into the tube, the last step, the workstation back
    // (neither it nor the thanks stop the cue before them) and the thanks.
    ASSERT_EQ(Cues.size(), 37u);
    for (size_t I = 1; I < Cues.size(); ++I)
    {
        EXPECT_GE(Cues[I].Start, Cues[I - 1].End - 1e-3) << Cues[I].Name << " starts at frame " << Cues[I].Start << " while "
                                                          << Cues[I - 1].Name << " speaks until " << Cues[I - 1].End;
    }
}

TEST(LabWalkthrough, TheCleanupPutsEveryCopyAwayOneHighlightedAtATimeAndCompletesTheProcedure)
{
    const FWalkthrough& Run = Walkthrough();
    ASSERT_EQ(Run.Exit, Runner::SessionRanToEnd);
    const std::vector<std::string> Order = {"CleanGoggles",    "CleanPetridishCover", "CleanPetridish", "CleanTweezers",
                                            "CleanPipette",    "CleanSampleRack",     "CleanDewarCap",  "CleanDewar",
                                            "CleanGridBoxTweezers", "CleanFreezingDewar"};
    // What the level script says of the cleanup, in order: each copy highlighted, then put away.
    std::vector<std::string> Said;
    bool bAtCleanup = false;
    double CompleteAt = -1.0;
    for (const nlohmann::json& E : Run.Events)
    {
        const std::string Kind = E["event"];
        if (Kind == "step" && E["to"] == 38)
            bAtCleanup = true;
        if (Kind == "log" && E["category"] == "LogLabLevel")
        {
            const std::string Text = E["text"];
            if (Text.rfind("cleanup: ", 0) == 0)
            {
                EXPECT_TRUE(bAtCleanup || Text.find("(1 of 10)") != std::string::npos) << Text << " before step 38";
                Said.push_back(Text.substr(9));
            }
        }
        if (Kind == "complete")
        {
            EXPECT_LT(CompleteAt, 0.0) << "the procedure is complete once";
            EXPECT_EQ(Said.size(), 2 * Order.size()) << "complete before every copy is put away";
            CompleteAt = E["time"];
        }
        if (Kind == "summary")
        {
            EXPECT_EQ(E["step"], 38);
            EXPECT_EQ(E["isFinished"], true);
            EXPECT_EQ(E["complete"], true);
            EXPECT_NEAR(E["completeSeconds"].get<double>(), CompleteAt, 1e-3);
        }
    }
    std::vector<std::string> Expected;
    for (size_t I = 0; I < Order.size(); ++I)
    {
        const std::string Of = " (" + std::to_string(I + 1) + " of 10)";
        Expected.push_back(Order[I] + " is highlighted" + Of);
        Expected.push_back(Order[I] + " is put away" + Of);
    }
    EXPECT_EQ(Said, Expected);
    EXPECT_GT(CompleteAt, 0.0);
}
