// The instrument in play: its parts as content finds them, its screen buttons pressed by the
// stylus (and by what is not the stylus), the plunger's and the platform's runs, and the
// blot-and-plunge sequence frame by frame.
#include "Lab/Tests/InstrumentTestTypes.h"

#include "Assets/AssetRegistry.h"
#include "Assets/Material.h"
#include "Assets/Sound.h"
#include "Assets/StaticMesh.h"
#include "Audio/AudioComponent.h"
#include "Physics/BoxComponent.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"

#include <ostream>
#include <string>
#include <vector>

namespace
{
struct FPartRow
{
    const char* Member;
    const char* Subobject;
    const char* Parent; // the member it hangs from
    FVector Location;
    FRotator Rotation;
    FVector Scale;
    const char* Mesh; // content path; nullptr: none set by code
};

const FPartRow PartRows[] = {
    {"WorkstationHolder", "Workstation_Holder", "meshComp", {3.73f, 0, 8.33f}, {0, 0, 0}, {1, 1, 1},
     "/Game/Test_Geometry/Test_Textures/Workstation_Holder.Workstation_Holder"},
    {"WorkstationHolder_Collider", "Workstation_Holder_Collider", "WorkstationHolder", {-20.6f, 0, 1.22f}, {0, 0, 0}, {1, 1, 1}, nullptr},
    {"InnerHolder", "Inner_Holder", "meshComp", {-17, 0, 62.63f}, {0, 0, 0}, {1, 1, 1}, "/Game/Test_Geometry/Test_Textures/Holder.Holder"},
    {"InnerHolder_LeftU", "Inner_Holder_LU", "InnerHolder", {0, -1.37f, -7.2f}, {180, 0, -5}, {1, -1, 1},
     "/Game/Test_Geometry/Test_Textures/blotter_up.blotter_up"},
    {"InnerHolder_LeftD", "Inner_Holder_LD", "InnerHolder_LeftU", {0, 1.88f, -6.02f}, {0, 0, 5}, {1, 1, 1},
     "/Game/Test_Geometry/Test_Textures/blotter_down.blotter_down"},
    {"InnerHolder_RightU", "Inner_Holder_RU", "InnerHolder", {0, 1.37f, -7.2f}, {0, 0, -5}, {1, 1, 1},
     "/Game/Test_Geometry/Test_Textures/blotter_up.blotter_up"},
    {"InnerHolder_RightD", "Inner_Holder_RD", "InnerHolder_RightU", {0, 1.88f, -6.02f}, {0, 0, 5}, {1, 1, 1},
     "/Game/Test_Geometry/Test_Textures/blotter_down.blotter_down"},
    {"Door", "Door", "meshComp", {-22.010479f, -13.193662f, 50.48f}, {0, 0, 0}, {1, 1, 1}, "/Game/Test_Geometry/Test_Textures/Door.Door"},
    {"Door_Collider", "Door_Collider", "Door", {-2.8f, 24.7f, 0}, {0, 0, 0}, {1, 1, 1}, nullptr},
    {"Plunger", "Plunger", "meshComp", {-17, 0, 67.620285f}, {0, 90, 0}, {1, 1, 1}, "/Game/Test_Geometry/Test_Textures/Plunger.Plunger"},
    {"Plunger_Collider", "Plunger_Collider", "Plunger", {0, 0, -32.33f}, {0, 0, 0}, {1, 1, 1}, nullptr},
    // The level gives the screen its mesh, as the fixture does; the class sets none.
    {"Screen", "Screen", "meshComp", {-23.267395f, 0, 74.93f}, {0, 90, 90}, {0.19f, 0.13f, 1}, "/Game/Lab/Meshes/GlacerixScreen.GlacerixScreen"},
    {"PowerButton_Collider", "PowerButton_Collider", "Screen", {31.950323f, 11.452312f, 0}, {-90, 0, 0}, {1, 1, 1}, nullptr},
    {"Pen_Collider", "Pen_Collider", "meshComp", {-7, 14, 8}, {-90, 0, 0}, {1, 1, 1}, nullptr},
    {"TestButton_Collider", "TestButton_Collider", "Screen", {31.950338f, 5.0256658f, 0}, {-90, 0, 0}, {1, 1, 1}, nullptr},
    {"Bottom_Cover", "Bottom_Cover", "meshComp", {-13.13f, 0, 37.63f}, {0, -16, 0}, {1, 1, 1},
     "/Game/Test_Geometry/Test_Textures/BottomCover.BottomCover"},
};

// How each colliding part meets the world: a stylus or tweezers (world-dynamic overlap shapes)
// and the player's body (the pawn channel).
struct FCollisionRow
{
    const char* Member;
    bool bOverlapEvents;
    ECollisionEnabled::Type Enabled;
    ECollisionResponse ToDynamic;
    ECollisionResponse ToPawn;
};

const FCollisionRow CollisionRows[] = {
    {"WorkstationHolder", true, ECollisionEnabled::QueryAndPhysics, ECR_Ignore, ECR_Overlap},
    {"WorkstationHolder_Collider", true, ECollisionEnabled::QueryOnly, ECR_Overlap, ECR_Overlap},
    {"InnerHolder", true, ECollisionEnabled::QueryOnly, ECR_Ignore, ECR_Overlap},
    {"Door", true, ECollisionEnabled::QueryOnly, ECR_Ignore, ECR_Overlap},
    {"Door_Collider", true, ECollisionEnabled::QueryOnly, ECR_Overlap, ECR_Overlap},
    {"Plunger", true, ECollisionEnabled::QueryOnly, ECR_Ignore, ECR_Ignore},
    {"Plunger_Collider", true, ECollisionEnabled::QueryOnly, ECR_Overlap, ECR_Overlap},
    {"PowerButton_Collider", true, ECollisionEnabled::QueryOnly, ECR_Overlap, ECR_Overlap},
    {"Pen_Collider", true, ECollisionEnabled::QueryOnly, ECR_Overlap, ECR_Overlap},
    {"TestButton_Collider", true, ECollisionEnabled::QueryOnly, ECR_Overlap, ECR_Overlap},
    {"Bottom_Cover", true, ECollisionEnabled::QueryOnly, ECR_Ignore, ECR_Overlap},
};

struct FSoundRow
{
    const char* Member;
    const char* Subobject;
    const char* Wave;
};

const FSoundRow SoundRows[] = {
    {"PlungerSound", "Audio_Plunger", "/Game/Test_Geometry/Test_Textures/Sounds/PlungerSound.PlungerSound"},
    {"Holder_Sound", "Audio_WH", "/Game/Test_Geometry/Test_Textures/Sounds/Workstation_GD.Workstation_GD"},
    {"Blotter_Sound", "Audio_Blotter", "/Game/Test_Geometry/Test_Textures/Sounds/blotter.blotter"},
    {"Button_Sound", "ButtonSound", "/Game/Test_Geometry/Test_Textures/Sounds/BeepSound.BeepSound"},
};

float Determinant(const FTransform& T)
{
    const FVector X = T.TransformVector(FVector(1, 0, 0)), Y = T.TransformVector(FVector(0, 1, 0)), Z = T.TransformVector(FVector(0, 0, 1));
    return FVector::DotProduct(X, FVector::CrossProduct(Y, Z));
}

class FGlacerixTest : public FInstrumentTest
{
protected:
    void Build(std::optional<int32> StepAtStart)
    {
        StartTraining(StepAtStart);
        SpawnInstrument();
        StartPlay();
        Frames(1);
    }
    float Roll(const char* Arm) const { return Member<USceneComponent>(Instrument, Arm)->RelativeRotation.Roll; }
};

TEST_F(FGlacerixTest, BuildsEveryPartUnderItsNameWhereItBelongsWithItsMesh)
{
    Build(40);
    for (const FPartRow& Row : PartRows)
    {
        SCOPED_TRACE(Row.Member);
        USceneComponent* Part = Member<USceneComponent>(Instrument, Row.Member);
        ASSERT_NE(Part, nullptr);
        EXPECT_EQ(Part->GetName(), FString(Row.Subobject));
        EXPECT_EQ(Part->GetAttachParent(), Member<USceneComponent>(Instrument, Row.Parent));
        EXPECT_VEC_NEAR(Part->RelativeLocation, Row.Location, 1e-4f);
        EXPECT_TRUE(Part->RelativeRotation.Equals(Row.Rotation, 1e-4f)) << Part->RelativeRotation;
        EXPECT_VEC_NEAR(Part->RelativeScale3D, Row.Scale, 1e-6f);
        if (UStaticMeshComponent* Mesh = Cast<UStaticMeshComponent>(Part))
        {
            EXPECT_EQ(Mesh->GetStaticMesh(), Row.Mesh ? LoadObject<UStaticMesh>(nullptr, Row.Mesh) : nullptr);
        }
    }
    EXPECT_EQ(Instrument->meshComp->GetStaticMesh(),
              LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Test_Geometry/New_Glacerix/glacerix_seperate_polySurface3.glacerix_seperate_polySurface3")));
    // With the body found, the base's box is gone: the parts collide, not the whole.
    EXPECT_EQ(Instrument->GetComponentByIndex(1), nullptr);
    for (UActorComponent* Component : Instrument->GetOwnedComponents())
    {
        EXPECT_NE(Component->GetName(), FString("CollisionShape"));
    }
    EXPECT_TRUE(Instrument->PrimaryActorTick.bCanEverTick);
    AGX_GlacerixActor* Bare = SpawnProp<AGX_GlacerixActor>(InstrumentPlace + FVector(0, 500, 0));
    EXPECT_EQ(Member<UStaticMeshComponent>(Bare, "Screen")->GetStaticMesh(), nullptr);

    for (const FCollisionRow& Row : CollisionRows)
    {
        SCOPED_TRACE(Row.Member);
        UPrimitiveComponent* Part = Member<UPrimitiveComponent>(Instrument, Row.Member);
        EXPECT_EQ(Part->GetGenerateOverlapEvents(), Row.bOverlapEvents);
        EXPECT_EQ(Part->GetCollisionEnabled(), Row.Enabled);
        EXPECT_EQ(Part->GetCollisionResponseToChannel(ECC_WorldDynamic), Row.ToDynamic);
        EXPECT_EQ(Part->GetCollisionResponseToChannel(ECC_Pawn), Row.ToPawn);
    }
    // The buttons are 3 cm boxes nobody sees.
    for (const char* Button : {"PowerButton_Collider", "TestButton_Collider", "Pen_Collider"})
    {
        UBoxComponent* Box = Member<UBoxComponent>(Instrument, Button);
        EXPECT_VEC_NEAR(Box->GetUnscaledBoxExtent(), FVector(3.0f), 1e-6f);
        EXPECT_FALSE(Box->IsVisibleInGame()) << Button;
    }
    EXPECT_VEC_NEAR(Instrument->Plunger_Collider->GetUnscaledBoxExtent(), FVector(0.8f), 1e-6f);
    EXPECT_VEC_NEAR(Member<UBoxComponent>(Instrument, "Door_Collider")->GetUnscaledBoxExtent(), FVector(1.3f, 1.3f, 12.7f), 1e-6f);
    EXPECT_VEC_NEAR(Member<UBoxComponent>(Instrument, "WorkstationHolder_Collider")->GetUnscaledBoxExtent(), FVector(8.7f, 8.7f, 1.3f), 1e-6f);

    for (const FSoundRow& Row : SoundRows)
    {
        SCOPED_TRACE(Row.Member);
        UAudioComponent* Sound = Member<UAudioComponent>(Instrument, Row.Member);
        EXPECT_EQ(Sound->GetName(), FString(Row.Subobject));
        EXPECT_EQ(Sound->Sound, LoadObject<USoundWave>(nullptr, Row.Wave));
        EXPECT_FALSE(Sound->IsPlaying()) << "a sound of the instrument plays only when its part moves";
        EXPECT_EQ(Plays(Sound), 0);
    }
    EXPECT_EQ(Member<UMaterial>(Instrument, "MainMaterial"),
              LoadObject<UMaterial>(nullptr, TEXT("/Game/Test_Geometry/Test_Textures/Screen_Shot_2.Screen_Shot_2")));
    EXPECT_EQ(Member<UMaterial>(Instrument, "OptionMaterial"),
              LoadObject<UMaterial>(nullptr, TEXT("/Game/Test_Geometry/Test_Textures/Screen_Shot_1.Screen_Shot_1")));
}

TEST_F(FGlacerixTest, TheLeftBlottingArmIsTheRightOneMirroredAndItsPadInheritsTheMirror)
{
    Build(40);
    const FTransform& Holder = Member<USceneComponent>(Instrument, "InnerHolder")->GetComponentTransform();
    auto Local = [&](const char* Arm) { return Holder.InverseTransformPosition(Member<USceneComponent>(Instrument, Arm)->GetComponentLocation()); };
    auto Handedness = [&](const char* Arm) { return Determinant(Member<USceneComponent>(Instrument, Arm)->GetComponentTransform()); };

    // Both upper arms hang from the holder at mirrored places...
    const FVector Left = Local("InnerHolder_LeftU"), Right = Local("InnerHolder_RightU");
    EXPECT_VEC_NEAR(Left, FVector(Right.X, -Right.Y, Right.Z), 1e-4f);
    // ... and the left arm and the pad under it are left-handed: mirror images.
    EXPECT_LT(Handedness("InnerHolder_LeftU"), 0.0f);
    EXPECT_LT(Handedness("InnerHolder_LeftD"), 0.0f);
    EXPECT_GT(Handedness("InnerHolder_RightU"), 0.0f);
    EXPECT_GT(Handedness("InnerHolder_RightD"), 0.0f);
}

// --- The screen buttons ---------------------------------------------------------------------

enum class EPress
{
    BothButtons,        // the stylus pushed straight at the screen reaches both
    ContinueFromAbove,  // the stylus lowered just into the continue button
    Door,
    HandOnScreen,       // a hand, not the stylus
};

enum class EBefore
{
    Still,
    PlungerRuns,  // a start press at step 15 just before
    PlatformRuns, // a continue press from above at step 15 just before
};

struct FButtonCase
{
    const char* Name;
    std::optional<int32> Step; // at the press; empty: no training state
    EPress Press;
    EBefore Before;
    int32 Beeps; // of this press
    bool bPlungerRuns;
    bool bPlatformRuns;
    bool bTouched;
};

void PrintTo(const FButtonCase& C, std::ostream* Out) { *Out << C.Name; }

const FButtonCase ButtonCases[] = {
    // One press reaches both buttons; the start button's handler runs first, so the plunger
    // runs and the continue button, finding it running, stays dead.
    {"OnePressReachesStartFirst", 15, EPress::BothButtons, EBefore::Still, 1, true, false, false},
    {"StartAtAnEarlierStep", 3, EPress::BothButtons, EBefore::Still, 1, true, false, false},
    {"NothingBeforeTheTraining", 40, EPress::BothButtons, EBefore::Still, 0, false, false, false},
    {"ContinueAtItsStep", 22, EPress::BothButtons, EBefore::Still, 1, false, true, true},
    {"ContinueBetweenTheStepsRunsThePlatform", 18, EPress::BothButtons, EBefore::Still, 1, false, true, false},
    {"NothingOnceTheSequenceBegan", 23, EPress::BothButtons, EBefore::Still, 0, false, false, false},
    {"ContinueWhileThePlungerRunsOnlyRecordsThePress", 22, EPress::BothButtons, EBefore::PlungerRuns, 0, true, false, true},
    // The start button says nothing; the beep is the continue button's, found still.
    {"StartWhileThePlatformRunsIsIgnored", 15, EPress::BothButtons, EBefore::PlatformRuns, 1, false, true, false},
    {"ContinueReachedFirstTakesThePlatformAtTheStartStep", 15, EPress::ContinueFromAbove, EBefore::Still, 1, false, true, false},
    {"DoorAtTheContinueStepBeepsAndRecords", 22, EPress::Door, EBefore::Still, 1, false, false, true},
    {"DoorOnlyBeeps", 10, EPress::Door, EBefore::Still, 1, false, false, false},
    {"DoorWhileThePlungerRunsIsSilent", 10, EPress::Door, EBefore::PlungerRuns, 0, true, false, false},
    {"HandOnTheScreenDoesNothing", 15, EPress::HandOnScreen, EBefore::Still, 0, false, false, false},
    {"NoTrainingStateNoPress", std::nullopt, EPress::BothButtons, EBefore::Still, 0, false, false, false},
};

class FGlacerixButtonTest : public FGlacerixTest, public ::testing::WithParamInterface<FButtonCase>
{
};

TEST_P(FGlacerixButtonTest, PressOfTheScreen)
{
    const FButtonCase& Case = GetParam();
    Build(Case.Before == EBefore::Still ? Case.Step : std::optional<int32>(15));
    if (Case.Before == EBefore::PlungerRuns)
    {
        PressScreenButtons();
        LeaveButtons();
        SetStep(*Case.Step);
    }
    else if (Case.Before == EBefore::PlatformRuns)
    {
        PressContinueFromAbove();
        LeaveButtons();
        SetStep(*Case.Step);
    }
    const int32 BeepsBefore = Plays(Instrument->Button_Sound);

    switch (Case.Press)
    {
    case EPress::BothButtons: PressScreenButtons(); break;
    case EPress::ContinueFromAbove: PressContinueFromAbove(); break;
    case EPress::Door: PressDoorButton(); break;
    case EPress::HandOnScreen:
    {
        Stylus->SetActorLocation(StylusRest + FVector(0, 0, -500));
        ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, StylusRest + FVector(-30, 0, 0));
        CarryTo(Hand, Hand->GrabShpere, Instrument->PowerButton_Collider->GetComponentLocation());
        // The screen hears the hand, and so do both buttons under it.
        ASSERT_TRUE(Hand->GrabShpere->IsOverlappingComponent(Member<UPrimitiveComponent>(Instrument, "Screen")));
        ASSERT_TRUE(Hand->GrabShpere->IsOverlappingComponent(Instrument->PowerButton_Collider));
        ASSERT_TRUE(Hand->GrabShpere->IsOverlappingComponent(Instrument->TestButton_Collider));
        break;
    }
    }
    const float Plunger = PlungerZ(), Platform = PlatformZ();
    Frames(2);

    EXPECT_EQ(Plays(Instrument->Button_Sound) - BeepsBefore, Case.Beeps);
    EXPECT_EQ(PlungerZ() != Plunger, Case.bPlungerRuns);
    EXPECT_EQ(PlatformZ() != Platform, Case.bPlatformRuns);
    EXPECT_EQ(Instrument->isButtonTouched, Case.bTouched);
    // A press itself never moves the training on.
    EXPECT_EQ(Step(), Case.Step);
}

INSTANTIATE_TEST_SUITE_P(Glacerix, FGlacerixButtonTest, ::testing::ValuesIn(ButtonCases),
                         [](const ::testing::TestParamInfo<FButtonCase>& Info) { return std::string(Info.param.Name); });

// --- The runs and the sequence ----------------------------------------------------------------

TEST_F(FGlacerixTest, StartRaisesThePlungerUntilItsHeightAndMovesTheStepOnce)
{
    Build(15);
    const float Rest = PlungerZ();
    ASSERT_GT(Rest, 185.0f);
    ASSERT_LT(Rest, 203.83669f);
    PressScreenButtons();
    int32 Frame = 0;
    for (; Frame < 400 && Step() == 15; ++Frame)
    {
        const float Before = PlungerZ();
        Frames(1);
        if (Step() == 15)
        {
            ASSERT_NEAR(PlungerZ() - Before, 0.07f, 1e-3f) << "frame " << Frame;
        }
    }
    ASSERT_EQ(Step(), 16);
    // It stopped on the frame it began above the height, taking one last step up.
    EXPECT_GT(PlungerZ(), 203.83669f + 0.07f);
    EXPECT_LT(PlungerZ(), 203.83669f + 0.141f);
    const float Raised = PlungerZ();
    Frames(5);
    EXPECT_EQ(PlungerZ(), Raised);

    // After its step the start button is dead; the continue button under the same press
    // beeps and runs the platform.
    LeaveButtons();
    const float Platform = PlatformZ();
    PressScreenButtons();
    Frames(5);
    EXPECT_EQ(PlungerZ(), Raised);
    EXPECT_GT(PlatformZ(), Platform);
    EXPECT_EQ(Plays(Instrument->Button_Sound), 2);
    EXPECT_EQ(Step(), 16);
}

TEST_F(FGlacerixTest, ContinueWithThePlatformAlreadyUpSinksItFirstAndRaisesItOnTheNextPress)
{
    Build(18);
    PressScreenButtons();
    FramesUntilStill();
    ASSERT_GT(PlatformZ(), 145.5f - 0.07f);
    LeaveButtons();

    // At the continue step the platform is up: the press sinks it, and below 128 the motor
    // sound starts again on every frame of the run.
    SetStep(22);
    PressScreenButtons();
    FramesUntilStill();
    EXPECT_LT(PlatformZ(), 127.0f + 0.07f);
    EXPECT_GT(PlatformZ(), 127.0f - 0.071f);
    EXPECT_EQ(Step(), 22);
    EXPECT_GT(Plays(Instrument->Holder_Sound), 10);
    LeaveButtons();

    PressScreenButtons();
    const int32 Frames = FramesUntilStill();
    EXPECT_EQ(Step(), 23) << "after " << Frames << " frames";
    EXPECT_TRUE(Instrument->isButtonTouched);
}

// One frame of the sequence as the test sees it, after the frame.
struct FTraceFrame
{
    float Plunger, Platform, LeftU, LeftD, RightU, RightD;
    FVector PlungerRelative;
    int32 Step;
};

// What each row of the sequence does to a frame, counted from the first frame on which the
// plunger stood above the sequence height (frame 1). From the plunge on, each frame counts
// once through its row; on frame 900 the row and the height both count, so the rows after it
// come one frame earlier than their numbers.
struct FSequenceRow
{
    int32 First, Last;
    float ArmTurn;        // roll per frame of the left upper arm (the right turns the other way)
    float PadTurn;        // roll per frame of both pads
    bool bAtPlungePosition;
    float Sink;           // per frame, plunger and platform
};

const FSequenceRow SequenceRows[] = {
    {20, 179, 0, 0, false, 0}, // the plunger has stopped at its top
    {180, 240, -0.33f, -0.083f, false, 0},
    {241, 599, 0, 0, false, 0},
    {600, 660, 0.33f, 0.083f, false, 0},
    {661, 918, 0, 0, false, 0},
    {919, 1318, 0, 0, true, 0},
    {1319, 1579, 0, 0, false, -0.07f},
    {1580, 1700, 0, 0, false, 0},
};

TEST_F(FGlacerixTest, TheSequenceFrameByFrame)
{
    Build(15);
    PressScreenButtons();
    FramesUntilStill();
    ASSERT_EQ(Step(), 16);
    LeaveButtons();
    SetStep(22);
    PressScreenButtons();

    std::vector<FTraceFrame> Trace;
    auto Take = [&] {
        Trace.push_back({PlungerZ(), PlatformZ(), Roll("InnerHolder_LeftU"), Roll("InnerHolder_LeftD"), Roll("InnerHolder_RightU"),
                         Roll("InnerHolder_RightD"), Instrument->Plunger->RelativeLocation, Step().value_or(-1)});
    };
    Take();
    const int64 FirstFrame = World->GetFrameNumber();
    for (int32 I = 0; I < 2200; ++I)
    {
        Frames(1);
        Take();
    }

    // The platform rises 0.07 a frame until it passes 145.5, then takes one step back: step 23.
    size_t I = 1;
    for (; I < Trace.size() && Trace[I].Step == 22; ++I)
    {
        ASSERT_NEAR(Trace[I].Platform - Trace[I - 1].Platform, 0.07f, 1e-3f) << "frame " << I;
    }
    ASSERT_EQ(Trace[I].Step, 23);
    EXPECT_GT(Trace[I - 1].Platform, 145.5f);
    EXPECT_NEAR(Trace[I].Platform - Trace[I - 1].Platform, -0.07f, 1e-3f);
    const float PlatformUp = Trace[I].Platform;

    // The plunger, started by the platform, climbs from where its start run left it to its top.
    const size_t PlungerStarts = I + 1;
    for (I = PlungerStarts; Trace[I].Plunger > Trace[I - 1].Plunger; ++I)
    {
        ASSERT_NEAR(Trace[I].Plunger - Trace[I - 1].Plunger, 0.07f, 1e-3f) << "frame " << I;
    }
    EXPECT_NEAR(Trace[I].Plunger - Trace[I - 1].Plunger, -0.07f, 1e-3f);
    EXPECT_GT(Trace[I - 1].Plunger, 209.963f);
    const float PlungerTop = Trace[I].Plunger;

    // Frame 1 of the sequence: the first frame that began with the plunger above 209.
    size_t One = PlungerStarts;
    while (Trace[One - 1].Plunger <= 209.0f) ++One;
    const FTraceFrame Start = Trace[One - 1];
    auto At = [&](int32 SequenceFrame) -> const FTraceFrame& { return Trace[One + SequenceFrame - 1]; };

    float LeftU = Start.LeftU, LeftD = Start.LeftD, RightU = Start.RightU, RightD = Start.RightD;
    float Sunk = 0.0f;
    for (const FSequenceRow& Row : SequenceRows)
    {
        for (int32 F = Row.First; F <= Row.Last; ++F)
        {
            SCOPED_TRACE(testing::Message() << "sequence frame " << F);
            LeftU += Row.ArmTurn;
            RightU -= Row.ArmTurn;
            LeftD += Row.PadTurn;
            RightD += Row.PadTurn;
            Sunk += Row.Sink;
            const FTraceFrame& Now = At(F);
            ASSERT_NEAR(Now.LeftU, LeftU, 1e-3f);
            ASSERT_NEAR(Now.RightU, RightU, 1e-3f);
            ASSERT_NEAR(Now.LeftD, LeftD, 1e-3f);
            ASSERT_NEAR(Now.RightD, RightD, 1e-3f);
            if (Row.bAtPlungePosition)
            {
                ASSERT_TRUE(Now.PlungerRelative.Equals(FVector(-17.0f, 0.0f, 73.0f), 1e-4f)) << Now.PlungerRelative;
            }
            else if (F < 919)
            {
                ASSERT_FLOAT_EQ(Now.Plunger, PlungerTop);
            }
            else
            {
                ASSERT_NEAR(Now.Plunger, InstrumentPlace.Z + 73.0f + Sunk, 2e-3f);
            }
            ASSERT_NEAR(Now.Platform, PlatformUp + Sunk, 2e-3f);
            ASSERT_EQ(Now.Step, F < 1578 ? 23 : 24);
        }
    }
    // Turned in and back: the arms stand as they began, the sunk parts 261 steps lower.
    EXPECT_NEAR(At(1700).LeftU, Start.LeftU, 1e-3f);
    EXPECT_NEAR(Sunk, -261 * 0.07f, 1e-3f);
    EXPECT_LT(InstrumentPlace.Z + 73.0f, 209.0f) << "the plunge position must lie below the sequence height";

    // The sounds, each on its frame.
    auto FramesOf = [&](const UAudioComponent* Sound, EPlaybackEvent Event) {
        std::vector<int64> Out;
        for (const FPlaybackRecord& Record : GetPlaybackLog().GetRecords())
        {
            if (Record.Component == Sound && Record.Event == Event) Out.push_back(int64(Record.Frame) - FirstFrame - int64(One) + 1);
        }
        return Out;
    };
    EXPECT_EQ(FramesOf(Instrument->Blotter_Sound, EPlaybackEvent::SoundPlay), (std::vector<int64>{190, 610}));
    EXPECT_EQ(FramesOf(Instrument->PlungerSound, EPlaybackEvent::SoundPlay), (std::vector<int64>{900}));
    EXPECT_EQ(FramesOf(Instrument->Holder_Sound, EPlaybackEvent::SoundPlay), (std::vector<int64>{1298}));
    // Before the sequence, the platform's own run stopped the motor on each frame above 145.
    std::vector<int64> Stops = FramesOf(Instrument->Holder_Sound, EPlaybackEvent::SoundStop);
    std::erase_if(Stops, [](int64 F) { return F < 1; });
    EXPECT_EQ(Stops, (std::vector<int64>{1578}));
}

TEST_F(FGlacerixTest, StartPressedTwiceBeforeItsStepRunsTheSequenceEarlyAndOnce)
{
    Build(13);
    PressScreenButtons();
    FramesUntilStill();
    EXPECT_EQ(Step(), 13) << "the first run stops at the step's height without the step";
    LeaveButtons();
    PressScreenButtons();
    FramesUntilStill();
    EXPECT_GT(PlungerZ(), 209.0f);
    LeaveButtons();

    // Up there the sequence counts: blotting, plunge and sink run now, at step 13.
    Frames(1700);
    EXPECT_EQ(Plays(Instrument->PlungerSound), 1);
    EXPECT_EQ(Plays(Instrument->Blotter_Sound), 2);
    EXPECT_EQ(Step(), 13);
    const float Sunk = PlungerZ();
    EXPECT_LT(Sunk, 185.0f);

    // The platform sank with it, below its bottom height: at the continue step a press moves
    // it one step and stops it there, so the training goes no further than 22.
    const float Platform = PlatformZ();
    ASSERT_LT(Platform, 127.0f);
    SetStep(22);
    PressScreenButtons();
    Frames(300);
    EXPECT_NEAR(PlatformZ(), Platform + 0.07f, 1e-3f);
    EXPECT_EQ(Step(), 22);
    EXPECT_EQ(PlungerZ(), Sunk);
    EXPECT_EQ(Plays(Instrument->PlungerSound), 1);
}

TEST_F(FGlacerixTest, WithoutTrainingStateARunUnderWayGoesOnAndMovesNoStep)
{
    Build(15);
    PressScreenButtons();
    // The training state goes; the plunger already runs and stops at its height.
    Level->Destroy();
    Level = nullptr;
    FramesUntilStill();
    EXPECT_GT(PlungerZ(), 203.83669f);
    EXPECT_EQ(Step(), std::nullopt);
}

// The reflected helpers content may call.
TEST_F(FGlacerixTest, ThePlatformMovesByContentsOffsetAndAPlungerDelayIsOneStep)
{
    Build(15);
    const float Platform = PlatformZ();
    CallFunctionByName(Instrument, "MoveWorkstationHolder", nullptr, 2.5f);
    EXPECT_NEAR(PlatformZ(), Platform + 2.5f, 1e-4f);

    const float Plunger = PlungerZ();
    CallFunctionByName(Instrument, "PlungerDelay", nullptr);
    EXPECT_EQ(PlungerZ(), Plunger) << "a still plunger takes no step";
    PressScreenButtons();
    const float Pressed = PlungerZ();
    CallFunctionByName(Instrument, "PlungerDelay", nullptr);
    EXPECT_NEAR(PlungerZ(), Pressed + 0.07f, 1e-4f);
}
}
