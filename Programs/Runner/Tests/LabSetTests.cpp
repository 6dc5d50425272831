// A trainee script's set, tried on the whole lab: every object property of every actor and
// of each of its components, set to None and to every actor. Each set is either refused
// before the first frame with its line, or a short training plays on with it (the board's
// first steps, a teleport, the gloves, the goggles grabbed, brought to the face and dropped)
// to its end or to a failed check, without a crash.
#include "Runner/LevelLoader.h"
#include "Runner/ScriptBinding.h"
#include "Runner/Session.h"

#include "Assets/AssetRegistry.h"
#include "Assets/ContentPath.h"
#include "VirtualReality/TP_MotionController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

using namespace Runner;

namespace
{
struct FLabActor
{
    std::string Name;
    UClass* Class = nullptr;
};

// The lab's actors as scripts name them: the level's and the engine's own.
std::vector<FLabActor> LabActors(FLevelDesc& Desc, FResolvedLevel& Resolved)
{
    std::vector<FLevelError> Errors;
    EXPECT_TRUE(FLevelFileReader::ReadFile(ContentRoot::Get() + "/Maps/Lab.level.json", Desc, Errors) &&
                FLevelLoader::Check(Desc, Resolved, Errors))
        << (Errors.empty() ? std::string() : Errors[0].Text());
    std::vector<FLabActor> Out;
    for (const FResolvedActor& A : Resolved.Actors)
        Out.push_back({A.Desc->Name, A.Class});
    Out.push_back({"Level", Resolved.LevelScriptClass});
    Out.push_back({"Pawn", FAssetRegistry::LoadClass("/Game/VirtualRealityCPP/Blueprints/LabPawn.LabPawn_C", nullptr)});
    Out.push_back({"LeftHand", ATP_MotionController::StaticClass()});
    Out.push_back({"RightHand", ATP_MotionController::StaticClass()});
    return Out;
}

// "set TARGET.PROPERTY VALUE" for every object property of the actor's class and of its
// components' classes, with None and every actor's name as the value.
std::vector<std::string> SetLines(const std::vector<FLabActor>& Actors)
{
    std::vector<std::string> Lines;
    for (const FLabActor& A : Actors)
    {
        std::vector<std::pair<std::string, UClass*>> Targets{{A.Name, A.Class}};
        TArray<UObject*> Parts;
        GetObjectsWithOuter(A.Class->GetDefaultObject(), Parts, false);
        for (UObject* Part : Parts)
            Targets.push_back({A.Name + "." + Part->GetName().ToStdString(), Part->GetClass()});
        for (const auto& [Target, Class] : Targets)
        {
            std::set<std::string> Seen;
            for (const UClass* C = Class; C; C = C->GetSuperClass())
                for (const FProperty* P : C->GetOwnProperties())
                {
                    if (P->GetType()->Kind != EPropertyKind::Object || !Seen.insert(P->GetName().ToStdString()).second)
                        continue;
                    const std::string Head = "set " + Target + "." + P->GetName().ToStdString() + " ";
                    Lines.push_back(Head + "None");
                    if (NamesActors(P->GetType()))
                        for (const FLabActor& Value : Actors)
                            Lines.push_back(Head + Value.Name);
                }
        }
    }
    return Lines;
}

struct FRun
{
    int Exit = 0;
    std::string Err;
};

FRun RunScript(const std::string& Path)
{
    FRunOptions Options;
    Options.Script = Path;
    Options.bQuiet = true;
    char* Buffer = nullptr;
    size_t Size = 0;
    std::FILE* Err = open_memstream(&Buffer, &Size);
    std::FILE* Null = std::fopen("/dev/null", "w");
    FRun Run;
    {
        FSession Session(Options, Null, Err);
        Run.Exit = Session.Run();
    }
    std::fclose(Null);
    std::fclose(Err);
    Run.Err.assign(Buffer, Size);
    std::free(Buffer);
    return Run;
}

struct FScratchScript
{
    std::filesystem::path Dir = std::filesystem::temp_directory_path() / ("pelmora-labset-" + std::to_string(::getpid()));
    std::string Path = (Dir / "set.trainee").string();
    FScratchScript() { std::filesystem::create_directories(Dir); }
    ~FScratchScript() { std::filesystem::remove_all(Dir); }
    void Write(const std::string& Text) const { std::ofstream(Path) << Text; }
};
}

// The parts the game code relies on having made for itself are never replaced, and what
// content could not write is not written; the step and the flags content sets stay writable.
TEST(LabScriptSet, WhatTheGameCodeReliesOnIsRefusedWithItsLine)
{
    const FScratchScript Script;
    Script.Write("wait 1\n"
                 "set Board.TextComp1 None\n"
                 "set RightHand.GrabShpere None\n"
                 "set Pawn.LeftController None\n"
                 "set Gloves.BoxComp None\n"
                 "set RightHand.ArcSpline None\n"
                 "set Level.Status 0\n"
                 "set Gloves.Is_Weard_Gloves true\n"
                 "set Coat.Is_Weard_Coat true\n"
                 "set Goggles.Is_Weard true\n");
    const FRun Run = RunScript(Script.Path);
    EXPECT_EQ(Run.Exit, SessionBadInput);
    for (int Line = 2; Line <= 6; ++Line)
        EXPECT_NE(Run.Err.find(Script.Path + ":" + std::to_string(Line) + ": "), std::string::npos) << Line << "\n" << Run.Err;
    for (int Line = 7; Line <= 10; ++Line)
        EXPECT_EQ(Run.Err.find(Script.Path + ":" + std::to_string(Line) + ": "), std::string::npos) << Line << "\n" << Run.Err;
    EXPECT_NE(Run.Err.find("'Board.TextComp1' cannot be set: it holds 'TextLine1', a component 'Board' made for itself"), std::string::npos)
        << Run.Err;
}

// Sharded so that the sessions run side by side.
class FLabSetShard : public ::testing::TestWithParam<int>
{
};

TEST_P(FLabSetShard, EveryObjectPropertySetToNoneOrAnActorIsRefusedOrPlays)
{
    constexpr int Shards = 8;
    FLevelDesc Desc;
    FResolvedLevel Resolved;
    const std::vector<FLabActor> Actors = LabActors(Desc, Resolved);
    for (const FLabActor& A : Actors)
        ASSERT_NE(A.Class, nullptr) << A.Name;
    std::vector<std::string> Lines;
    {
        const std::vector<std::string> All = SetLines(Actors);
        ASSERT_GT(All.size(), 500u);
        for (size_t I = size_t(GetParam()); I < All.size(); I += Shards)
            Lines.push_back(All[I]);
    }
    const FScratchScript Script;

    // Which sets are refused: a script of a batch of them is refused line by line.
    std::vector<std::string> Accepted;
    const size_t Batch = 40;
    for (size_t First = 0; First < Lines.size(); First += Batch)
    {
        const size_t Last = std::min(Lines.size(), First + Batch);
        std::string Text = "wait 1\n";
        for (size_t I = First; I < Last; ++I)
            Text += Lines[I] + "\n";
        Script.Write(Text);
        const FRun Run = RunScript(Script.Path);
        size_t Refused = 0;
        for (size_t I = First; I < Last; ++I)
        {
            if (Run.Err.find(Script.Path + ":" + std::to_string(I - First + 2) + ": ") == std::string::npos)
                Accepted.push_back(Lines[I]);
            else
                ++Refused;
        }
        EXPECT_EQ(Run.Exit, Refused ? SessionBadInput : SessionRanToEnd) << Run.Err;
    }

    // Every set that is taken plays without a crash.
    for (const std::string& Line : Accepted)
    {
        SCOPED_TRACE(Line);
        std::fprintf(stderr, "playing after: %s\n", Line.c_str());
        Script.Write("hmd SteamVR\nplayarea 300 250\n" + Line +
                     "\nwait 3\nteleport right -150 -80 facing -90\nreach left Gloves.BoxComp\nreach right Goggles\n"
                     "press GrabRight\nwait 2\nbring right Goggles to Pawn.HeadCollider\nrelease GrabRight\nwait 20\n");
        const FRun Run = RunScript(Script.Path);
        EXPECT_TRUE(Run.Exit == SessionRanToEnd || Run.Exit == SessionCheckFailed) << Run.Exit << "\n" << Run.Err;
    }
    std::printf("%zu sets refused, %zu played\n", Lines.size() - Accepted.size(), Accepted.size());
}

INSTANTIATE_TEST_SUITE_P(LabScriptSet, FLabSetShard, ::testing::Range(0, 8));
