/*
 * Checks the hand's animation instance, which holds a grip state and a pose array, both from C++
 * and through reflection. A table of inputs drives SetGripState directly and by function name, and
 * the two routes must end in the same state and pose. The remaining tests fix the starting pose,
 * the outer object the class demands, its reflected members and the grip enum's names and values.
 * The instances share one mesh component as their outer, and the test that makes one marks it for
 * kill.
 */
#include "Scene/SkeletalMeshComponent.h"
#include "VirtualReality/TP_HandAnimInstance.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
struct FGripCase
{
    const char* Label;
    EGrip_Code State;
    TArray<float> Input;
    TArray<float> Expected;
};

// Only an input of exactly two values is taken. Lengths 0, 1 and 3 all give the rest pose, so {5}
// becomes {0, 1} and not {5, 1}. Accepted values aren't clamped: 2.0 comes back as 2.0. The state
// is set even when the values are refused.
const FGripCase GGripCases[] = {
    {"empty input falls back to the rest pose", EGrip_Code::Grab, {}, {0.0f, 1.0f}},
    {"one value falls back to the rest pose", EGrip_Code::Grab, {5.0f}, {0.0f, 1.0f}},
    {"three values fall back to the rest pose", EGrip_Code::Grab, {1.0f, 2.0f, 3.0f}, {0.0f, 1.0f}},
    {"two values are taken as they are", EGrip_Code::CanGrab, {0.8f, 0.5f}, {0.8f, 0.5f}},
    {"open with two values", EGrip_Code::Open, {2.0f, 1.0f}, {2.0f, 1.0f}},
};

// Animation instances live inside a skeletal mesh component, as the hand's mesh makes them.
UTP_HandAnimInstance* NewHandAnim()
{
    static USkeletalMeshComponent* const Mesh = NewObject<USkeletalMeshComponent>();
    return NewObject<UTP_HandAnimInstance>(Mesh);
}
}

TEST(HandAnimInstance, StartsOpenWithTheRestPose)
{
    UTP_HandAnimInstance* Anim = NewHandAnim();
    EXPECT_EQ(Anim->GetCurrentGripState(), EGrip_Code::Open);
    EXPECT_EQ(Anim->GetHandGuestureParameters(), (TArray<float>{0.0f, 1.0f}));
    EXPECT_TRUE(Anim->IsA<UAnimInstance>());
    EXPECT_TRUE(UTP_HandAnimInstance::StaticClass()->HasAnyClassFlags(CLASS_Transient));
    EXPECT_TRUE(Anim->GetOuter()->IsA<USkeletalMeshComponent>());
    Anim->MarkPendingKill();
    // Anywhere else is a programming error, as for every animation instance.
    EXPECT_EQ(UTP_HandAnimInstance::StaticClass()->GetClassWithin(), USkeletalMeshComponent::StaticClass());
    // A death test runs its statement in a child process, so the abort doesn't end this run. With
    // no outer given the object would go into the transient package, which is why the message
    // names it.
    EXPECT_DEATH(NewObject<UTP_HandAnimInstance>(), "Object of class TP_HandAnimInstance must be inside a SkeletalMeshComponent, not /Engine/Transient");
    EXPECT_DEATH(NewObject<UTP_HandAnimInstance>(NewObject<UObject>()), "must be inside a SkeletalMeshComponent");
}

TEST(HandAnimInstance, SetGripStateKeepsExactlyTwoPoseValues)
{
    for (const FGripCase& Case : GGripCases)
    {
        SCOPED_TRACE(Case.Label);
        // Straight from code, and through the reflection call content makes.
        UTP_HandAnimInstance* Direct = NewHandAnim();
        // Moves the instance off its defaults first. A row that expects {0, 1} then proves that
        // the old {0.3, 0.4} was overwritten, not that the call left the array alone.
        Direct->SetGripState(EGrip_Code::CanGrab, {0.3f, 0.4f});
        Direct->SetGripState(Case.State, Case.Input);
        EXPECT_EQ(Direct->GetCurrentGripState(), Case.State);
        EXPECT_EQ(Direct->GetHandGuestureParameters(), Case.Expected);

        UTP_HandAnimInstance* ByName = NewHandAnim();
        FString Error;
        ASSERT_TRUE(CallFunctionByName(ByName, "SetGripState", &Error, Case.State, Case.Input)) << *Error;
        EXPECT_EQ(ByName->GetCurrentGripState(), Case.State);
        EXPECT_EQ(ByName->GetHandGuestureParameters(), Case.Expected);
        Direct->MarkPendingKill();
        ByName->MarkPendingKill();
    }
    CollectGarbage();
}

TEST(HandAnimInstance, ReflectedMembersAsContentSeesThem)
{
    UTP_HandAnimInstance* Anim = NewHandAnim();
    FString Text;
    ASSERT_TRUE(GetPropertyValueAsText(Anim, "CurrentGripState", Text));
    EXPECT_EQ(Text, FString("EGrip_Code::Open"));
    // Writes the private field without going through SetGripState, so the pose is not touched: the
    // array read next is still the rest pose although the state is now Grab.
    ASSERT_TRUE(SetPropertyValueFromText(Anim, "CurrentGripState", "EGrip_Code::Grab"));
    EXPECT_EQ(Anim->GetCurrentGripState(), EGrip_Code::Grab);
    ASSERT_TRUE(GetPropertyValueAsText(Anim, "HandGuestureParameters", Text));
    EXPECT_EQ(Text, FString("(0.0,1.0)"));

    // Both members, in declaration order, private and editable on the defaults only.
    const std::pair<const char*, const char*> Members[] = {{"CurrentGripState", "EGrip_Code"}, {"HandGuestureParameters", "TArray<float>"}};
    const TArray<FProperty*>& Own = UTP_HandAnimInstance::StaticClass()->GetOwnProperties();
    // Must stop the test on a mismatch, because the loop below indexes the array up to this count.
    ASSERT_EQ(Own.Num(), 2);
    for (int32 I = 0; I < 2; ++I)
    {
        SCOPED_TRACE(Members[I].first);
        EXPECT_STREQ(*Own[I]->GetName(), Members[I].first);
        EXPECT_STREQ(*Own[I]->GetCPPType(), Members[I].second);
        EXPECT_EQ(Own[I]->GetAccess(), EAccess::Private);
        // Compared as a whole, so an extra flag fails just as a missing one does.
        EXPECT_EQ(Own[I]->GetPropertyFlags(), uint64(CPF_EditDefaultsOnly | CPF_BlueprintReadWrite));
    }

    const UFunction* SetGrip = UTP_HandAnimInstance::StaticClass()->FindFunctionByName("SetGripState");
    ASSERT_NE(SetGrip, nullptr);
    // The text includes parameter names, so renaming a parameter fails here even if the types stay
    // the same.
    EXPECT_EQ(SetGrip->GetSignatureText(), FString("void SetGripState(EGrip_Code GripState, const TArray<float>& HandGestureInput)"));
    EXPECT_TRUE(SetGrip->HasAnyFunctionFlags(FUNC_BlueprintCallable));
    EXPECT_TRUE(SetGrip->HasAnyFunctionFlags(FUNC_Native));
    Anim->MarkPendingKill();
}

TEST(GripCode, RegisteredNamesAndValues)
{
    UEnum* Enum = StaticEnum<EGrip_Code>();
    ASSERT_NE(Enum, nullptr);
    EXPECT_EQ(StaticEnum<EGrip_Code>(), Enum);
    EXPECT_EQ(Enum->GetPackageName(), FString("/Script/Lumetrix_VR"));
    ASSERT_EQ(Enum->NumEnums(), 3);
    const std::pair<const char*, EGrip_Code> Expected[] = {
        {"EGrip_Code::Open", EGrip_Code::Open}, {"EGrip_Code::CanGrab", EGrip_Code::CanGrab}, {"EGrip_Code::Grab", EGrip_Code::Grab}};
    for (int32 I = 0; I < 3; ++I)
    {
        EXPECT_EQ(Enum->GetNameByIndex(I).ToString(), FString(Expected[I].first));
        EXPECT_EQ(Enum->GetValueByIndex(I), int64(Expected[I].second));
        EXPECT_EQ(Enum->GetNameByValue(int64(Expected[I].second)).ToString(), FString(Expected[I].first));
    }
    // This lookup gives the short name, while GetNameByValue above gives the one qualified with
    // the enum's name. Lookup by name accepts both forms.
    EXPECT_EQ(Enum->GetNameStringByValue(2), FString("Grab"));
    EXPECT_EQ(Enum->GetValueByName("CanGrab"), 1);
    EXPECT_EQ(Enum->GetValueByName("EGrip_Code::CanGrab"), 1);
    EXPECT_EQ(Enum->GetValueByName("Closed"), INDEX_NONE);
    EXPECT_TRUE(Enum->GetNameByValue(3).IsNone());
    EXPECT_EQ(sizeof(EGrip_Code), 1u);
}
