/*
 * Gives the bench props' tests their training state, hands and sound counts. SpawnTrainingState
 * has to run with a step before SetStep, which fails the test when Level is null. GrabWith returns
 * a hand that Twist can then turn, and Count reads the log emptied in SetUp.
 */
#include "Lab/Tests/LabBenchTestTypes.h"

#include "Lab/GX_EthaneTipActor.h"
#include "Physics/SphereComponent.h"
#include "VirtualReality/TP_MotionController.h"

void FLabBenchTest::SetUp()
{
    FHandTest::SetUp();
    GetPlaybackLog().Empty();
}

void FLabBenchTest::SpawnTrainingState(std::optional<int32> Step)
{
    if (!Step)
    {
        return;
    }
    Level = Cast<AGX_LevelScriptActor>(World->SpawnLevelScriptActor(AGX_LevelScriptActor::StaticClass()));
    ASSERT_NE(Level, nullptr);
    Level->Status = *Step;
}

void FLabBenchTest::SetStep(int32 Step)
{
    ASSERT_NE(Level, nullptr);
    Level->Status = Step;
}

ATP_MotionController* FLabBenchTest::GrabWith(EControllerHand Side, const FVector& From, const USceneComponent* Part,
                                              const AActor* Expected)
{
    ATP_MotionController* Hand = SpawnHand(Side, From);
    Frames(1);
    CarryTo(Hand, Hand->GrabShpere, Part->GetComponentLocation());
    Hand->GrabActor();
    Frames(1);
    if (Expected)
    {
        EXPECT_EQ(Hand->GetAttachedActor(), Expected);
    }
    return Hand;
}

void FLabBenchTest::Twist(ATP_MotionController* Hand, float Degrees)
{
    // Rounded up, so no frame turns more than 2 degrees: 5 degrees take 3 frames of about 1.67
    // each. The sign only sets the direction, and 0 still runs one frame.
    const int32 Steps = FMath::Max(1, FMath::CeilToInt(FMath::Abs(Degrees) / 2.0f));
    const FRotator Start = Hand->GetActorRotation();
    for (int32 I = 1; I <= Steps; ++I)
    {
        Hand->SetActorRotation(FRotator(Start.Pitch, Start.Yaw + Degrees * float(I) / float(Steps), Start.Roll));
        Frames(1);
    }
}

int32 FLabBenchTest::Count(const AActor* Owner, const char* Component, EPlaybackEvent Event)
{
    int32 Found = 0;
    for (const FPlaybackRecord& R : GetPlaybackLog().GetRecords())
    {
        // Records are matched by owner and component name, not by pointer, so two actors must not
        // share a name.
        Found += R.Event == Event && R.OwnerName == Owner->GetName() && R.ComponentName == Component ? 1 : 0;
    }
    return Found;
}

AGX_EthaneTipActor* FLabBenchTest::SpawnTip(const FVector& Where)
{
    return SpawnAt<AGX_EthaneTipActor>(FTransform(FRotator::ZeroRotator, Where, FVector(0.2f)));
}
