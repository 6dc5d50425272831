#include "Runner/ScriptBinding.h"
#include "Runner/ValueText.h"

#include <gtest/gtest.h>

using namespace Runner;

class URunnerTestPart : public UObject
{
    GENERATED_BODY(URunnerTestPart, UObject)
public:
    UPROPERTY() FVector Offset = FVector(1, 2, 3);
};

class URunnerTestThing : public UObject
{
    GENERATED_BODY(URunnerTestThing, UObject)
public:
    URunnerTestThing()
    {
        Part = CreateDefaultSubobject<URunnerTestPart>(TEXT("Grip"));
        Spare = Part;
    }
    UPROPERTY() int32 Status = 40;
    UPROPERTY() float Score = -5.0f;
    UPROPERTY() bool bWorn = false;
    UPROPERTY() FString Line = "Testline1";
    UPROPERTY() FRotator Facing;
    UPROPERTY() UObject* Held = nullptr;
    UPROPERTY() TArray<float> Pose;
    UPROPERTY() URunnerTestPart* Part = nullptr;
    UPROPERTY() URunnerTestPart* Spare = nullptr;
    UPROPERTY() int32 Shown = 0;

    UFUNCTION() void SetStatus(int32 i) { Status = i; }
    UFUNCTION() void SetLines(FString A, FString B) { Line = A + B; }
    UFUNCTION() bool FindSpot(float Reach, FVector& Spot)
    {
        Spot = FVector(Reach, 0, 0);
        return Reach > 0;
    }
    UFUNCTION() void SetPose(TArray<float> P) { Pose = P; }
};

IMPLEMENT_CLASS(URunnerTestPart, "/Script/PelmoraRunnerTests")
void URunnerTestPart::RegisterReflection(TClassBuilder<URunnerTestPart>& C)
{
    REFLECT_PROPERTY(C, Offset, CPF_EditAnywhere);
}

IMPLEMENT_CLASS(URunnerTestThing, "/Script/PelmoraRunnerTests")
void URunnerTestThing::RegisterReflection(TClassBuilder<URunnerTestThing>& C)
{
    REFLECT_PROPERTY(C, Status, CPF_BlueprintReadWrite);
    REFLECT_PROPERTY(C, Score, CPF_EditAnywhere | CPF_BlueprintReadWrite);
    REFLECT_PROPERTY(C, bWorn, CPF_BlueprintReadWrite);
    REFLECT_PROPERTY(C, Line, CPF_EditInstanceOnly);
    REFLECT_PROPERTY(C, Facing, CPF_BlueprintReadWrite);
    REFLECT_PROPERTY(C, Held, CPF_BlueprintReadWrite);
    REFLECT_PROPERTY(C, Pose, CPF_BlueprintReadWrite);
    REFLECT_PROPERTY(C, Part, CPF_VisibleAnywhere, EAccess::Private);
    REFLECT_PROPERTY(C, Spare, CPF_EditAnywhere | CPF_BlueprintReadWrite);
    REFLECT_PROPERTY(C, Shown, CPF_EditDefaultsOnly | CPF_BlueprintReadOnly);
    REFLECT_FUNCTION(C, SetStatus, {"i"});
    REFLECT_FUNCTION(C, SetLines, {"A", "B"});
    REFLECT_FUNCTION(C, FindSpot, {"Reach", "Spot"});
    REFLECT_FUNCTION(C, SetPose, {"P"});
}

namespace
{
struct FBindingFixture : ::testing::Test
{
    URunnerTestThing* Level = NewObject<URunnerTestThing>();
    FInputSettings Input;
    FActorLookup Lookup = [this](const std::string& Name) -> UObject* { return Name == "Level" ? Level : nullptr; };

    void SetUp() override
    {
        Input.ActionMappings.push_back({"GrabLeft", "MotionController_Left_Grip1"});
        Input.AxisMappings.push_back({"MotionControllerThumbLeft_X", "MotionController_Left_Thumbstick_X", 1.0f});
    }

    std::vector<FScriptError> Bind(const std::string& Line)
    {
        FTraineeScript Script;
        std::vector<FScriptError> Errors;
        EXPECT_TRUE(ParseTraineeScript(Line, "s.trainee", Script, Errors)) << Line;
        BindTraineeScript(Script, Lookup, Input, Errors);
        return Errors;
    }
};
}

TEST_F(FBindingFixture, GoodNamesAndValuesBind)
{
    const char* Good[] = {
        "set Level.Status 20",
        "set Level.Score 2.5",
        "set Level.bWorn true",
        "set Level.Line Now put on the goggles.",
        "set Level.Facing 0 90 0",
        "set Level.Held None",
        "set Level.Held Level",
        "set Level.Grip.Offset 0 0 5",
        "expect Level.Status >= 0",
        "expect Level.Score < 1e3",
        "expect Level.Line == \"Testline1\"",
        "expect Level.Held == None",
        "expect Level.Held != Level",
        "expect Level.Pose == (2,1)",
        "call Level.SetStatus 34",
        "call Level.SetLines a \"b c\"",
        "call Level.FindSpot 2",
        "call Level.FindSpot 2 (1,2,3)",
        // expect result checks the last call's answers.
        "call Level.FindSpot 1\nexpect result == true\nexpect result Spot == 1 0 0\nexpect result ReturnValue != false",
        "call Level.FindSpot 1\nwait 1\nset Level.Status 3\nexpect result Spot != 0 0 0",
        "call Level.SetStatus 3\ncall Level.FindSpot 1\nexpect result == false",
        "set Level.Line \"EditInstanceOnly is written by content too\"",
        "expect Level.Shown == 0",
        "expect Level.Part == None",
        "press GrabLeft",
        "release grableft",
        "axis MotionControllerThumbLeft_X -1",
        "reach left Level.Grip",
        "bring right Level.Grip to Level",
    };
    for (const char* Line : Good)
    {
        const std::vector<FScriptError> Errors = Bind(Line);
        EXPECT_TRUE(Errors.empty()) << Line << " -> " << (Errors.empty() ? "" : Errors[0].Text());
    }
}

TEST_F(FBindingFixture, BadNamesAndValuesSayWhatWasExpected)
{
    struct FCase { const char* Line; const char* Message; };
    const FCase Cases[] = {
        {"set Nobody.Status 1", "no actor named 'Nobody'"},
        {"set Level.Stat 1", "'Level' (RunnerTestThing) has no reflected property 'Stat'"},
        {"set Level.Hand.Offset 1 2 3", "has no component named 'Hand'"},
        {"set Level.Status 1.5", "expected a value of type int32 for 'Status', got '1.5'"},
        {"set Level.Status x", "got 'x'"},
        {"set Level.bWorn maybe", "expected a value of type bool"},
        {"set Level.Facing 1 2", "expected a value of type FRotator for 'Facing', got '(1,2)'"},
        {"set Level.Pose 1 2", "not an array"},
        {"expect Level.Line < abc", "expected == or != for FString 'Line', got '<'"},
        {"expect Level.Held == Gloves Coat", "expected one actor name or None"},
        // Actors named as values are there before the first frame, or the script is refused.
        {"set Level.Held Nobody", "no actor named 'Nobody'"},
        {"expect Level.Held == Nobody", "no actor named 'Nobody'"},
        {"set Level.Part Level", "actor 'Level' is not a RunnerTestPart"},
        {"call Level.SetStatus", "expected 1 argument for"},
        {"call Level.SetStatus 1 2", "got 2"},
        {"call Level.SetStatus one", "expected int32 for parameter 'i', got 'one'"},
        {"call Level.Jump", "has no reflected function 'Jump'"},
        // Out parameters are answers: they may be left out, or all be given.
        {"call Level.FindSpot", "expected 1 argument (or 2 with the out parameters) for bool FindSpot(float Reach, FVector& Spot), got 0"},
        {"call Level.FindSpot 1 2 3", "got 3"},
        {"call Level.FindSpot 1 2", "expected FVector for parameter 'Spot', got '2'"},
        {"press Jump", "expected an input action of the project's input settings, got 'Jump'"},
        {"axis Jump 1", "expected an input axis"},
        {"axis MotionControllerThumbLeft_X 2", "from -1 to 1"},
        {"reach left Coat", "no actor named 'Coat'"},
        {"bring left Level.Cap to Level", "no component named 'Cap'"},
    };
    for (const FCase& C : Cases)
    {
        const std::vector<FScriptError> Errors = Bind(std::string("wait 1\n") + C.Line);
        ASSERT_EQ(Errors.size(), 1u) << C.Line;
        EXPECT_EQ(Errors[0].Line, 2);
        EXPECT_NE(Errors[0].Message.find(C.Message), std::string::npos) << C.Line << " -> " << Errors[0].Text();
    }
}

// "expect result" checks what the script's last call answered: its result or an out
// parameter, with a value of that answer's type.
TEST_F(FBindingFixture, ResultChecksNeedALastCallThatGivesTheAnswer)
{
    struct FCase { const char* Script; int Line; const char* Message; };
    const FCase Cases[] = {
        {"wait 1\nexpect result == true", 2, "expected a call before 'expect result'"},
        {"call Level.SetStatus 3\nexpect result == 1", 2,
         "expected a call that returns a value before 'expect result', got 'Level.SetStatus' (void SetStatus(int32 i))"},
        // The last call counts, not an earlier one.
        {"call Level.FindSpot 1\ncall Level.SetStatus 3\nexpect result == true", 3, "got 'Level.SetStatus'"},
        {"call Level.FindSpot 1\nexpect result Where == 1 0 0", 2,
         "expected an out parameter of 'Level.FindSpot' (bool FindSpot(float Reach, FVector& Spot)) after 'result', got 'Where'"},
        {"call Level.FindSpot 1\nexpect result Reach == 1", 2, "after 'result', got 'Reach'"},
        {"call Level.FindSpot 1\nexpect result == 3", 2, "expected a value of type bool for 'ReturnValue', got '3'"},
        {"call Level.FindSpot 1\nexpect result < true", 2, "expected == or != for bool 'ReturnValue', got '<'"},
        {"call Level.FindSpot 1\nexpect result Spot == 1 0", 2, "expected a value of type FVector for 'Spot', got '(1,0)'"},
    };
    for (const FCase& C : Cases)
    {
        const std::vector<FScriptError> Errors = Bind(C.Script);
        ASSERT_EQ(Errors.size(), 1u) << C.Script;
        EXPECT_EQ(Errors[0].Line, C.Line) << C.Script;
        EXPECT_NE(Errors[0].Message.find(C.Message), std::string::npos) << C.Script << " -> " << Errors[0].Text();
    }
}

TEST(ValueText, ListsOfNumbersRoundTripForVectorsRotatorsAndColours)
{
    struct FCase { const FPropertyType* Type; const char* Text; const char* Exported; };
    const FCase Cases[] = {
        {TypeOf<FVector>(), "(1, -2.5, 3)", "(1.0,-2.5,3.0)"},
        {TypeOf<FRotator>(), "(0,90,0)", "(0.0,90.0,0.0)"},
        {TypeOf<FLinearColor>(), "(1,0,0,1)", "(1.0,0.0,0.0,1.0)"},
        {TypeOf<FColor>(), "(255,0,0,255)", "(255.0,0.0,0.0,255.0)"},
        {TypeOf<int32>(), "34", "34"},
        {TypeOf<bool>(), "true", "true"},
    };
    for (const FCase& C : Cases)
    {
        FValueBuffer V(C.Type);
        ASSERT_TRUE(ImportValueText(C.Type, C.Text, V.Get())) << C.Text;
        EXPECT_EQ(ExportValueText(C.Type, V.Get()), C.Exported);
    }
    FValueBuffer V(TypeOf<FVector>());
    EXPECT_FALSE(ImportValueText(TypeOf<FVector>(), "(1,2)", V.Get()));
    EXPECT_FALSE(ImportValueText(TypeOf<FVector>(), "1 2 3", V.Get()));
    FValueBuffer C(TypeOf<FColor>());
    EXPECT_FALSE(ImportValueText(TypeOf<FColor>(), "(256,0,0,1)", C.Get()));
    EXPECT_FALSE(ImportValueText(TypeOf<FColor>(), "(0.5,0,0,1)", C.Get()));

    TArray<double> Numbers;
    ASSERT_TRUE(ImportValueText(TypeOf<FVector>(), "(4,5,6)", V.Get()));
    ASSERT_TRUE(ValueNumbers(TypeOf<FVector>(), V.Get(), Numbers));
    ASSERT_EQ(Numbers.Num(), 3);
    EXPECT_DOUBLE_EQ(Numbers[2], 6.0);
    FValueBuffer S(TypeOf<FString>());
    EXPECT_FALSE(ValueNumbers(TypeOf<FString>(), S.Get(), Numbers));
}

namespace
{
std::string List(int Items)
{
    std::string Out = "(";
    for (int I = 0; I < Items; ++I)
        Out += I ? ",1" : "1";
    return Out + ")";
}
}

// A script writes what content can write, and nothing a class relies on having made itself.
TEST_F(FBindingFixture, SetWritesOnlyWhatContentCouldWrite)
{
    struct FCase { std::string Line; const char* Message; };
    const FCase Cases[] = {
        {"set Level.Part None", "'Level.Part' cannot be set: content writes only BlueprintReadWrite, EditAnywhere or EditInstanceOnly "
                                "properties, and it is VisibleAnywhere"},
        {"set Level.Shown 3", "and it is EditDefaultsOnly|BlueprintReadOnly"},
        {"set Level.Spare None", "'Level.Spare' cannot be set: it holds 'Grip', an object 'Level' made for itself and relies on"},
        // The value is checked first: an actor of the wrong class says so.
        {"set Level.Spare Level", "actor 'Level' is not a RunnerTestPart"},
        // Long lists are refused rather than costing without bound.
        {"expect Level.Pose == " + List(1001), "expected at most 1000 items for 'Pose', got 1001"},
        {"call Level.SetPose " + List(5000), "expected at most 1000 items for parameter 'P', got 5000"},
    };
    for (const FCase& C : Cases)
    {
        const std::vector<FScriptError> Errors = Bind("wait 1\n" + C.Line);
        ASSERT_EQ(Errors.size(), 1u) << C.Line;
        EXPECT_EQ(Errors[0].Line, 2);
        EXPECT_NE(Errors[0].Message.find(C.Message), std::string::npos) << C.Line << " -> " << Errors[0].Text();
    }
    EXPECT_TRUE(Bind("call Level.SetPose " + List(1000)).empty());
}
