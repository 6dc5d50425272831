#include "CoreMinimal.h"

#include <gtest/gtest.h>

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FDelegateTestSignature, UObject*, Other, int32, Index);

class UDelegateTestListener : public UObject
{
    GENERATED_BODY(UDelegateTestListener, UObject)
public:
    UFUNCTION() void OnPoke(UObject* Other, int32 Index)
    {
        Seen.Add(Index);
        LastOther = Other;
        if (Source && bRebindWhilePoked) Source->AddDynamic(this, &UDelegateTestListener::OnOtherPoke);
    }
    UFUNCTION() void OnOtherPoke(UObject*, int32 Index) { Seen.Add(100 + Index); }
    void NotReflected(UObject*, int32 Index) { Seen.Add(-Index); }
    UFUNCTION() void WrongShape(UObject*, float) {}

    TArray<int32> Seen;
    UObject* LastOther = nullptr;
    FDelegateTestSignature* Source = nullptr;
    bool bRebindWhilePoked = false;
};
IMPLEMENT_CLASS(UDelegateTestListener, "/Script/PelmoraTests")
void UDelegateTestListener::RegisterReflection(TClassBuilder<UDelegateTestListener>& C)
{
    C.Function("OnPoke", &ThisClass::OnPoke, {"Other", "Index"});
    C.Function("OnOtherPoke", &ThisClass::OnOtherPoke, {"Other", "Index"});
    C.Function("WrongShape", &ThisClass::WrongShape, {"Other", "Value"});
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
    Event.AddUniqueDynamic(First, &UDelegateTestListener::OnPoke);
    EXPECT_EQ(Event.NumBindings(), 1);
    Event.Broadcast(nullptr, 8);
    EXPECT_EQ(First->Seen, (TArray<int32>{7, 8}));
    EXPECT_EQ(Second->Seen, (TArray<int32>{7}));
    EXPECT_EQ(First->LastOther, nullptr);
}

TEST_F(DelegateTest, UnreflectedOrMisshapedHandlersFailAnEnsureAndAreNotBound)
{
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
    Event.Broadcast(First, 3);
    EXPECT_EQ(First->Seen, (TArray<int32>{3})) << "play goes on with the handlers that did bind";
}

TEST_F(DelegateTest, DeadObjectsAreSkippedAndBindingsMadeDuringABroadcastWaitForTheNext)
{
    Event.AddDynamic(First, &UDelegateTestListener::OnPoke);
    Event.AddDynamic(Second, &UDelegateTestListener::OnPoke);
    First->Source = &Event;
    First->bRebindWhilePoked = true;
    Event.Broadcast(nullptr, 1);
    EXPECT_EQ(First->Seen, (TArray<int32>{1}));
    First->bRebindWhilePoked = false;
    Event.Broadcast(nullptr, 2);
    EXPECT_EQ(First->Seen, (TArray<int32>{1, 2, 102}));

    Second->MarkPendingKill();
    Event.Broadcast(nullptr, 3);
    EXPECT_EQ(Second->Seen, (TArray<int32>{1, 2}));
    CollectGarbage();
    Event.Broadcast(nullptr, 4);   // the freed object's binding stays harmless
    EXPECT_EQ(First->Seen, (TArray<int32>{1, 2, 102, 3, 103, 4, 104}));
    Second = NewObject<UDelegateTestListener>();   // for TearDown
    Event.Clear();
    EXPECT_FALSE(Event.IsBound());
}
