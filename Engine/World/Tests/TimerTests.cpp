#include "World/Tests/WorldTestTypes.h"

namespace
{
    class FTimerTest : public FWorldTest
    {
    protected:
        void SetUp() override
        {
            FWorldTest::SetUp();
            Actor = Spawn();
            World->BeginPlay();
            Actor->OnCount = [this](ATestActor&) { CallFrames.push_back(World->GetFrameNumber()); };
        }
        FTimerManager& Timers() { return World->GetTimerManager(); }

        ATestActor* Actor = nullptr;
        std::vector<int64> CallFrames;
    };

    struct FTimerCase
    {
        const char* Name;
        float Rate;
        bool bLoop;
        float FirstDelay;
        std::vector<int64> Frames;   // frames (90 per second) on which it fires, within 30 frames
    };

    TEST_F(FTimerTest, FiresOnTheWorkedFrames)
    {
        const FTimerCase Cases[] = {
            {"OneShot", 0.1f, false, -1.0f, {9}},
            {"Looping", 0.1f, true, -1.0f, {9, 18, 27}},
            {"FirstDelay", 0.1f, true, 0.2f, {18, 27}},
            {"FirstDelayZero", 0.3f, true, 0.0f, {1, 27}},
            // Faster than the frame: every period that passed fires, in the frame it passed.
            {"FasterThanFrames", 0.25f / 90.0f * 4.0f / 3.0f, true, -1.0f, {}},
            {"RateZero", 0.0f, true, -1.0f, {}},
            {"RateNegative", -1.0f, false, 0.5f, {}},
        };
        for (const FTimerCase& Case : Cases)
        {
            SCOPED_TRACE(Case.Name);
            CallFrames.clear();
            const int64 Start = World->GetFrameNumber();
            FTimerHandle Handle;
            Timers().SetTimer(Handle, Actor, &ATestActor::Count, Case.Rate, Case.bLoop, Case.FirstDelay);
            EXPECT_EQ(Handle.IsValid(), Case.Rate > 0.0f);
            Frames(30);
            std::vector<int64> Relative;
            for (int64 F : CallFrames)
            {
                Relative.push_back(F - Start);
            }
            if (std::string(Case.Name) == "FasterThanFrames")
            {
                // A period of a third of a frame: three calls a frame.
                EXPECT_EQ(Relative.size(), 90u);
                EXPECT_EQ(std::count(Relative.begin(), Relative.end(), 1), 3);
            }
            else
            {
                EXPECT_EQ(Relative, Case.Frames);
            }
            Timers().ClearTimer(Handle);
            EXPECT_FALSE(Handle.IsValid());
        }
    }

    TEST_F(FTimerTest, SettingAgainRestartsAndRateZeroClears)
    {
        // The floor's reset: 3 s, touched again after 1 s, fires once 3 s after the second touch.
        FTimerHandle Handle;
        Timers().SetTimer(Handle, Actor, &ATestActor::Count, 3.0f, false);
        Frames(90);
        EXPECT_NEAR(Timers().GetTimerRemaining(Handle), 2.0f, 1e-4f);
        Timers().SetTimer(Handle, Actor, &ATestActor::Count, 3.0f, false);
        Frames(400);
        EXPECT_EQ(CallFrames, (std::vector<int64>{360}));
        EXPECT_FALSE(Timers().IsTimerActive(Handle));
        EXPECT_EQ(Timers().GetTimerRemaining(Handle), -1.0f);

        // A rate of 0 on a handle with a pending timer removes that timer.
        Timers().SetTimer(Handle, Actor, &ATestActor::Count, 1.0f, false);
        ASSERT_TRUE(Timers().IsTimerActive(Handle));
        Timers().SetTimer(Handle, Actor, &ATestActor::Count, 0.0f, false);
        EXPECT_FALSE(Handle.IsValid());
        Frames(100);
        EXPECT_EQ(CallFrames.size(), 1u);
    }

    TEST_F(FTimerTest, CallbacksMayClearAndSetTimers)
    {
        FTimerHandle Loop;
        FTimerHandle Other;
        FTimerHandle Later;
        int32 OtherCalls = 0;
        // The looping timer clears itself on its second call, and clears a timer due in the
        // same frame before that one fires.
        ATestActor* Second = Spawn();
        Second->OnCount = [&](ATestActor&) { ++OtherCalls; };
        Actor->OnCount = [&](ATestActor&) {
            CallFrames.push_back(World->GetFrameNumber());
            if (CallFrames.size() == 2)
            {
                Timers().ClearTimer(Loop);
                Timers().ClearTimer(Other);
                // Set from a timer: counts from now, 9 frames later.
                Timers().SetTimer(Later, Second, &ATestActor::Count, 0.1f, false);
            }
        };
        Timers().SetTimer(Loop, Actor, &ATestActor::Count, 0.1f, true);
        Timers().SetTimer(Other, Second, &ATestActor::Count, 0.2f, false);
        Frames(18);
        EXPECT_EQ(CallFrames, (std::vector<int64>{9, 18}));
        EXPECT_EQ(OtherCalls, 0);
        EXPECT_FALSE(Loop.IsValid());
        Frames(9);
        EXPECT_EQ(OtherCalls, 1);
        Frames(30);
        EXPECT_EQ(CallFrames.size(), 2u);
    }

    TEST_F(FTimerTest, ByNameCallsTheReflectedFunctionWithItsArgument)
    {
        ATestActor* Hand = Spawn();
        FTimerDelegate Delegate;
        Delegate.BindUFunction(Actor, FName("Ping"), static_cast<AActor*>(Hand));
        FTimerHandle Handle;
        Timers().SetTimer(Handle, Delegate, 0.1f, false);
        Frames(9);
        EXPECT_EQ(Actor->Pings, 1);
        EXPECT_EQ(Actor->LastPingFrom, Hand);

        // The argument is held weakly: destroyed, it arrives as null.
        Timers().SetTimer(Handle, Delegate, 0.1f, false);
        Hand->Destroy();
        Frames(9);
        EXPECT_EQ(Actor->Pings, 2);
        EXPECT_EQ(Actor->LastPingFrom, nullptr);

        // A wrong name or a wrong argument type is logged and nothing is called.
        FLogCapture Log;
        FTimerDelegate WrongName;
        WrongName.BindUFunction(Actor, FName("Pong"), static_cast<AActor*>(Actor));
        FTimerDelegate WrongType;
        WrongType.BindUFunction(Actor, FName("Ping"), 3.0f);
        FTimerHandle A;
        FTimerHandle B;
        Timers().SetTimer(A, WrongName, 0.1f, false);
        Timers().SetTimer(B, WrongType, 0.1f, false);
        Frames(9);
        EXPECT_EQ(Actor->Pings, 2);
        EXPECT_EQ(Log.Count("Timer could not call"), 2);
    }

    TEST_F(FTimerTest, TimersOfADestroyedActorNeverFire)
    {
        FTimerHandle Handle;
        Timers().SetTimer(Handle, Actor, &ATestActor::Count, 0.1f, true);
        Frames(9);
        ASSERT_EQ(CallFrames.size(), 1u);
        Actor->Destroy();
        EXPECT_FALSE(Timers().IsTimerActive(Handle));
        Frames(30);
        EXPECT_EQ(Timers().NumTimers(), 0);
    }
}
