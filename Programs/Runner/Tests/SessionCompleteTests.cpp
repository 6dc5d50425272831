// A level's script that says when the procedure is complete: the session prints that frame,
// and the summary says after how much training, that it is not complete, or nothing at all
// when the level's script cannot say.
#include "Runner/Session.h"

#include "Training/GX_LevelScriptActor.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

// A level script as content makes one, with the flag content raises once the trainee is done.
class ACompleteTestLevel_C : public AGX_LevelScriptActor
{
    GENERATED_BODY(ACompleteTestLevel_C, AGX_LevelScriptActor)
public:
    UPROPERTY(BlueprintReadWrite)
    bool ProcedureComplete = false;
};
IMPLEMENT_CLASS(ACompleteTestLevel_C, "/Game/Tests/CompleteTestLevel")
void ACompleteTestLevel_C::RegisterReflection(TClassBuilder<ACompleteTestLevel_C>& C)
{
    REFLECT_PROPERTY(C, ProcedureComplete, CPF_BlueprintReadWrite, EAccess::Public);
}

namespace
{
struct FCompleteCase
{
    const char* Name;
    const char* LevelScript;
    const char* Script;
    std::optional<long long> CompleteFrame; // the frame printed as complete; none: no such line
    const char* SummaryText;                // what the summary's first line says of it
};

void PrintTo(const FCompleteCase& C, std::ostream* Out) { *Out << C.Name; }

const FCompleteCase CompleteCases[] = {
    {"CompleteAfterTenFrames", "CompleteTestLevel_C", "wait 10\nset Level.ProcedureComplete true\nwait 5\n", 11,
     ", procedure complete after 0.12 s of training"},
    // Said once, at the first frame; said again and then taken back changes nothing.
    {"SaidOnceAndKept", "CompleteTestLevel_C",
     "wait 3\nset Level.ProcedureComplete true\nwait 4\nset Level.ProcedureComplete false\nwait 2\nset Level.ProcedureComplete true\nwait 1\n", 4,
     ", procedure complete after 0.04 s of training"},
    {"NeverSaid", "CompleteTestLevel_C", "wait 10\n", std::nullopt, ", procedure not complete"},
    {"ALevelScriptThatCannotSay", "GX_LevelScriptActor", "wait 10\n", std::nullopt, nullptr},
};

class FSessionCompleteTest : public ::testing::TestWithParam<FCompleteCase>
{
protected:
    void SetUp() override
    {
        Dir = std::filesystem::temp_directory_path() / ("pelmora-complete-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    // The session's events, in text when bJson is false (one string each).
    std::vector<std::string> Run(const FCompleteCase& C, bool bJson)
    {
        std::ofstream(Dir / "complete.level.json") << "{ \"levelScript\": \"" << C.LevelScript
                                                   << "\", \"actors\": [ { \"name\": \"Start\", \"class\": \"PlayerStart\" } ] }\n";
        std::ofstream(Dir / "complete.trainee") << C.Script;
        Runner::FRunOptions Options;
        Options.Level = (Dir / "complete.level.json").string();
        Options.Script = (Dir / "complete.trainee").string();
        Options.bJson = bJson;
        std::FILE* Out = std::tmpfile();
        std::FILE* Err = std::fopen("/dev/null", "w");
        Runner::FSession Session(Options, Out, Err);
        EXPECT_EQ(Session.Run(), Runner::SessionRanToEnd);
        Summary = Session.GetSummary();
        std::rewind(Out);
        std::vector<std::string> Lines(1);
        for (int Ch = std::fgetc(Out); Ch != EOF; Ch = std::fgetc(Out))
        {
            if (Ch == '\n')
                Lines.emplace_back();
            else
                Lines.back() += char(Ch);
        }
        std::fclose(Out);
        std::fclose(Err);
        return Lines;
    }

    std::filesystem::path Dir;
    Runner::FSessionSummary Summary;
};

TEST_P(FSessionCompleteTest, TheSessionSaysWhenTheProcedureIsComplete)
{
    const FCompleteCase& C = GetParam();
    const double Rate = 90.0;

    std::vector<long long> CompleteFrames;
    nlohmann::json Last;
    for (const std::string& Line : Run(C, true))
    {
        if (Line.empty())
            continue;
        const nlohmann::json E = nlohmann::json::parse(Line);
        if (E["event"] == "complete")
            CompleteFrames.push_back(E["frame"].get<long long>());
        if (E["event"] == "summary")
            Last = E;
    }
    ASSERT_FALSE(Last.is_null());
    if (C.CompleteFrame)
    {
        EXPECT_EQ(CompleteFrames, std::vector<long long>{*C.CompleteFrame});
        EXPECT_EQ(Last["complete"], true);
        EXPECT_NEAR(Last["completeSeconds"].get<double>(), double(*C.CompleteFrame) / Rate, 1e-6);
        ASSERT_TRUE(Summary.CompleteSeconds);
        EXPECT_NEAR(*Summary.CompleteSeconds, double(*C.CompleteFrame) / Rate, 1e-6);
    }
    else
    {
        EXPECT_TRUE(CompleteFrames.empty());
        EXPECT_TRUE(Last["completeSeconds"].is_null());
        EXPECT_EQ(Last["complete"].is_null(), C.SummaryText == nullptr);
        EXPECT_FALSE(Summary.CompleteSeconds);
    }

    // The text form says it on the summary's first line, and prints the frame it happened.
    std::string SummaryLine, CompleteLine;
    for (const std::string& Line : Run(C, false))
    {
        if (Line.find("summary: ") != std::string::npos)
            SummaryLine = Line;
        if (Line.find("procedure complete") != std::string::npos && Line.find("summary") == std::string::npos)
            CompleteLine = Line;
    }
    if (C.SummaryText)
        EXPECT_NE(SummaryLine.find(C.SummaryText), std::string::npos) << SummaryLine;
    else
        EXPECT_EQ(SummaryLine.find("procedure"), std::string::npos) << SummaryLine;
    EXPECT_EQ(CompleteLine.empty(), !C.CompleteFrame) << CompleteLine;
}

INSTANTIATE_TEST_SUITE_P(SessionComplete, FSessionCompleteTest, ::testing::ValuesIn(CompleteCases),
                         [](const ::testing::TestParamInfo<FCompleteCase>& I) { return std::string(I.param.Name); });
}
