/*
 * Exercises reflection through one holder class, whose members are registered by name and then
 * read, written and called through those names. The registrations in RegisterReflection give the
 * class its property and function lists; GTypeRows drives the text conversions, and the later
 * tests use typed values, parameter blocks and metadata. The fixture makes a new Holder for each
 * test, so expected defaults such as 40 for Count hold at the start. Defaults, registrations,
 * table rows and the counts in the metadata test depend on each other and have to change together.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

UENUM()
enum class EReflectTestMode : uint8
{
    Idle,
    // The gap makes the value differ from the place in the list: Busy comes second but is worth 4.
    // Its text form is the name, not the number.
    Busy = 4,
};
DECLARE_ENUM_REFLECTION(EReflectTestMode)

// One property of every reflected kind, and functions with every parameter shape.
class UReflectTestHolder : public UObject
{
    GENERATED_BODY(UReflectTestHolder, UObject)
public:
    // DefaultText in GTypeRows spells out these initial values, so a change here needs the same
    // change in its row. Tint gives no alpha, and its row expects A=255.
    bool bFlag = false;
    uint8 Byte = 3;
    int32 Count = 40;
    float Speed = -5.0f;
    float Reach = 2.5f;
    double Span = 0.5;
    FString Label = TEXT("board");
    FName Socket = TEXT("Tip_Socket");
    FText Line = FText::FromString(TEXT("Put on gloves"));
    FVector Where = FVector(1.0f, 2.0f, 3.0f);
    FVector Far = FVector(0.0f, 0.0f, 0.0f);
    FRotator Turn = FRotator(0.0f, 90.0f, 0.0f);
    FTransform Place;
    FColor Tint = FColor(255, 128, 0);
    FLinearColor Glow = FLinearColor(0.5f, 0.25f, 1.0f);
    EReflectTestMode Mode = EReflectTestMode::Idle;
    UObject* Other = nullptr;
    UReflectTestHolder* Peer = nullptr;
    TSubclassOf<UReflectTestHolder> Kind;
    TArray<float> Pose{0.0f, 1.0f};
    TArray<UObject*> Items;

    // Left out of RegisterReflection, so it is not among the 21 counted properties. The call test
    // reads it directly to see that Reset ran once.
    int32 Calls = 0;
    void Reset() { ++Calls; Count = 0; }
    int32 Add(int32 A, int32 B) const { return A + B; }
    // The const reference is an input and the plain reference an output; the signature and
    // out-parameter checks rely on that difference.
    void Describe(const FString& Prefix, FString& OutText) const { OutText = Prefix + Label; }
    void Aim(UReflectTestHolder* Target, FVector Offset) { Peer = Target; Where = Offset; }
    bool IsMode(EReflectTestMode Test) const { return Mode == Test; }
    void Rename(FName NewSocket, const FText& NewLine) { Socket = NewSocket; Line = NewLine; }
};

IMPLEMENT_ENUM(EReflectTestMode, "/Script/PelmoraTests", {"Idle", EReflectTestMode::Idle}, {"Busy", EReflectTestMode::Busy})

IMPLEMENT_CLASS(UReflectTestHolder, "/Script/PelmoraTests")
void UReflectTestHolder::RegisterReflection(TClassBuilder<UReflectTestHolder>& C)
{
    REFLECT_PROPERTY(C, bFlag, CPF_EditAnywhere | CPF_BlueprintReadWrite);
    REFLECT_PROPERTY(C, Byte);
    // Access is what the registration says, not what C++ says: the field is public above, yet the
    // metadata test expects "protected".
    REFLECT_PROPERTY(C, Count, CPF_VisibleAnywhere | CPF_BlueprintReadOnly, EAccess::Protected);
    REFLECT_PROPERTY(C, Speed);
    REFLECT_PROPERTY(C, Reach);
    REFLECT_PROPERTY(C, Span);
    REFLECT_PROPERTY(C, Label);
    REFLECT_PROPERTY(C, Socket);
    REFLECT_PROPERTY(C, Line);
    REFLECT_PROPERTY(C, Where);
    REFLECT_PROPERTY(C, Far);
    REFLECT_PROPERTY(C, Turn);
    REFLECT_PROPERTY(C, Place);
    REFLECT_PROPERTY(C, Tint);
    REFLECT_PROPERTY(C, Glow);
    REFLECT_PROPERTY(C, Mode);
    REFLECT_PROPERTY(C, Other);
    REFLECT_PROPERTY(C, Peer);
    REFLECT_PROPERTY(C, Kind);
    REFLECT_PROPERTY(C, Pose, CPF_EditDefaultsOnly, EAccess::Private);
    REFLECT_PROPERTY(C, Items);
    REFLECT_FUNCTION(C, Reset);
    // Parameter names are given by hand, one for each parameter in declaration order, because a
    // C++ function pointer carries types but no names. Errors, signatures and FParamBlock use
    // these names.
    REFLECT_FUNCTION(C, Add, {"A", "B"}, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    REFLECT_FUNCTION(C, Describe, {"Prefix", "OutText"});
    REFLECT_FUNCTION(C, Aim, {"Target", "Offset"});
    REFLECT_FUNCTION(C, IsMode, {"Test"});
    REFLECT_FUNCTION(C, Rename, {"NewSocket", "NewLine"});
}

// Shares only UObject with the holder, so its objects and its class are the wrong kind for Peer,
// Target and Kind.
class UReflectTestStranger : public UObject
{
    GENERATED_BODY(UReflectTestStranger, UObject)
};
IMPLEMENT_CLASS(UReflectTestStranger, "/Script/PelmoraTests")
void UReflectTestStranger::RegisterReflection(TClassBuilder<UReflectTestStranger>&) {}

namespace
{
class ReflectionTest : public ::testing::Test
{
protected:
    void SetUp() override { Holder = NewObject<UReflectTestHolder>(); }
    void TearDown() override
    {
        // Marking comes before collecting so that this pass finds Holder already given up. Tests
        // that make further objects mark those themselves before they end.
        Holder->MarkPendingKill();
        CollectGarbage();
    }
    UReflectTestHolder* Holder = nullptr;
};

// One property's checks, run in field order: type name, default text, a new text that must be
// accepted, and a bad text that must not be.
struct FTypeRow
{
    const char* Property;
    const char* CppType;
    const char* DefaultText;
    // Must be written exactly as the getter prints it, since it is compared after the round trip:
    // "-45.0" rather than "-45".
    const char* NewText;
    const char* BadText;   // refused, value unchanged
};

// Each bad text breaks one rule of its type: 256 is one more than a uint8 holds, "4x" has
// characters left after the number, Turn names Yaw twice and lacks Roll, and Place lacks rotation
// and scale. The Pose text "(0.8,x)" starts with a good element, yet the whole array must stay as
// it was. A null bad text marks the string types, where the table has no text to refuse.
const FTypeRow GTypeRows[] = {
    {"bFlag", "bool", "false", "true", "maybe"},
    {"Byte", "uint8", "3", "255", "256"},
    {"Count", "int32", "40", "-7", "4x"},
    {"Speed", "float", "-5.0", "0.8", "fast"},
    {"Reach", "float", "2.5", "-0.25", "1e39"},             // beyond a float: refused, not infinity
    {"Span", "double", "0.5", "0.1234567890123", "1e400"},  // every digit a double holds comes back
    {"Label", "FString", "board", "chime", nullptr},
    {"Socket", "FName", "Tip_Socket", "Dewar_Socket", nullptr},
    {"Line", "FText", "Put on gloves", "Fill the dewar", nullptr},
    {"Where", "FVector", "(X=1.0,Y=2.0,Z=3.0)", "(X=30.0,Y=0.0,Z=160.0)", "(X=1.0,Y=2.0)"},
    {"Far", "FVector", "(X=0.0,Y=0.0,Z=0.0)", "(X=1e+20,Y=-0.5,Z=0.0)", "(X=2.0,Y=1e39,Z=0.0)"},
    {"Turn", "FRotator", "(Pitch=0.0,Yaw=90.0,Roll=0.0)", "(Pitch=10.0,Yaw=-45.0,Roll=5.0)", "(Pitch=1,Yaw=2,Yaw=3)"},
    {"Place", "FTransform", "(Rotation=(X=0.0,Y=0.0,Z=0.0,W=1.0),Translation=(X=0.0,Y=0.0,Z=0.0),Scale3D=(X=1.0,Y=1.0,Z=1.0))",
     "(Rotation=(X=0.0,Y=0.0,Z=0.7071068,W=0.7071068),Translation=(X=1.0,Y=2.0,Z=3.0),Scale3D=(X=1.0,Y=-1.0,Z=1.0))",
     "(Translation=(X=1,Y=2,Z=3))"},
    {"Tint", "FColor", "(R=255,G=128,B=0,A=255)", "(R=1,G=2,B=3,A=4)", "(R=256,G=0,B=0,A=0)"},
    {"Glow", "FLinearColor", "(R=0.5,G=0.25,B=1.0,A=1.0)", "(R=0.0,G=1.0,B=0.0,A=0.5)", "(R=red)"},
    {"Mode", "EReflectTestMode", "EReflectTestMode::Idle", "EReflectTestMode::Busy", "EReflectTestMode::Asleep"},
    {"Other", "UObject*", "None", "None", "SomeObject"},
    {"Kind", "TSubclassOf<UReflectTestHolder>", "None", "/Script/PelmoraTests.ReflectTestHolder", "ReflectTestStranger"},
    {"Pose", "TArray<float>", "(0.0,1.0)", "(0.8,0.5,2.0)", "(0.8,x)"},
    {"Items", "TArray<UObject*>", "()", "(None)", "(0.5)"},
};
}

// The steps for a row build on each other: the default is read before anything is written, and the
// bad text comes after the good one. "Unchanged" therefore means NewText; for Byte the value goes
// from 3 to 255 and is still 255 after "256" is refused.
TEST_F(ReflectionTest, EveryPropertyTypeHasItsNameAndTextForm)
{
    for (const FTypeRow& Row : GTypeRows)
    {
        SCOPED_TRACE(Row.Property);
        const FProperty* Property = Holder->GetClass()->FindPropertyByName(Row.Property);
        ASSERT_NE(Property, nullptr);
        EXPECT_EQ(Property->GetCPPType(), FString(Row.CppType));
        FString Text, Error;
        ASSERT_TRUE(GetPropertyValueAsText(Holder, Row.Property, Text));
        EXPECT_EQ(Text, FString(Row.DefaultText));
        ASSERT_TRUE(SetPropertyValueFromText(Holder, Row.Property, Row.NewText, &Error)) << *Error;
        ASSERT_TRUE(GetPropertyValueAsText(Holder, Row.Property, Text));
        EXPECT_EQ(Text, FString(Row.NewText));
        if (Row.BadText)
        {
            EXPECT_FALSE(SetPropertyValueFromText(Holder, Row.Property, Row.BadText, &Error));
            // The message has to name the property, so that a failed load or edit can be traced to
            // its field.
            EXPECT_NE(Error.Find(Row.Property), INDEX_NONE) << *Error;
            ASSERT_TRUE(GetPropertyValueAsText(Holder, Row.Property, Text));
            EXPECT_EQ(Text, FString(Row.NewText)) << "a refused text must leave the value alone";
        }
    }
}

TEST_F(ReflectionTest, TypedReadAndWriteByName)
{
    int32 Count = 0;
    ASSERT_TRUE(GetPropertyValue(Holder, "Count", Count));
    EXPECT_EQ(Count, 40);
    EXPECT_TRUE(SetPropertyValue(Holder, "Count", 5));
    EXPECT_EQ(Holder->Count, 5);
    EXPECT_TRUE(SetPropertyValue(Holder, "Where", FVector(30.0f, 0.0f, 160.0f)));
    EXPECT_EQ(Holder->Where, FVector(30.0f, 0.0f, 160.0f));
    // Content writes a transform's rotation as a rotator.
    ASSERT_TRUE(SetPropertyValueFromText(Holder, "Place", "(Rotation=(Pitch=0,Yaw=90,Roll=0),Translation=(X=1,Y=2,Z=3),Scale3D=(X=1,Y=1,Z=1))"));
    EXPECT_TRUE(Holder->Place.Rotator().Equals(FRotator(0.0f, 90.0f, 0.0f), 1e-3f));
    EXPECT_EQ(Holder->Place.GetLocation(), FVector(1.0f, 2.0f, 3.0f));
    // A string literal is accepted for an FString property, and below for an FName one, although
    // its own type is neither.
    EXPECT_TRUE(SetPropertyValue(Holder, "Label", "literal"));
    EXPECT_EQ(Holder->Label, FString("literal"));
    EXPECT_TRUE(SetPropertyValue(Holder, "Socket", "Grip_Socket"));
    EXPECT_EQ(Holder->Socket, FName("Grip_Socket"));
    EXPECT_TRUE(SetPropertyValue(Holder, "Mode", EReflectTestMode::Busy));
    EXPECT_EQ(Holder->Mode, EReflectTestMode::Busy);
    EXPECT_TRUE(SetPropertyValue(Holder, "Pose", TArray<float>{0.8f, 0.5f}));
    EXPECT_EQ(Holder->Pose, (TArray<float>{0.8f, 0.5f}));

    // Object pointers: any object of the property's class; reading as a base class is fine.
    UReflectTestHolder* Peer = NewObject<UReflectTestHolder>();
    EXPECT_TRUE(SetPropertyValue(Holder, "Peer", Peer));
    EXPECT_TRUE(SetPropertyValue(Holder, "Other", Peer));
    // Starts as null, so the comparison below passes only if the read really stored the pointer.
    UObject* AsObject = nullptr;
    ASSERT_TRUE(GetPropertyValue(Holder, "Peer", AsObject));
    EXPECT_EQ(AsObject, Peer);
    // The static type is only UObject* here, so acceptance depends on the class of the object
    // itself. The next test passes a stranger the same way and is refused.
    UObject* Plain = Peer;
    EXPECT_TRUE(SetPropertyValue(Holder, "Peer", Plain)) << "a UObject* holding the right class fits";
    EXPECT_TRUE(SetPropertyValue(Holder, "Peer", nullptr));
    EXPECT_EQ(Holder->Peer, nullptr);
    EXPECT_TRUE(SetPropertyValue(Holder, "Kind", UReflectTestHolder::StaticClass()));
    EXPECT_EQ(Holder->Kind.Get(), UReflectTestHolder::StaticClass());
    Peer->MarkPendingKill();
}

TEST_F(ReflectionTest, WrongNamesAndTypesAreRefusedWithAReason)
{
    UReflectTestStranger* Stranger = NewObject<UReflectTestStranger>();
    // One refused access: the label for the trace, whether the call returned false, and a piece of
    // text its message must contain.
    struct FRefusal
    {
        const char* Label;
        bool bRefused;
        const char* Needle;
    };
    // One message for each row of Cases, matched by position. A new row needs a larger array and
    // the next index.
    FString E[9];
    float AsFloat = 0.0f;
    UReflectTestHolder* AsHolder = nullptr;
    // The calls run while this array is being initialised, and a braced list is evaluated in
    // order, so E is filled before the loop reads it. Numbers are not converted: 0.5 is a double
    // and is refused for a float. Other is still null when it is read as the subclass, so that
    // refusal comes from the declared type, not from the object.
    const FRefusal Cases[] = {
        {"unknown property", !SetPropertyValue(Holder, "Nope", 1, &E[0]), "no reflected property 'Nope'"},
        {"string into int", !SetPropertyValue(Holder, "Count", FString("5"), &E[1]), "expects int32, given FString"},
        {"double into float", !SetPropertyValue(Holder, "Speed", 0.5, &E[2]), "expects float, given double"},
        {"int read as float", !GetPropertyValue(Holder, "Count", AsFloat, &E[3]), "is int32, read as float"},
        {"wrong object class", !SetPropertyValue(Holder, "Peer", static_cast<UObject*>(Stranger), &E[4]), "not a UReflectTestHolder"},
        {"base pointer read as subclass", !GetPropertyValue(Holder, "Other", AsHolder, &E[5]), "read as UReflectTestHolder*"},
        {"class outside the meta class", !SetPropertyValue(Holder, "Kind", UReflectTestStranger::StaticClass(), &E[6]), "is not a UReflectTestHolder"},
        {"array of another type", !SetPropertyValue(Holder, "Pose", TArray<int32>{1, 2}, &E[7]), "expects TArray<float>, given TArray<int32>"},
        {"null object", !SetPropertyValue(nullptr, "Count", 1, &E[8]), "no object"},
    };
    int32 I = 0;
    for (const FRefusal& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        EXPECT_TRUE(Case.bRefused);
        EXPECT_NE(E[I].Find(Case.Needle), INDEX_NONE) << *E[I];
        ++I;
    }
    // A refusal must leave the old value in place, so the defaults are still here after the failed
    // writes to these three.
    EXPECT_EQ(Holder->Count, 40);
    EXPECT_EQ(Holder->Speed, -5.0f);
    EXPECT_EQ(Holder->Peer, nullptr);

    // Without an error string the refusal is logged.
    FLogCapture Capture;
    EXPECT_FALSE(SetPropertyValue(Holder, "Count", 1.0f));
    // The logged name is the class without its U prefix, then the property, as in the class path
    // used by the Kind row.
    EXPECT_TRUE(Capture.Contains("ReflectTestHolder.Count expects int32, given float"));
    Stranger->MarkPendingKill();
}

TEST_F(ReflectionTest, CallByNameBuildsTheParameterBlock)
{
    FString Error;
    ASSERT_TRUE(CallFunctionByName(Holder, "Reset", &Error)) << *Error;
    EXPECT_EQ(Holder->Calls, 1);
    EXPECT_EQ(Holder->Count, 0);

    int32 Sum = 0;
    // The result variable comes before the error pointer and the arguments after it; 20 and 22 are
    // passed in the order A, B.
    ASSERT_TRUE(CallFunctionByNameWithResult(Holder, "Add", Sum, &Error, 20, 22)) << *Error;
    EXPECT_EQ(Sum, 42);

    UReflectTestHolder* Target = NewObject<UReflectTestHolder>();
    ASSERT_TRUE(CallFunctionByName(Holder, "Aim", &Error, Target, FVector(0.0f, 0.0f, 90.0f))) << *Error;
    EXPECT_EQ(Holder->Peer, Target);
    EXPECT_EQ(Holder->Where, FVector(0.0f, 0.0f, 90.0f));

    // Starts as true while the expected answer is false, because Mode is still Idle. A call that
    // never wrote its result would be noticed.
    bool bBusy = true;
    ASSERT_TRUE(CallFunctionByNameWithResult(Holder, "IsMode", bBusy, &Error, EReflectTestMode::Busy)) << *Error;
    EXPECT_FALSE(bBusy);
    // The literal becomes an FName for the first parameter, just as it does when a property is
    // set.
    ASSERT_TRUE(CallFunctionByName(Holder, "Rename", &Error, "Plunger_Socket_T", FText::FromString("Plunge"))) << *Error;
    EXPECT_EQ(Holder->Socket, FName("Plunger_Socket_T"));
    EXPECT_EQ(Holder->Line.ToString(), FString("Plunge"));

    // An out-parameter comes back through the block.
    UFunction* Describe = Holder->FindFunction("Describe");
    ASSERT_NE(Describe, nullptr);
    EXPECT_TRUE(Describe->HasAnyFunctionFlags(FUNC_HasOutParms | FUNC_Const));
    // The block is laid out for this one function and has to outlive the call: Prefix is set
    // before ProcessEvent, which writes OutText into the same memory, and only then can it be
    // read. "the " plus the default label gives "the board".
    FParamBlock Block(Describe);
    ASSERT_TRUE(Block.Set("Prefix", FString("the ")));
    Holder->ProcessEvent(Describe, Block.GetData());
    FString Out;
    ASSERT_TRUE(Block.Get("OutText", Out));
    EXPECT_EQ(Out, FString("the board"));
    Target->MarkPendingKill();
}

TEST_F(ReflectionTest, CallsThatDoNotFitAreRefusedAndNothingRuns)
{
    // A call that must fail, with its own error string to search for the needle.
    struct FBadCall
    {
        const char* Label;
        bool bCalled;
        FString Error;
        const char* Needle;
    };
    FBadCall Calls[5];
    Calls[0] = {"unknown function", false, {}, "has no reflected function 'Jump'"};
    // The row is filled before the call is made. Assigning the row afterwards would replace the
    // message with an empty string.
    Calls[0].bCalled = CallFunctionByName(Holder, "Jump", &Calls[0].Error);
    Calls[1] = {"too few arguments", false, {}, "takes 2 arguments, 1 given"};
    Calls[1].bCalled = CallFunctionByName(Holder, "Add", &Calls[1].Error, 1);
    Calls[2] = {"wrong argument type", false, {}, "parameter 'B' expects int32, given float"};
    // The first argument fits and only the second does not; a float is not turned into an int32
    // even when it is a whole number.
    Calls[2].bCalled = CallFunctionByName(Holder, "Add", &Calls[2].Error, 1, 2.0f);
    Calls[3] = {"argument of another class", false, {}, "parameter 'Target'"};
    UReflectTestStranger* Stranger = NewObject<UReflectTestStranger>();
    // FVector fits Offset, so the refusal can come only from Target.
    Calls[3].bCalled = CallFunctionByName(Holder, "Aim", &Calls[3].Error, static_cast<UObject*>(Stranger), FVector());
    float WrongResult = 0.0f;
    Calls[4] = {"result of another type", false, {}, "does not return float"};
    // Both arguments fit here, so the result type alone stops the call.
    Calls[4].bCalled = CallFunctionByNameWithResult(Holder, "Add", WrongResult, &Calls[4].Error, 1, 2);
    for (const FBadCall& Call : Calls)
    {
        SCOPED_TRACE(Call.Label);
        EXPECT_FALSE(Call.bCalled);
        EXPECT_NE(Call.Error.Find(Call.Needle), INDEX_NONE) << *Call.Error;
    }
    // Aim would have set Peer, so null shows that its body did not run.
    EXPECT_EQ(Holder->Peer, nullptr);
    Stranger->MarkPendingKill();
}

TEST_F(ReflectionTest, FunctionAndPropertyMetadata)
{
    const UClass* Class = UReflectTestHolder::StaticClass();
    // These are the REFLECT_PROPERTY and REFLECT_FUNCTION lines of the holder; adding or removing
    // one changes the number.
    EXPECT_EQ(Class->GetOwnProperties().Num(), 21);
    EXPECT_EQ(Class->GetOwnFunctions().Num(), 6);
    const UFunction* Add = Class->FindFunctionByName("add");
    ASSERT_NE(Add, nullptr) << "names compare without case";
    EXPECT_EQ(Add->GetSignatureText(), FString("int32 Add(int32 A, int32 B)"));
    // Only the two Blueprint flags were passed at registration; Native, Public and Const are added
    // to them.
    EXPECT_EQ(FunctionFlagsToString(Add->GetFunctionFlags()), FString("Native|Public|BlueprintCallable|BlueprintPure|Const"));
    // The return value is not counted as a parameter; it is reached through GetReturnProperty.
    EXPECT_EQ(Add->NumParms(), 2);
    ASSERT_NE(Add->GetReturnProperty(), nullptr);
    EXPECT_EQ(Class->FindFunctionByName("Describe")->GetSignatureText(), FString("void Describe(const FString& Prefix, FString& OutText)"));
    const FProperty* Count = Class->FindPropertyByName("Count");
    EXPECT_EQ(PropertyFlagsToString(Count->GetPropertyFlags()), FString("VisibleAnywhere|BlueprintReadOnly"));
    EXPECT_STREQ(LexToString(Count->GetAccess()), "protected");
    EXPECT_EQ(Count->GetOwnerClass(), Class);
}

// Each death test statement runs in a child process, so the fatal stop does not end the test run.
// No fixture is needed, as registration works without an object.
TEST(ReflectionRegistrationDeathTest, MisregisteredMembersStopStartUp)
{
    // Parameter names must match the arity; a name may be registered only once.
    EXPECT_DEATH(([] {
                     // The extra parentheses around the lambda keep the commas in its body from
                     // splitting the macro's arguments. One name is offered for Add's two
                     // parameters.
                     const char* const Names[] = {"A"};
                     TNativeFunction<UReflectTestHolder, int32 (UReflectTestHolder::*)(int32, int32) const, int32, int32, int32> Bad(
                         "Add", &UReflectTestHolder::Add, Names, 1, FUNC_Native);
                 }()),
                 "Add registers 1 parameter names for 2 parameters");
}
