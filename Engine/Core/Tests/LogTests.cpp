/*
 * Tests logging, ensures and fatal checks by what an FLogCapture collects while it is in scope.
 * Macros write lines, the category's verbosity decides which get through, and the capture keeps
 * category, verbosity and text. Fatal cases run as death tests, in a child process, so the test
 * program itself goes on.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

// Warning is the limit at run time: Log and Verbose lines of this category are dropped, warnings
// pass.
DEFINE_LOG_CATEGORY_STATIC(LogQuietTest, Warning, All)

TEST(Log, CaptureSeesCategoryVerbosityAndText)
{
    FLogCapture Capture;
    UE_LOG(LogTemp, Log, TEXT("==Let's begin=="));
    UE_LOG(LogTemp, Warning, TEXT("step %d of %s"), 7, "Glacerix");
    ASSERT_EQ(Capture.GetLines().Num(), 2);
    EXPECT_EQ(Capture.GetLines()[0].Category, FName("LogTemp"));
    EXPECT_EQ(Capture.GetLines()[0].Verbosity, ELogVerbosity::Log);
    EXPECT_EQ(Capture.GetLines()[0].Format(), FString("LogTemp: ==Let's begin=="));
    // Format() names the verbosity here, but leaves it out for plain Log lines, as the check above
    // shows.
    EXPECT_EQ(Capture.GetLines()[1].Format(), FString("LogTemp: Warning: step 7 of Glacerix"));
    EXPECT_TRUE(Capture.Contains("step 7"));
}

TEST(Log, LinesAboveTheCategoryVerbosityAreDropped)
{
    FLogCapture Capture;
    UE_LOG(LogQuietTest, Log, TEXT("hidden"));
    UE_LOG(LogQuietTest, Verbose, TEXT("hidden too"));
    UE_LOG(LogQuietTest, Warning, TEXT("shown"));
    UE_LOG(LogTemp, Verbose, TEXT("LogTemp hides verbose lines"));
    ASSERT_EQ(Capture.GetLines().Num(), 1);
    EXPECT_EQ(Capture.GetLines()[0].Text, FString("shown"));
}

TEST(Log, CaptureStopsWhenItGoes)
{
    FLogCapture Outer;
    {
        FLogCapture Inner;
        UE_LOG(LogTemp, Display, TEXT("both"));
        EXPECT_EQ(Inner.GetLines().Num(), 1);
    }
    UE_LOG(LogTemp, Display, TEXT("outer only"));
    // Outer got the line written while Inner was alive as well as the later one, so captures do
    // not take lines from each other.
    EXPECT_EQ(Outer.GetLines().Num(), 2);
}

namespace
{
// Holds the one ensure that the test calls several times. Separate ensures in the test body would
// be separate sites, and each would log.
bool FailingEnsureSite(bool bCondition)
{
    return ensureMsgf(bCondition, TEXT("value was %d"), int32(bCondition));
}
}

TEST(Ensure, ReturnsTheConditionLogsOncePerSiteAndCountsEveryFailure)
{
    FDebug::ResetEnsureSites();
    FLogCapture Capture;
    const int32 Before = FDebug::GetEnsureFailureCount();
    EXPECT_TRUE(FailingEnsureSite(true));
    EXPECT_FALSE(FailingEnsureSite(false));
    EXPECT_FALSE(FailingEnsureSite(false));
    EXPECT_EQ(FDebug::GetEnsureFailureCount(), Before + 2);
    // Two failures are counted but one is logged, because both come from the same site.
    ASSERT_EQ(Capture.Count("Ensure condition failed: bCondition"), 1);
    EXPECT_TRUE(Capture.Contains("value was 0"));
    EXPECT_EQ(Capture.GetLines()[0].Verbosity, ELogVerbosity::Error);
    int32 Evaluations = 0;
    // The increment shows that the macro evaluates its expression once; a second evaluation would
    // leave 2.
    EXPECT_TRUE(ensure(++Evaluations == 1));
    EXPECT_EQ(Evaluations, 1);
}

TEST(CheckDeathTest, FatalWithExpressionAndMessage)
{
    int32* Missing = nullptr;
    EXPECT_DEATH(check(Missing != nullptr), "Assertion failed: Missing != nullptr");
    EXPECT_DEATH(checkf(1 + 1 == 3, TEXT("arithmetic is %s"), "broken"), "arithmetic is broken");
    EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("fatal line")), "LogTemp: Fatal: fatal line");
    check(Missing == nullptr);   // a passing check does nothing
}
