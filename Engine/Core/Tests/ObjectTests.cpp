#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
int32 GThingConstructions = 0;
}

class UCoreTestThing : public UObject
{
    GENERATED_BODY(UCoreTestThing, UObject)
public:
    UCoreTestThing()
    {
        ++GThingConstructions;
        Part = CreateDefaultSubobject<UObject>(TEXT("Part"));
    }
    UPROPERTY() int32 Count = 7;
    UPROPERTY() float Speed = 1.5f;
    UPROPERTY() UObject* Target = nullptr;
    UPROPERTY() TArray<UObject*> Targets;
    UPROPERTY() UObject* Part = nullptr;

    UFUNCTION() void Bump(int32 By) { Count += By; }
    UFUNCTION() int32 Twice(int32 V) const { return 2 * V; }
};

IMPLEMENT_CLASS(UCoreTestThing, "/Script/PelmoraTests")
void UCoreTestThing::RegisterReflection(TClassBuilder<UCoreTestThing>& C)
{
    C.Property("Count", &ThisClass::Count, CPF_EditAnywhere | CPF_BlueprintReadWrite);
    C.Property("Speed", &ThisClass::Speed);
    C.Property("Target", &ThisClass::Target);
    C.Property("Targets", &ThisClass::Targets);
    C.Property("Part", &ThisClass::Part, CPF_VisibleAnywhere, EAccess::Private);
    C.Function("Bump", &ThisClass::Bump, {"By"});
    C.Function("Twice", &ThisClass::Twice, {"V"});
}

TEST(ObjectSmoke, DefaultObjectBuiltAtStartUpAndCallsByName)
{
    UCoreTestThing* Default = UCoreTestThing::StaticClass()->GetDefaultObject<UCoreTestThing>();
    ASSERT_NE(Default, nullptr);
    const int32 Before = GThingConstructions;
    UCoreTestThing* Thing = NewObject<UCoreTestThing>();
    EXPECT_EQ(GThingConstructions, Before + 1);
    EXPECT_TRUE(CallFunctionByName(Thing, "Bump", nullptr, 3));
    EXPECT_EQ(Thing->Count, 10);
    int32 Result = 0;
    EXPECT_TRUE(CallFunctionByNameWithResult(Thing, "Twice", Result, nullptr, 21));
    EXPECT_EQ(Result, 42);
    FString Error;
    EXPECT_FALSE(CallFunctionByName(Thing, "Bump", &Error, FString("x")));
    EXPECT_NE(Error.Find("int32"), INDEX_NONE) << *Error;

    UCoreTestThing* Other = NewObject<UCoreTestThing>();
    Thing->Target = Other;
    Thing->Targets = {Other, Thing};
    Other->MarkPendingKill();
    CollectGarbage();
    EXPECT_EQ(Thing->Target, nullptr);
    ASSERT_EQ(Thing->Targets.Num(), 2);
    EXPECT_EQ(Thing->Targets[0], nullptr);
    EXPECT_EQ(Thing->Targets[1], Thing);
    Thing->MarkPendingKill();
    CollectGarbage();
}
