/*
 * Checks which body runs when the pickup and drop events are sent to objects of different kinds.
 * The small UObject classes below stand for a native implementer, content that overrides an event
 * properly or with the wrong signature, an implementer with no overrides and a class without the
 * interface; each counts the calls it gets in plain fields. The fixture makes fresh objects for a
 * test and collects them afterwards, so the counters start at zero. The tests send events through
 * the static Execute_ functions, then read the counters, and the last ones pin the reflected shape
 * of the interface and the texts of its fatal checks.
 */
#include "Scene/SceneComponent.h"
#include "VirtualReality/TP_InteractionInterface.h"
#include "World/Actor.h"

#include <gtest/gtest.h>

// A native implementer, as the grabbable props are.
class UInteractTestNative : public UObject, public ITP_InteractionInterface
{
    GENERATED_BODY(UInteractTestNative, UObject)
public:
    // Takes the event when no reflected override exists. It keeps the last AttachTo, null
    // included, so a test can tell that the argument arrived as well as the call.
    void Pickup_Implementation(USceneComponent* AttachTo) override
    {
        ++NativePickups;
        HeldBy = AttachTo;
    }
    void Drop_Implementation() override { ++NativeDrops; }
    int32 NativePickups = 0;
    int32 NativeDrops = 0;
    USceneComponent* HeldBy = nullptr;
};
IMPLEMENT_CLASS(UInteractTestNative, "/Script/PelmoraTests")
void UInteractTestNative::RegisterReflection(TClassBuilder<UInteractTestNative>& C)
{
    // Puts the interface on the reflected class, which is where ImplementsInterface looks.
    // Execute_Pickup and Execute_Drop abort on an object whose class does not have it, as
    // UInteractTestPlain shows.
    C.Interface<ITP_InteractionInterface>();
}

// What a content subclass does: its own reflected Pickup overrides the event.
class UInteractTestContent : public UInteractTestNative
{
    GENERATED_BODY(UInteractTestContent, UInteractTestNative)
public:
    // Counts apart from NativePickups and does not call the native body, so the two counters tell
    // which of the two ran.
    void ContentPickup(USceneComponent* AttachTo)
    {
        ++ContentPickups;
        ContentHeldBy = AttachTo;
    }
    int32 ContentPickups = 0;
    USceneComponent* ContentHeldBy = nullptr;
};
IMPLEMENT_CLASS(UInteractTestContent, "/Script/PelmoraTests")
void UInteractTestContent::RegisterReflection(TClassBuilder<UInteractTestContent>& C)
{
    // The registered name has to be the event's, "Pickup", and not the method's, since the event
    // is matched by name. Drop is not registered here and so still ends in the inherited
    // Drop_Implementation.
    C.Function("Pickup", &ThisClass::ContentPickup, {"AttachTo"}, FUNC_Public | FUNC_Event | FUNC_BlueprintEvent);
}

// Content overrides that do not take the events' parameters: a prop of another class, an extra
// argument, a result.
class UInteractTestMisfit : public UInteractTestNative
{
    GENERATED_BODY(UInteractTestMisfit, UInteractTestNative)
public:
    // Both misfits raise the same counter, which has to stay at 0 whichever event is sent.
    void ActorPickup(AActor*) { ++Overrides; }
    void CountedDrop(int32) { ++Overrides; }
    int32 Overrides = 0;
};
IMPLEMENT_CLASS(UInteractTestMisfit, "/Script/PelmoraTests")
void UInteractTestMisfit::RegisterReflection(TClassBuilder<UInteractTestMisfit>& C)
{
    C.Function("Pickup", &ThisClass::ActorPickup, {"AttachTo"}, FUNC_Public | FUNC_Event | FUNC_BlueprintEvent);
    C.Function("Drop", &ThisClass::CountedDrop, {"Times"}, FUNC_Public | FUNC_Event | FUNC_BlueprintEvent);
}

// The other half of the misfits: the parameters agree with the events, but both methods return
// bool where the events return nothing. Each would raise Overrides if it were run.
class UInteractTestAnswering : public UInteractTestNative
{
    GENERATED_BODY(UInteractTestAnswering, UInteractTestNative)
public:
    bool AnsweringPickup(USceneComponent*) { return ++Overrides > 0; }
    bool AnsweringDrop() { return ++Overrides > 0; }
    int32 Overrides = 0;
};
IMPLEMENT_CLASS(UInteractTestAnswering, "/Script/PelmoraTests")
void UInteractTestAnswering::RegisterReflection(TClassBuilder<UInteractTestAnswering>& C)
{
    C.Function("Pickup", &ThisClass::AnsweringPickup, {"AttachTo"}, FUNC_Public | FUNC_Event | FUNC_BlueprintEvent);
    C.Function("Drop", &ThisClass::AnsweringDrop, {}, FUNC_Public | FUNC_Event | FUNC_BlueprintEvent);
}

// Implements the interface and overrides neither event.
class UInteractTestSilent : public UObject, public ITP_InteractionInterface
{
    GENERATED_BODY(UInteractTestSilent, UObject)
};
IMPLEMENT_CLASS(UInteractTestSilent, "/Script/PelmoraTests")
void UInteractTestSilent::RegisterReflection(TClassBuilder<UInteractTestSilent>& C)
{
    C.Interface<ITP_InteractionInterface>();
}

// Has neither the C++ base nor the reflected interface, so casts to the interface give null and
// sending it an event is fatal.
class UInteractTestPlain : public UObject
{
    GENERATED_BODY(UInteractTestPlain, UObject)
};
IMPLEMENT_CLASS(UInteractTestPlain, "/Script/PelmoraTests")
void UInteractTestPlain::RegisterReflection(TClassBuilder<UInteractTestPlain>&) {}

namespace
{
class InteractionInterfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Hand = NewObject<USceneComponent>(nullptr, USceneComponent::StaticClass(), TEXT("InteractTestHand"));
        Native = NewObject<UInteractTestNative>();
        Content = NewObject<UInteractTestContent>();
        Silent = NewObject<UInteractTestSilent>();
        Plain = NewObject<UInteractTestPlain>();
    }
    void TearDown() override
    {
        // Marking comes before the collection, so that CollectGarbage finds these objects ready to
        // go and the next test does not meet them.
        for (UObject* O : TArray<UObject*>{Hand, Native, Content, Silent, Plain}) O->MarkPendingKill();
        CollectGarbage();
    }
    USceneComponent* Hand = nullptr;
    UInteractTestNative* Native = nullptr;
    UInteractTestContent* Content = nullptr;
    UInteractTestSilent* Silent = nullptr;
    UInteractTestPlain* Plain = nullptr;
};
}

TEST_F(InteractionInterfaceTest, PickupReachesTheNativeBodyThroughTheReflectedEvent)
{
    const UFunction* Found = Native->FindFunction("Pickup");
    ASSERT_NE(Found, nullptr) << "the interface's events are found on implementing classes";
    // The function found belongs to the interface's class, as UInteractTestNative registers no
    // function of its own.
    EXPECT_EQ(Found->GetOwnerClass(), UTP_InteractionInterface::StaticClass());
    ITP_InteractionInterface::Execute_Pickup(Native, Hand);
    EXPECT_EQ(Native->NativePickups, 1);
    EXPECT_EQ(Native->HeldBy, Hand);
    ITP_InteractionInterface::Execute_Drop(Native);
    EXPECT_EQ(Native->NativeDrops, 1);
    // A null component is passed on like any other: the count goes from 1 to 2 and HeldBy from
    // Hand back to null.
    ITP_InteractionInterface::Execute_Pickup(Native, nullptr);
    EXPECT_EQ(Native->NativePickups, 2);
    EXPECT_EQ(Native->HeldBy, nullptr);
}

TEST_F(InteractionInterfaceTest, AContentOverrideRunsInsteadOfTheNativeBody)
{
    ITP_InteractionInterface::Execute_Pickup(Content, Hand);
    EXPECT_EQ(Content->ContentPickups, 1);
    EXPECT_EQ(Content->ContentHeldBy, Hand);
    EXPECT_EQ(Content->NativePickups, 0);
    ITP_InteractionInterface::Execute_Drop(Content);
    EXPECT_EQ(Content->NativeDrops, 1) << "Drop is not overridden, so the native body runs";
}

TEST_F(InteractionInterfaceTest, AContentOverrideThatDoesNotFitTheEventIsLoggedAndNotRun)
{
    // These two are not in the fixture, so the test marks them itself at the end and TearDown's
    // collection picks them up.
    UInteractTestMisfit* Misfit = NewObject<UInteractTestMisfit>();
    UInteractTestAnswering* Answering = NewObject<UInteractTestAnswering>();
    struct FCase
    {
        const char* Label;
        UInteractTestNative* Object;
        // Points at the counter because the two classes each declare their own Overrides, which
        // their common base does not have.
        const int32* Overrides;
        bool bPickup;
        const char* Logged;
    };
    const FCase Cases[] = {
        {"Pickup of another parameter class", Misfit, &Misfit->Overrides, true, "void Pickup(AActor* AttachTo) does not fit"},
        {"Drop with an argument", Misfit, &Misfit->Overrides, false, "void Drop(int32 Times) does not fit"},
        {"Pickup with a result", Answering, &Answering->Overrides, true, "bool Pickup(USceneComponent* AttachTo) does not fit"},
        {"Drop with a result", Answering, &Answering->Overrides, false, "bool Drop() does not fit"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        // A new capture for each case, so that Count sees the lines of that case alone.
        FLogCapture Log;
        if (Case.bPickup)
        {
            ITP_InteractionInterface::Execute_Pickup(Case.Object, Hand);
            // A null pointer would suit a parameter of any class, yet the call is refused too: the
            // signatures are compared, not the value passed. Two calls log two lines, so the
            // message is not held back after the first.
            ITP_InteractionInterface::Execute_Pickup(Case.Object, nullptr);
        }
        else
        {
            ITP_InteractionInterface::Execute_Drop(Case.Object);
        }
        EXPECT_EQ(Log.Count(Case.Logged), Case.bPickup ? 2 : 1);
        EXPECT_EQ(*Case.Overrides, 0);
        EXPECT_EQ(Case.Object->NativePickups + Case.Object->NativeDrops, 0) << "the override stands in for the native body";
    }
    Misfit->MarkPendingKill();
    Answering->MarkPendingKill();
}

TEST_F(InteractionInterfaceTest, EventsWithoutOverridesDoNothing)
{
    ITP_InteractionInterface::Execute_Drop(Silent);
    ITP_InteractionInterface::Execute_Pickup(Silent, Hand);
    // This class has nothing to count, so the test is that both calls return and leave the object
    // alive.
    EXPECT_FALSE(Silent->IsPendingKill());
}

TEST_F(InteractionInterfaceTest, CastsAndInterfaceTestsAreNullSafe)
{
    struct FCase
    {
        const char* Label;
        UObject* Object;
        // The interface is the second base, so its address inside the object can differ from the
        // object's own. The static_cast in the table works out the adjusted pointer that Cast has
        // to return.
        ITP_InteractionInterface* Expected;
        bool bImplements;
    };
    const FCase Cases[] = {
        {"native implementer", Native, static_cast<ITP_InteractionInterface*>(Native), true},
        {"content subclass", Content, static_cast<ITP_InteractionInterface*>(Content), true},
        {"implementer without overrides", Silent, static_cast<ITP_InteractionInterface*>(Silent), true},
        {"not an implementer", Plain, nullptr, false},
        {"null", nullptr, nullptr, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        EXPECT_EQ(Cast<ITP_InteractionInterface>(Case.Object), Case.Expected);
        EXPECT_EQ(Case.Object && Case.Object->GetClass()->ImplementsInterface(UTP_InteractionInterface::StaticClass()), Case.bImplements);
        if (Case.Object)
        {
            EXPECT_FALSE(Case.Object->IsA(UTP_InteractionInterface::StaticClass())) << "an interface is not a base class";
            // GetInterfaceAddress gives an untyped pointer, so the expected one is turned into
            // void* after its adjustment to the interface, not before.
            EXPECT_EQ(Case.Object->GetInterfaceAddress(UTP_InteractionInterface::StaticClass()), static_cast<void*>(Case.Expected));
        }
    }
    // And back from the interface to the object.
    EXPECT_EQ(Cast<UInteractTestNative>(Cast<ITP_InteractionInterface>(Native)), Native);
    // Going back from the interface still checks the object's real class: Native is not a
    // UInteractTestContent, so the result is null and not a wrongly typed pointer.
    EXPECT_EQ(Cast<UInteractTestContent>(Cast<ITP_InteractionInterface>(Native)), nullptr);
    EXPECT_EQ(Cast<UObject>(static_cast<ITP_InteractionInterface*>(nullptr)), nullptr);
}

TEST(InteractionInterface, ReflectedAsAnAbstractInterfaceWithTwoEvents)
{
    UClass* Class = UTP_InteractionInterface::StaticClass();
    EXPECT_EQ(Class->GetName(), FString("TP_InteractionInterface"));
    EXPECT_EQ(Class->GetSuperClass(), UInterface::StaticClass());
    EXPECT_EQ(ClassFlagsToString(Class->GetClassFlags()), FString("Abstract|Native|Interface|MinimalAPI"));
    // Has to hold before the loop, which would check nothing on an empty list.
    ASSERT_EQ(Class->GetOwnFunctions().Num(), 2);
    for (const UFunction* Event : Class->GetOwnFunctions())
    {
        SCOPED_TRACE(*Event->GetName());
        EXPECT_EQ(FunctionFlagsToString(Event->GetFunctionFlags()), FString("Native|Event|Public|BlueprintCallable|BlueprintEvent"));
    }
    EXPECT_EQ(Class->FindFunctionByName("Pickup")->GetSignatureText(), FString("void Pickup(USceneComponent* AttachTo)"));
    EXPECT_EQ(Class->FindFunctionByName("Drop")->GetSignatureText(), FString("void Drop()"));
}

// EXPECT_DEATH runs its statement in a child process, so the objects here survive each abort. The
// expected text is a regular expression, hence the escaped parentheses.
TEST_F(InteractionInterfaceTest, MisuseIsFatalWithTheEngineTexts)
{
    EXPECT_DEATH(ITP_InteractionInterface::Execute_Pickup(nullptr, Hand), "Assertion failed: O != 0");
    EXPECT_DEATH(ITP_InteractionInterface::Execute_Drop(nullptr), "Assertion failed: O != 0");
    EXPECT_DEATH(ITP_InteractionInterface::Execute_Pickup(Plain, Hand),
                 "O->GetClass\\(\\)->ImplementsInterface\\(UTP_InteractionInterface::StaticClass\\(\\)\\)");
    EXPECT_DEATH(ITP_InteractionInterface::Execute_Drop(Plain),
                 "O->GetClass\\(\\)->ImplementsInterface\\(UTP_InteractionInterface::StaticClass\\(\\)\\)");
    // The class overrides Pickup_Implementation, not Pickup, so a direct call lands in the
    // interface's own Pickup, which aborts and names the function to use.
    EXPECT_DEATH(Native->Pickup(Hand), "Do not directly call Event functions in Interfaces. Call Execute_Pickup instead.");
    EXPECT_DEATH(Native->Drop(), "Do not directly call Event functions in Interfaces. Call Execute_Drop instead.");
    // Has the interface but no UObject behind it, so there is no object for the cast to return.
    // That is fatal, whereas a null interface pointer simply casts to null.
    struct FBare : ITP_InteractionInterface
    {
    } Bare;
    EXPECT_DEATH(Cast<UObject>(static_cast<ITP_InteractionInterface*>(&Bare)), "Missing required implementation.");
}
