/*
 * Checks the audio and particle components through what they write to the playback log and through
 * their own playing or active state. The tests spawn an actor that carries one of each, step the
 * world by whole frames and compare records or frame counts. SpawnWith hands the sound, system and
 * auto-activation to the actor's constructor through file-level variables, so these must be set
 * before the spawn. The log is shared by the process, which is why SetUp empties it; the indices
 * and counts below rely on that.
 */
#include "Assets/ParticleSystem.h"
#include "Assets/Sound.h"
#include "Audio/AudioComponent.h"
#include "Audio/ParticleSystemComponent.h"
#include "Audio/PlaybackLog.h"
#include "World/Tests/WorldTestTypes.h"

namespace
{
    // What the next test actor's constructor gives its components.
    USoundBase* GNextSound = nullptr;
    UParticleSystem* GNextTemplate = nullptr;
    bool GNextAutoActivate = true;
}

// An actor with one audio and one particle component, made the way game classes make them.
class AAudioTestActor : public AActor
{
    GENERATED_BODY(AAudioTestActor, AActor)

public:
    // Takes no arguments, so its settings come from the variables above. Auto-activation is set
    // here, before the components register, since registering is when it takes effect. SetSound
    // and SetTemplate log nothing at this point, as neither component is running yet.
    AAudioTestActor()
    {
        Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
        SetRootComponent(Root);
        Voice = CreateDefaultSubobject<UAudioComponent>(TEXT("Voice"));
        Voice->SetupAttachment(Root);
        Voice->SetAutoActivate(GNextAutoActivate);
        Voice->SetSound(GNextSound);
        Sparks = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("Sparks"));
        Sparks->SetupAttachment(Root);
        Sparks->SetAutoActivate(GNextAutoActivate);
        Sparks->SetTemplate(GNextTemplate);
    }

    UPROPERTY() USceneComponent* Root = nullptr;
    UPROPERTY() UAudioComponent* Voice = nullptr;
    UPROPERTY() UParticleSystemComponent* Sparks = nullptr;
};

IMPLEMENT_CLASS(AAudioTestActor, "/Script/AudioTests")
void AAudioTestActor::RegisterReflection(TClassBuilder<AAudioTestActor>& C)
{
    REFLECT_PROPERTY(C, Root);
    REFLECT_PROPERTY(C, Voice);
    REFLECT_PROPERTY(C, Sparks);
}

namespace
{
    class FPlaybackTest : public FWorldTest
    {
    protected:
        void SetUp() override
        {
            // Goes first, because the assets below are created with World as their outer.
            FWorldTest::SetUp();
            GetPlaybackLog().Empty();
            // 45.45 frames at 90 Hz, so no frame lands on the end.
            Short = NewObject<USoundWave>(World, USoundWave::StaticClass(), FName("Short"));
            Short->Duration = 0.505f;
            Long = NewObject<USoundWave>(World, USoundWave::StaticClass(), FName("Long"));
            Long->Duration = 2.0f;
            Smoke = NewObject<UParticleSystem>(World, UParticleSystem::StaticClass(), FName("Smoke"));
        }
        void TearDown() override
        {
            // The assets are made anew for each test, so pointers to them must not linger for the
            // next one.
            GNextSound = nullptr;
            GNextTemplate = nullptr;
            GNextAutoActivate = true;
            FWorldTest::TearDown();
        }

        AAudioTestActor* SpawnWith(USoundBase* Sound, UParticleSystem* Template, bool bAutoActivate)
        {
            GNextSound = Sound;
            GNextTemplate = Template;
            GNextAutoActivate = bAutoActivate;
            return World->SpawnActor<AAudioTestActor>();
        }

        // Frames from now on in which Audio is still playing.
        int32 FramesPlaying(UAudioComponent* Audio, int32 Limit = 400)
        {
            int32 Count = 0;
            for (int32 I = 0; I < Limit; ++I)
            {
                // Steps before it looks, so the frame that finds the sound ended is used up but
                // not counted. A sound that outlasts Limit gives Limit, which must therefore
                // exceed the expected count.
                Frames(1);
                if (!Audio->IsPlaying())
                {
                    break;
                }
                ++Count;
            }
            return Count;
        }

        const TArray<FPlaybackRecord>& Records() const { return GetPlaybackLog().GetRecords(); }

        USoundWave* Short = nullptr;
        USoundWave* Long = nullptr;
        UParticleSystem* Smoke = nullptr;
    };

    TEST_F(FPlaybackTest, AutoActivationPlaysWhenTheActorSpawns)
    {
        World->BeginPlay();
        Frames(2);
        AAudioTestActor* Actor = SpawnWith(Short, Smoke, true);
        EXPECT_TRUE(Actor->Voice->IsPlaying());
        EXPECT_TRUE(Actor->Sparks->IsActive());
        // Asserted rather than expected, because indexing past the end of a TArray is a fatal
        // error and not a mere test failure.
        ASSERT_EQ(Records().Num(), 2);
        EXPECT_EQ(Records()[0].Event, EPlaybackEvent::SoundPlay);
        EXPECT_EQ(Records()[0].Component, Actor->Voice);
        EXPECT_EQ(Records()[0].ComponentName, FString("Voice"));
        EXPECT_EQ(Records()[0].OwnerName, Actor->GetName());
        EXPECT_EQ(Records()[0].AssetPath, Short->GetPathName());
        // The actor was spawned after two frames, and a record carries the frame number of its
        // world.
        EXPECT_EQ(Records()[0].Frame, 2u);
        EXPECT_EQ(Records()[1].Event, EPlaybackEvent::ParticleActivate);
        EXPECT_EQ(Records()[1].Component, Actor->Sparks);

        AAudioTestActor* Quiet = SpawnWith(Short, Smoke, false);
        EXPECT_FALSE(Quiet->Voice->IsPlaying());
        EXPECT_FALSE(Quiet->Sparks->IsActive());
        EXPECT_EQ(Records().Num(), 2);
    }

    TEST_F(FPlaybackTest, PlaysForTheSoundsDurationFromTheStartTime)
    {
        AAudioTestActor* Actor = SpawnWith(Short, nullptr, false);
        World->BeginPlay();
        Frames(3);

        Actor->Voice->Play(0.0f);
        EXPECT_TRUE(Actor->Voice->IsPlaying());
        // Frame 45 falls at 0.5 s, still inside the 0.505 s; frame 46 at 0.511 s is past it.
        EXPECT_EQ(FramesPlaying(Actor->Voice), 45);

        // A quarter of a second in leaves 0.255 s: 22.95 frames.
        Actor->Voice->Play(0.25f);
        EXPECT_EQ(Records().Last().StartTime, 0.25f);
        EXPECT_EQ(FramesPlaying(Actor->Voice), 22);

        // Playing again while playing starts over.
        Actor->Voice->Play(0.0f);
        Frames(30);
        Actor->Voice->Play(0.0f);
        EXPECT_TRUE(Records().Last().bWasRunning);
        // The 30 frames already played do not matter: the end is set anew from the second start.
        EXPECT_EQ(FramesPlaying(Actor->Voice), 45);

        // A start past the end plays nothing audible.
        Actor->Voice->Play(1.0f);
        // The sound is 0.505 s long, so its end lies 0.495 s before now; the start is logged all
        // the same.
        EXPECT_FALSE(Actor->Voice->IsPlaying());
    }

    TEST_F(FPlaybackTest, StopsAndSilentComponents)
    {
        AAudioTestActor* Actor = SpawnWith(Long, nullptr, false);
        // Auto-activation is on here, so it is the missing sound alone that keeps the log empty.
        AAudioTestActor* Mute = SpawnWith(nullptr, nullptr, true);
        World->BeginPlay();
        Frames(1);
        EXPECT_EQ(Records().Num(), 0) << "a component without a sound plays nothing";
        Mute->Voice->Play(0.0f);
        EXPECT_FALSE(Mute->Voice->IsPlaying());
        EXPECT_EQ(Records().Num(), 0);

        Actor->Voice->Play(0.0f);
        Frames(10);
        Actor->Voice->Stop();
        EXPECT_FALSE(Actor->Voice->IsPlaying());
        // A stop of a silent component is still a stop, marked as such.
        Actor->Voice->Stop();
        ASSERT_EQ(Records().Num(), 3);
        EXPECT_EQ(Records()[1].Event, EPlaybackEvent::SoundStop);
        EXPECT_TRUE(Records()[1].bWasRunning);
        // One frame before the start and ten after it.
        EXPECT_EQ(Records()[1].Frame, 11u);
        EXPECT_EQ(Records()[2].Event, EPlaybackEvent::SoundStop);
        EXPECT_FALSE(Records()[2].bWasRunning);

        // A sound that ran out is not running when stopped.
        Actor->Voice->Play(1.9f);
        // 0.1 s is left, which is 9 frames at 90 Hz, so 20 frames go well past the end.
        Frames(20);
        Actor->Voice->Stop();
        EXPECT_FALSE(Records().Last().bWasRunning);
    }

    TEST_F(FPlaybackTest, SoundSwapAndActivation)
    {
        AAudioTestActor* Actor = SpawnWith(Long, nullptr, false);
        World->BeginPlay();

        // Idle: swapping plays nothing.
        Actor->Voice->SetSound(Short);
        EXPECT_FALSE(Actor->Voice->IsPlaying());
        EXPECT_EQ(Records().Num(), 0);

        // Activation plays, and without a reset leaves a playing sound alone.
        Actor->Voice->Activate();
        Frames(10);
        Actor->Voice->Activate(false);
        // Still the one record: Short had about 35 of its 45 frames to go, so Activate(false) did
        // nothing.
        EXPECT_EQ(Records().Num(), 1);
        Actor->Voice->Activate(true);
        EXPECT_EQ(Records().Num(), 2);
        // A full 45 frames, not the rest of the first start, shows that the reset began again from
        // zero.
        EXPECT_EQ(FramesPlaying(Actor->Voice), 45);

        // Playing: the new sound takes over from its start.
        Actor->Voice->Play(0.0f);
        Actor->Voice->SetSound(Long);
        EXPECT_EQ(Records().Last().AssetPath, Long->GetPathName());
        // Before this record comes a SoundStop for Short, since SetSound stops the old sound
        // first.
        EXPECT_EQ(Records().Last().Event, EPlaybackEvent::SoundPlay);
        // 2 s are 180 frames, and that end falls right on a frame, where rounding decides, so the
        // bound is loose.
        EXPECT_GT(FramesPlaying(Actor->Voice), 170);

        Actor->Voice->Play(0.0f);
        Actor->Voice->Deactivate();
        EXPECT_FALSE(Actor->Voice->IsPlaying());
        EXPECT_EQ(Records().Last().Event, EPlaybackEvent::SoundStop);
    }

    TEST_F(FPlaybackTest, ParticleActivationResetsAndVisibility)
    {
        AAudioTestActor* Actor = SpawnWith(nullptr, Smoke, true);
        World->BeginPlay();
        UParticleSystemComponent* Sparks = Actor->Sparks;
        ASSERT_TRUE(Sparks->IsActive());
        // Only the particle half logs; the voice was given no sound, so its Play returns early.
        ASSERT_EQ(Records().Num(), 1);

        // Visibility and activation are separate switches.
        Sparks->SetVisibility(false);
        EXPECT_TRUE(Sparks->IsActive());
        Sparks->Deactivate();
        Sparks->SetVisibility(true);
        EXPECT_FALSE(Sparks->IsActive());
        EXPECT_TRUE(Sparks->IsVisible());
        Sparks->Deactivate();   // already off: nothing to record

        Sparks->Activate(false);
        Sparks->Activate(false); // running, no reset: nothing happens
        Sparks->Activate(true);  // running, reset: starts over
        Sparks->SetTemplate(Smoke); // a swap restarts an active system

        struct FExpected
        {
            EPlaybackEvent Event;
            bool bWasRunning;
        };
        // In order: the spawn, the first Deactivate, Activate(false) from off, Activate(true)
        // while running, and the swap. The second Deactivate and the second Activate(false) leave
        // no entry.
        const FExpected Expected[] = {
            {EPlaybackEvent::ParticleActivate, false},
            {EPlaybackEvent::ParticleDeactivate, true},
            {EPlaybackEvent::ParticleActivate, false},
            {EPlaybackEvent::ParticleActivate, true},
            {EPlaybackEvent::ParticleActivate, true},
        };
        ASSERT_EQ(Records().Num(), int32(std::size(Expected)));
        for (int32 I = 0; I < Records().Num(); ++I)
        {
            SCOPED_TRACE(I);
            EXPECT_EQ(Records()[I].Event, Expected[I].Event);
            EXPECT_EQ(Records()[I].bWasRunning, Expected[I].bWasRunning);
            EXPECT_EQ(Records()[I].Component, Sparks);
        }

        // Without a system it switches on but shows (and records) nothing.
        AAudioTestActor* Bare = SpawnWith(nullptr, nullptr, true);
        // Being active is the base class's state and does not depend on Template; only the record
        // does.
        EXPECT_TRUE(Bare->Sparks->IsActive());
        EXPECT_EQ(Records().Num(), int32(std::size(Expected)));
    }
}
