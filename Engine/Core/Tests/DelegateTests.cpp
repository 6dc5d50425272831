/*
 * Tests dynamic multicast delegates: binding by member function or by name, refusal of handlers
 * that reflection does not know or whose parameters do not fit, and broadcasting while bindings
 * and objects change. A listener object records the calls it gets, and the fixture supplies two of
 * them with one event. The last test repeats the refusal with a real overlap between two trigger
 * actors. Ensure failures are measured as a difference from a count taken at the start, since the
 * counter is shared by the whole program.
 */
#include "CoreMinimal.h"
#include "Physics/BoxComponent.h"
#include "World/Actor.h"
#include "World/World.h"
#include "Physics/OverlapHandler.h"

#include <gtest/gtest.h>

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FDelegateTestSignature, UObject*, Other, int32, Index);

// Records which handler ran through the number it adds to Seen: for index 2, OnPoke adds 2,
// OnOtherPoke 102 and NotReflected -2. One array therefore shows both the handlers that ran and
// their order.
class UDelegateTestListener : public UObject
{
    GENERATED_BODY(UDelegateTestListener, UObject)
public:
    UFUNCTION() void OnPoke(UObject* Other, int32 Index)
    {
        Seen.Add(Index);
        LastOther = Other;
        // Binds to the event that is calling this handler, so the list of bindings grows in the
        // middle of the broadcast.
        if (Source && bRebindWhilePoked) Source->AddDynamic(this, &UDelegateTestListener::OnOtherPoke);
    }
    UFUNCTION() void OnOtherPoke(UObject*, int32 Index) { Seen.Add(100 + Index); }
    void NotReflected(UObject*, int32 Index) { Seen.Add(-Index); }
    // Takes a float where the event passes an int32, so it is known to reflection but does not
    // fit.
    UFUNCTION() void WrongShape(UObject*, float) {}

    TArray<int32> Seen;
    UObject* LastOther = nullptr;
    FDelegateTestSignature* Source = nullptr;
    bool bRebindWhilePoked = false;
};
IMPLEMENT_CLASS(UDelegateTestListener, "/Script/PelmoraTests")
void UDelegateTestListener::RegisterReflection(TClassBuilder<UDelegateTestListener>& C)
{
    // NotReflected must stay out of this list, or the test that expects its binding to be refused
    // would fail.
    REFLECT_FUNCTION(C, OnPoke, {"Other", "Index"});
    REFLECT_FUNCTION(C, OnOtherPoke, {"Other", "Index"});
    REFLECT_FUNCTION(C, WrongShape, {"Other", "Value"});
}

// A trigger box that binds one reflected and one plain handler to its begin-overlap event.
class ADelegateTestTrigger : public AActor
{
    GENERATED_BODY(ADelegateTestTrigger, AActor)
public:
    ADelegateTestTrigger()
    {
        Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
        SetRootComponent(Box);
        Box->InitBoxExtent(FVector(10.0f));
        Box->SetGenerateOverlapEvents(true);
        // The handler that gets refused comes first, so the test also shows that a refusal does
        // not stop the binding after it.
        Box->OnComponentBeginOverlap.AddDynamic(this, &ADelegateTestTrigger::OnPlainOverlapBegin);
        Box->OnComponentBeginOverlap.AddDynamic(this, &ADelegateTestTrigger::OnBoxOverlapBegin);
    }
    UFUNCTION()
    void OnBoxOverlapBegin(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool, const FHitResult&)
    {
        Touched.Add(OtherActor);
    }
    void OnPlainOverlapBegin(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool, const FHitResult&)
    {
        PlainTouched.Add(OtherActor);
    }
    UPROPERTY() UBoxComponent* Box = nullptr;
    TArray<AActor*> Touched;
    TArray<AActor*> PlainTouched;
};
IMPLEMENT_CLASS(ADelegateTestTrigger, "/Script/PelmoraTests")
void ADelegateTestTrigger::RegisterReflection(TClassBuilder<ADelegateTestTrigger>& C)
{
    REFLECT_PROPERTY(C, Box);
    REFLECT_OVERLAP_HANDLER(C, OnBoxOverlapBegin, FUNC_Public);
}

namespace
{
class DelegateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        First = NewObject<UDelegateTestListener>();
        Second = NewObject<UDelegateTestListener>();
    }
    // Marks both listeners, so both pointers must name live objects when a test ends; a test that
    // frees one has to put a new one in its place.
    void TearDown() override
    {
        First->MarkPendingKill();
        Second->MarkPendingKill();
        CollectGarbage();
    }
    FDelegateTestSignature Event;
    UDelegateTestListener* First = nullptr;
    UDelegateTestListener* Second = nullptr;
};
}

TEST_F(DelegateTest, BoundHandlersRunInBindingOrderThroughTheRegistry)
{
    Event.AddDynamic(Second, &UDelegateTestListener::OnPoke);
    Event.AddDynamic(First, &UDelegateTestListener::OnPoke);
    EXPECT_TRUE(Event.IsBound());
    EXPECT_TRUE(Event.IsAlreadyBound(First, &UDelegateTestListener::OnPoke));
    EXPECT_FALSE(Event.IsAlreadyBound(First, &UDelegateTestListener::OnOtherPoke));
    Event.Broadcast(Second, 7);
    EXPECT_EQ(First->Seen, (TArray<int32>{7}));
    EXPECT_EQ(Second->Seen, (TArray<int32>{7}));
    EXPECT_EQ(First->LastOther, Second);

    Event.RemoveDynamic(Second, &UDelegateTestListener::OnPoke);
    // First is already bound to OnPoke, so nothing is added: two bindings less the one just
    // removed leaves 1.
    Event.AddUniqueDynamic(First, &UDelegateTestListener::OnPoke);
    EXPECT_EQ(Event.NumBindings(), 1);
    Event.Broadcast(nullptr, 8);
    EXPECT_EQ(First->Seen, (TArray<int32>{7, 8}));
    EXPECT_EQ(Second->Seen, (TArray<int32>{7}));
    EXPECT_EQ(First->LastOther, nullptr);
}

TEST_F(DelegateTest, UnreflectedOrMisshapedHandlersFailAnEnsureAndAreNotBound)
{
    // An ensure logs once per site, so the sites are reset for the messages to appear even if an
    // earlier test has failed there.
    FDebug::ResetEnsureSites();
    FLogCapture Capture;
    const int32 EnsuresBefore = FDebug::GetEnsureFailureCount();
    Event.AddDynamic(First, &UDelegateTestListener::NotReflected);
    EXPECT_EQ(FDebug::GetEnsureFailureCount(), EnsuresBefore + 1);
    EXPECT_TRUE(Capture.Contains("Unable to bind delegate to 'NotReflected' on DelegateTestListener"));
    EXPECT_TRUE(Capture.Contains("DelegateTestListener::NotReflected is not reflected"));
    EXPECT_EQ(Event.NumBindings(), 0);

    EXPECT_TRUE(Event.AddByName(First, "OnPoke"));
    EXPECT_FALSE(Event.AddByName(First, "WrongShape"));
    EXPECT_TRUE(Capture.Contains("its reflected signature void WrongShape(UObject* Other, float Value) does not fit the event"));
    EXPECT_EQ(FDebug::GetEnsureFailureCount(), EnsuresBefore + 2);
    // The ensure has spoken for this site; a second refusal is still told.
    EXPECT_FALSE(Event.AddByName(Second, "WrongShape"));
    // Both refusals of WrongShape are logged, for First and for Second. With NotReflected before
    // them that makes the three ensure failures checked next.
    EXPECT_EQ(Capture.Count("DelegateTestListener::WrongShape does not take the event's parameters"), 2);
    EXPECT_EQ(FDebug::GetEnsureFailureCount(), EnsuresBefore + 3);
    Event.Broadcast(First, 3);
    // OnPoke, bound by name, is the one binding that was accepted, hence a single entry.
    EXPECT_EQ(First->Seen, (TArray<int32>{3})) << "play goes on with the handlers that did bind";
}

TEST_F(DelegateTest, DeadObjectsAreSkippedAndBindingsMadeDuringABroadcastWaitForTheNext)
{
    Event.AddDynamic(First, &UDelegateTestListener::OnPoke);
    Event.AddDynamic(Second, &UDelegateTestListener::OnPoke);
    First->Source = &Event;
    First->bRebindWhilePoked = true;
    // OnPoke runs for First, adds 1 and binds OnOtherPoke. If this same broadcast reached the new
    // binding, Seen would be {1, 101}.
    Event.Broadcast(nullptr, 1);
    EXPECT_EQ(First->Seen, (TArray<int32>{1}));
    // Turned off before the next broadcast, so that OnPoke does not bind OnOtherPoke a second
    // time.
    First->bRebindWhilePoked = false;
    Event.Broadcast(nullptr, 2);
    EXPECT_EQ(First->Seen, (TArray<int32>{1, 2, 102}));

    // From the mark on, Second gets no calls, though its memory stays readable until the
    // collection below; its Seen can be checked only up to there.
    Second->MarkPendingKill();
    Event.Broadcast(nullptr, 3);
    EXPECT_EQ(Second->Seen, (TArray<int32>{1, 2}));
    CollectGarbage();
    Event.Broadcast(nullptr, 4);   // the freed object's binding stays harmless
    // Two handlers of First are bound by now, so index 3 adds 3 and 103, and index 4 adds 4 and
    // 104.
    EXPECT_EQ(First->Seen, (TArray<int32>{1, 2, 102, 3, 103, 4, 104}));
    Second = NewObject<UDelegateTestListener>();   // for TearDown
    Event.Clear();
    EXPECT_FALSE(Event.IsBound());
}

// Each trigger's constructor binds a handler that is not reflected: every binding fails an
// ensure and warns, and a real overlap reaches only the reflected handler.
TEST(DelegateOverlapTest, AnUnreflectedHandlerIsEnsuredAndSkippedWhenTheBoxesMeet)
{
    UWorld* World = UWorld::CreateWorld();
    FDebug::ResetEnsureSites();
    FLogCapture Log;
    const int32 EnsuresBefore = FDebug::GetEnsureFailureCount();
    ADelegateTestTrigger* Still = World->SpawnActor<ADelegateTestTrigger>(FVector(0, 0, 0), FRotator::ZeroRotator);
    ADelegateTestTrigger* Moving = World->SpawnActor<ADelegateTestTrigger>(FVector(300, 0, 0), FRotator::ZeroRotator);
    ASSERT_NE(Still, nullptr);
    ASSERT_NE(Moving, nullptr);
    // Two spawned actors with one refused binding each. The class default's constructor ran at
    // start-up, before the baseline was taken.
    EXPECT_EQ(FDebug::GetEnsureFailureCount(), EnsuresBefore + 2);
    EXPECT_EQ(Log.Count("DelegateTestTrigger::OnPlainOverlapBegin is not reflected"), 2) << "every refused binding is told";
    World->BeginPlay();

    // The extent is a half size, so the boxes touch once their centres are less than 20 apart. At
    // 200 and 100 they are clear; at 15 they overlap by 5.
    for (const float X : {200.0f, 100.0f, 15.0f})
    {
        Moving->SetActorLocation(FVector(X, 0, 0));
        World->Tick(World->FixedDeltaSeconds);
    }
    // One entry on each side: the overlap is reported to both boxes, and once to each.
    EXPECT_EQ(Still->Touched, (TArray<AActor*>{Moving}));
    EXPECT_EQ(Moving->Touched, (TArray<AActor*>{Still}));
    EXPECT_TRUE(Still->PlainTouched.IsEmpty());
    EXPECT_TRUE(Moving->PlainTouched.IsEmpty());
    World->DestroyWorld();
}
