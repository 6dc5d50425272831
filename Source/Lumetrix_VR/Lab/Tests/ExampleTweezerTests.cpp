// The README's worked prop in play: hands and props moved into the tweezers' capsule, the
// step read and advanced through the training state, and the README's code kept true to it.
#include "Lab/Tests/ExampleTweezerActor.h"

#include "Core/PropertyAccess.h"
#include "Physics/CapsuleComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "Training/GX_LevelScriptActor.h"
#include "VirtualReality/TP_MotionController.h"
#include "XR/MotionControllerComponent.h"
#include "VirtualReality/Tests/HandTestTypes.h"
#include "VirtualReality/Tests/PropTestTypes.h"

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace
{
// What is brought into the capsule; it decides which actor the test moves and whether a grip may
// be prepared.
enum class EToucher
{
    EmptyHand,
    HoldingHand, // carries another prop
    Prop,        // another prop's touch box, no hand at all
};

struct FTouchCase
{
    const char* Name;
    std::optional<int32> StepBefore; // empty: the world has no training state
    EToucher Toucher;
    std::optional<int32> StepAfter;
    bool bGripPrepared;
};

// GoogleTest finds this by the argument's type and prints the name instead of the struct's bytes.
void PrintTo(const FTouchCase& C, std::ostream* Out) { *Out << C.Name; }

// The step and the grip are independent: a holding hand moves 12 to 13 but prepares no grip, while
// an empty hand at 13 prepares the grip and moves nothing.
const FTouchCase TouchCases[] = {
    {"EmptyHandAt12", 12, EToucher::EmptyHand, 13, true},
    {"EmptyHandAt24", 24, EToucher::EmptyHand, 25, true},
    {"HoldingHandMovesTheStepButKeepsItsGrip", 12, EToucher::HoldingHand, 13, false},
    {"EmptyHandAtAnotherStepOnlyPreparesTheGrip", 13, EToucher::EmptyHand, 13, true},
    {"PropTouchesNothing", 12, EToucher::Prop, 12, false},
    {"NoTrainingStateStillPreparesTheGrip", std::nullopt, EToucher::EmptyHand, std::nullopt, true},
};

const FVector TweezerPlace(0.0f, 0.0f, 100.0f);
// 300 away from the tweezers in Y, so a hand spawned here does not touch them before the test
// carries it over.
const FVector HandPark(0.0f, -300.0f, 100.0f);

class FExampleTweezerTest : public FHandTest
{
protected:
    // The status is written before play starts, so the first frame already ticks at the wanted
    // step. With an empty Step no level script is spawned and Level stays null.
    AExampleTweezerActor* SpawnTweezers(std::optional<int32> Step)
    {
        if (Step)
        {
            Level = Cast<AGX_LevelScriptActor>(World->SpawnLevelScriptActor(AGX_LevelScriptActor::StaticClass()));
            Level->Status = *Step;
        }
        AExampleTweezerActor* Tweezers = SpawnProp<AExampleTweezerActor>(TweezerPlace);
        StartPlay();
        Frames(1);
        return Tweezers;
    }
    // The capsule is protected, so it is read by its reflected name; renaming the member or
    // dropping its REFLECT_PROPERTY makes this fail.
    static UCapsuleComponent* Capsule(AExampleTweezerActor* Tweezers)
    {
        UObject* Found = nullptr;
        // EXPECT_ and not ASSERT_, which cannot be used in a function that returns a value.
        EXPECT_TRUE(GetPropertyValue(Tweezers, "tweezerMainCapsuleComp", Found));
        return Cast<UCapsuleComponent>(Found);
    }
    std::optional<int32> Step() const { return AGX_LevelScriptActor::ReadStatus(World); }

    AGX_LevelScriptActor* Level = nullptr;
};

class FExampleTweezerTouchTest : public FExampleTweezerTest, public ::testing::WithParamInterface<FTouchCase>
{
};

TEST_P(FExampleTweezerTouchTest, TouchOfTheLongCapsule)
{
    const FTouchCase& Case = GetParam();
    AExampleTweezerActor* Tweezers = SpawnTweezers(Case.StepBefore);
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, HandPark);
    const FVector Target = Capsule(Tweezers)->GetComponentLocation();
    if (Case.Toucher == EToucher::HoldingHand)
    {
        // Spawned inside the hand's grab sphere; the frame after it lets the hand notice the prop
        // before GrabActor.
        AHandTestProp* Carried = SpawnProp<AHandTestProp>(SphereCentre(Hand));
        Frames(1);
        Hand->GrabActor();
        ASSERT_EQ(Hand->GetAttachedActor(), Carried);
        ASSERT_TRUE(Hand->bIsHolding);
    }
    // Copied after the carried prop is taken and before the touch, so that only a change made by
    // the touch can differ from it.
    const TArray<float> PoseBefore = Hand->GripHandGesture;

    if (Case.Toucher == EToucher::Prop)
    {
        // Starts 200 to the side, so the overlap begins with the carry and not with the spawn.
        APropTestCrate* Crate = Spawn<APropTestCrate>("Crate", FTransform(Target + FVector(0, -200, 0)));
        Frames(1);
        CarryTo(Crate, Crate->Touch, Target);
        // The crate must really reach the capsule, or a row that expects no change would pass
        // without a touch.
        ASSERT_TRUE(Crate->Touch->IsOverlappingComponent(Capsule(Tweezers)));
    }
    else
    {
        CarryTo(Hand, Hand->GrabShpere, Target);
        ASSERT_TRUE(Hand->GrabShpere->IsOverlappingComponent(Capsule(Tweezers)));
    }

    EXPECT_EQ(Step(), Case.StepAfter);
    EXPECT_EQ(Tweezers->bAttachToSocket, Case.bGripPrepared);
    // Without a prepared grip the name, the rule and the pose must all be as before the touch: an
    // empty name, KeepWorld and the saved pose.
    EXPECT_EQ(Tweezers->AttachSocketName, Case.bGripPrepared ? FName("Tweezer_Socket") : FName());
    EXPECT_EQ(Tweezers->AttachRule, Case.bGripPrepared ? EAttachmentRule::SnapToTarget : EAttachmentRule::KeepWorld);
    EXPECT_EQ(Hand->GripHandGesture, Case.bGripPrepared ? (TArray<float>{0.0f, 0.5f}) : PoseBefore);

    if (Case.bGripPrepared)
    {
        // The prepared grip is the one the grab takes: into the hand mesh's socket.
        Hand->GrabActor();
        USceneComponent* HandMesh = Hand->GetMotionController()->GetChildComponent(0);
        ASSERT_EQ(Tweezers->GetRootComponent()->GetAttachParent(), HandMesh);
        EXPECT_EQ(Tweezers->GetRootComponent()->GetAttachSocketName(), FName("Tweezer_Socket"));
        EXPECT_VEC_NEAR(Tweezers->GetActorLocation(), HandMesh->GetSocketLocation(FName("Tweezer_Socket")), 1e-2f);
    }
}

INSTANTIATE_TEST_SUITE_P(ExampleTweezer, FExampleTweezerTouchTest, ::testing::ValuesIn(TouchCases),
                         [](const ::testing::TestParamInfo<FTouchCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FExampleTweezerTest, HeldTweezersMoveTheStepWhenItComesAndHideTheGridAtTheGridBoxStep)
{
    // Step 20 is neither 12 nor 24, so the touch on the way to the grab leaves it alone and only
    // the hold is tested afterwards.
    AExampleTweezerActor* Tweezers = SpawnTweezers(20);
    ATP_MotionController* Hand = SpawnHand(EControllerHand::Right, HandPark);
    CarryTo(Hand, Hand->GrabShpere, Capsule(Tweezers)->GetComponentLocation());
    Hand->GrabActor();
    ASSERT_TRUE(Tweezers->bIsGrabbed);
    Frames(3);
    EXPECT_EQ(Step(), 20) << "held at a step the tweezers do not count";

    // Held on until the step comes: it moves on that frame.
    Level->Status = 24;
    Frames(1);
    EXPECT_EQ(Step(), 25);

    // The step is only read here: the grid goes, the step stays.
    EXPECT_TRUE(Tweezers->tweezer_grid->IsVisible());
    // Set by hand, since the tweezers themselves bring the step no further than 25. The grid was
    // still visible there, so 26 is what hides it.
    Level->Status = 26;
    Frames(2);
    EXPECT_FALSE(Tweezers->tweezer_grid->IsVisible());
    EXPECT_EQ(Step(), 26);
}

// Every piece of code the README shows stands, word for word, in the example's files, which
// the tests build: the page cannot drift from code that compiles.
TEST(ExampleTweezer, TheReadmeShowsTheExampleAsItIsBuilt)
{
    // Reports a file that cannot be opened by its path and then returns empty text.
    auto Read = [](const std::string& Path) {
        std::ifstream In(Path);
        EXPECT_TRUE(In.good()) << Path;
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    };
    const std::string Root = PELMORA_SOURCE_DIR "/Source/Lumetrix_VR/";
    const std::string Readme = Read(Root + "README.md");
    // Header and source are joined, so a block may come from either one.
    const std::string Code = Read(Root + "Lab/Tests/ExampleTweezerActor.h") + Read(Root + "Lab/Tests/ExampleTweezerActor.cpp");
    const size_t Section = Readme.find("## Writing a lab prop");
    // Without the heading the search below would have no valid place to start.
    ASSERT_NE(Section, std::string::npos);
    int32 Blocks = 0;
    // Runs from the heading to the end of the page, so C++ blocks in later sections must match the
    // example as well.
    for (size_t At = Readme.find("```cpp\n", Section); At != std::string::npos; At = Readme.find("```cpp\n", At))
    {
        // Skips the opening fence: three backticks, "cpp" and the newline make 7 characters.
        At += 7;
        const size_t End = Readme.find("```", At);
        ASSERT_NE(End, std::string::npos);
        const std::string Block = Readme.substr(At, End - At);
        // An exact search: a different space, indent or line ending in the README is enough to
        // fail.
        EXPECT_NE(Code.find(Block), std::string::npos) << "the README shows code the example does not have:\n" << Block;
        ++Blocks;
        // Steps over the closing fence's three characters, so the next search starts behind this
        // block.
        At = End + 3;
    }
    // With no blocks found the loop would check nothing and still pass, so a least number is asked
    // for.
    EXPECT_GE(Blocks, 3);
}
}
