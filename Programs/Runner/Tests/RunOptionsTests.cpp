#include "Runner/FrameStats.h"
#include "Runner/RunOptions.h"
#include "Runner/SessionLog.h"

#include <gtest/gtest.h>

using namespace Runner;

TEST(RunOptions, ReadsEveryOptionAndRejectsBadOnes)
{
    FRunOptions O;
    std::string Error;
    ASSERT_TRUE(ParseRunOptions({"--script", "a.trainee", "--level", "L.level.json", "--content", "C", "--hmd", "none",
                                 "--rate", "120", "--json", "--quiet"},
                                O, Error));
    EXPECT_EQ(O.Script, "a.trainee");
    EXPECT_EQ(O.Level, "L.level.json");
    EXPECT_EQ(O.Content, "C");
    EXPECT_EQ(O.Hmd, "none");
    EXPECT_TRUE(O.bHmdGiven);
    EXPECT_DOUBLE_EQ(O.Rate, 120);
    EXPECT_TRUE(O.bJson);
    EXPECT_TRUE(O.bQuiet);

    ASSERT_TRUE(ParseRunOptions({}, O, Error));
    EXPECT_TRUE(O.Script.empty());
    EXPECT_FALSE(O.bHmdGiven);
    EXPECT_DOUBLE_EQ(O.Rate, 90);

    struct FCase { std::vector<std::string> Args; const char* Message; };
    const FCase Bad[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--script"}, "option --script needs a value"},
        {{"--level", ""}, "option --level needs a value"},
        {{"--rate", "0"}, "from 1 to 1000 Hz, got '0'"},
        {{"--rate", "90hz"}, "got '90hz'"},
        {{"--rate", "inf"}, "got 'inf'"},
        {{"--rate", "5000"}, "got '5000'"},
    };
    for (const FCase& C : Bad)
    {
        Error.clear();
        EXPECT_FALSE(ParseRunOptions(C.Args, O, Error)) << C.Args[0];
        EXPECT_NE(Error.find(C.Message), std::string::npos) << Error;
    }
}

TEST(FrameStats, MeanAndNearestRankPercentile)
{
    FFrameStats S;
    EXPECT_EQ(S.Mean(), 0.0);
    EXPECT_EQ(S.Percentile(99), 0.0);
    for (int I = 100; I >= 1; --I)
        S.Add(I);
    EXPECT_DOUBLE_EQ(S.Mean(), 50.5);
    EXPECT_DOUBLE_EQ(S.Percentile(99), 99);
    EXPECT_DOUBLE_EQ(S.Percentile(100), 100);
    EXPECT_DOUBLE_EQ(S.Percentile(50), 50);
    S.Add(10000); // one slow frame in 101 lands above the 99th percentile
    EXPECT_DOUBLE_EQ(S.Percentile(99), 100);
}

TEST(SessionLog, JsonLinesAndQuietMode)
{
    char* Buffer = nullptr;
    size_t Size = 0;
    std::FILE* Out = open_memstream(&Buffer, &Size);
    {
        FSessionLog Json(Out, true, false);
        Json.Emit("grab", 12, 0.1333, {{"hand", "left"}, {"actor", "Gloves"}});
        FSessionLog Quiet(Out, false, true);
        Quiet.Emit("grab", 13, 0.14, {{"hand", "left"}, {"actor", "Gloves"}});
        Quiet.Emit("fail", 14, 0.15, {{"file", "a.trainee"}, {"line", 3}, {"message", "expected step 2, saw 1"}});
    }
    std::fclose(Out);
    const std::string Text(Buffer, Size);
    std::free(Buffer);
    EXPECT_EQ(Text, "{\"event\":\"grab\",\"frame\":12,\"time\":0.133,\"hand\":\"left\",\"actor\":\"Gloves\"}\n"
                    "     14     0.15s  FAILED a.trainee:3: expected step 2, saw 1\n");
}
