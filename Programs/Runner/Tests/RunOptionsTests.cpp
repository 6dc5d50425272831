#include "Runner/FrameStats.h"
#include "Runner/RunOptions.h"
#include "Runner/SessionLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
        // A headset that does not exist would run another session.
        {{"--hmd", "Foo"}, "option --hmd needs a headset: SteamVR, OculusHMD or none, got 'Foo'"},
        {{"--hmd", "oculushmd"}, "got 'oculushmd'"},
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

// However many frames a session runs, its frame costs take a bounded histogram, and the
// percentiles stay within a bucket (1/128) of the exact ones.
TEST(FrameStats, ManyFramesKeepABoundedHistogram)
{
    FFrameStats S;
    std::vector<double> Exact;
    uint64_t Seed = 12345;
    for (int I = 0; I < 2000000; ++I)
    {
        Seed = Seed * 6364136223846793005ull + 1442695040888963407ull;
        const double Cost = 20.0 + double(Seed >> 40) / double(1 << 24) * 3000.0;
        S.Add(Cost);
        if (I % 100 == 0)
            Exact.push_back(Cost);
    }
    EXPECT_EQ(S.Num(), 2000000u);
    EXPECT_LE(S.NumBuckets(), 8u * 128u);
    std::sort(Exact.begin(), Exact.end());
    for (const double P : {50.0, 99.0})
    {
        const double Want = Exact[size_t(std::ceil(P / 100.0 * double(Exact.size()))) - 1];
        EXPECT_NEAR(S.Percentile(P), Want, Want / 64.0) << P;
    }
    FFrameStats Both;
    Both.Merge(S);
    Both.Merge(S);
    EXPECT_EQ(Both.Num(), 4000000u);
    EXPECT_DOUBLE_EQ(Both.Mean(), S.Mean());
    EXPECT_DOUBLE_EQ(Both.Percentile(99), S.Percentile(99));
}

// Texts come from scripts, levels and paths in any encoding: the log replaces what is no
// UTF-8 instead of aborting on it.
TEST(SessionLog, EveryLineIsValidUtf8)
{
    char* Buffer = nullptr;
    size_t Size = 0;
    std::FILE* Out = open_memstream(&Buffer, &Size);
    {
        FSessionLog Json(Out, true, false);
        Json.Emit("fail", 3, 0.03, {{"file", "caf\xE9.trainee"}, {"line", 2}, {"message", "expected step 2, saw 1 # \xFF\xC3"},
                                    {"lines", FSessionLog::FEvent::array({"ok \xC3\xA9", "\xED\xA0\x80"})}});
        FSessionLog Text(Out, false, false);
        Text.Emit("fail", 3, 0.03, {{"file", "caf\xE9.trainee"}, {"line", 2}, {"message", "\xF4\x90\x80\x80"}});
    }
    std::fclose(Out);
    const std::string Written(Buffer, Size);
    std::free(Buffer);
    EXPECT_EQ(Written, "{\"event\":\"fail\",\"frame\":3,\"time\":0.03,\"file\":\"caf\xEF\xBF\xBD.trainee\",\"line\":2,"
                       "\"message\":\"expected step 2, saw 1 # \xEF\xBF\xBD\xEF\xBF\xBD\",\"lines\":[\"ok \xC3\xA9\","
                       "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"]}\n"
                       "      3     0.03s  FAILED caf\xEF\xBF\xBD.trainee:2: \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\n");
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
