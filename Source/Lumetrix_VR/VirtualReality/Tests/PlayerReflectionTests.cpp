// What content and scripts see of the player pawns: their members in declaration order with
// their specifiers, access and values at construction, and their functions.
#include "CoreMinimal.h"
#include "Core/PropertyAccess.h"
#include "VirtualReality/TP_VirtualRealityPawn_GamePad.h"
#include "VirtualReality/TP_VirtualRealityPawn_Motion.h"

#include <gtest/gtest.h>

namespace
{
// Rows compare flags for equality, so a property with one specifier more or fewer than its row
// fails. This pair covers every row of both pawns except the three result members of the motion
// pawn.
constexpr uint64 GVisible = CPF_VisibleAnywhere | CPF_BlueprintReadOnly;
// Used by Score, Errors and isFinished alone, which are also the only public members in either
// table.
constexpr uint64 GResult = CPF_EditDefaultsOnly | CPF_BlueprintReadWrite;

// One expected property. A row is matched by its position in the table and not by its name, so
// inserting or moving a member in a pawn means doing the same here.
struct FMemberRow
{
    const char* Name;
    // Compared with the property's C++ type text, so a pointer keeps its star, as in
    // "ATP_MotionController*".
    const char* Type;
    uint64 Flags;
    EAccess Access;
    // The text form of the value at construction; "component" for a subobject the constructor
    // makes, "None" for a pointer left empty.
    const char* Value;
};

// One expected function, also matched by position. The signature is compared as text with its
// return type and parameter names, so renaming a parameter fails the test even when no type
// changes.
struct FFunctionRow
{
    const char* Signature;
    uint32 Flags;
};

// The three sets build on each other: GPure holds all of GCallable, which holds all of GPlain.
// Function flags are compared exactly, so a pure function must carry the callable flag as well.
constexpr uint32 GPlain = FUNC_Native | FUNC_Public | FUNC_Final;
constexpr uint32 GCallable = GPlain | FUNC_BlueprintCallable;
constexpr uint32 GPure = GCallable | FUNC_BlueprintPure;

const FMemberRow GMotionMembers[] = {
    {"RootScene", "USceneComponent*", GVisible, EAccess::Private, "component"},
    {"CameraBase", "USceneComponent*", GVisible, EAccess::Private, "component"},
    {"VRCamera", "UCameraComponent*", GVisible, EAccess::Private, "component"},
    {"Score", "float", GResult, EAccess::Public, "-5.0"},
    {"Errors", "int32", GResult, EAccess::Public, "35"},
    {"isFinished", "bool", GResult, EAccess::Public, "false"},
    {"LeftController", "ATP_MotionController*", GVisible, EAccess::Private, "None"},
    {"RightController", "ATP_MotionController*", GVisible, EAccess::Private, "None"},
    {"FadeOutDuration", "float", GVisible, EAccess::Private, "0.1"},
    {"FadeInDuration", "float", GVisible, EAccess::Private, "0.2"},
    {"bIsTeleporting", "bool", GVisible, EAccess::Private, "false"},
    {"TeleportFadeColor", "FLinearColor", GVisible, EAccess::Private, "(R=0.0,G=0.0,B=0.0,A=1.0)"},
    {"ThumbDeadzone", "float", GVisible, EAccess::Private, "0.7"},
    {"bRightStickDown", "bool", GVisible, EAccess::Private, "false"},
    {"bLeftStickDown", "bool", GVisible, EAccess::Private, "false"},
    {"DefaultPlayerHeight", "float", GVisible, EAccess::Private, "180.0"},
    {"bUseControllerRollToRotate", "bool", GVisible, EAccess::Private, "false"},
};

// All eight are plain: they are reflected, but none may carry the blueprint-callable flag. Adding
// it to one of them in the pawn fails its row here.
const FFunctionRow GMotionFunctions[] = {
    {"void ExecuteTeleportation(ATP_MotionController* MotionController)", GPlain},
    {"void TeleportActor(ATP_MotionController* MotionController)", GPlain},
    {"FRotator GetRotationFromInput(float UpAxis, float RightAxis, ATP_MotionController* MotionController)", GPlain},
    {"float GetScore()", GPlain},
    {"void SetScore(float i)", GPlain},
    {"int32 GetErrors()", GPlain},
    {"void SetErrors(int32 i)", GPlain},
    {"void SetisFinished(bool i)", GPlain},
};

// Struct values are written with named fields and one decimal, as in "(X=0.0,Y=0.0,Z=0.0)". A
// changed default in the pawn has to be entered here in that same form.
const FMemberRow GGamePadMembers[] = {
    {"RootScene", "USceneComponent*", GVisible, EAccess::Private, "component"},
    {"CameraBase", "USceneComponent*", GVisible, EAccess::Private, "component"},
    {"VRCamera", "UCameraComponent*", GVisible, EAccess::Private, "component"},
    {"TraceDirection", "UArrowComponent*", GVisible, EAccess::Private, "component"},
    {"TeleportPin", "UStaticMeshComponent*", GVisible, EAccess::Private, "component"},
    {"Ring", "UStaticMeshComponent*", GVisible, EAccess::Private, "component"},
    {"Arrow", "UStaticMeshComponent*", GVisible, EAccess::Private, "component"},
    {"PinnedLocation", "FVector", GVisible, EAccess::Private, "(X=0.0,Y=0.0,Z=0.0)"},
    {"bLocationFound", "bool", GVisible, EAccess::Private, "false"},
    {"bLocationPinned", "bool", GVisible, EAccess::Private, "false"},
    {"PinnedRotation", "FRotator", GVisible, EAccess::Private, "(Pitch=0.0,Yaw=0.0,Roll=0.0)"},
    {"RotationLengthThreshold", "float", GVisible, EAccess::Private, "100.0"},
    {"CurrentLookAtLocation", "FVector", GVisible, EAccess::Private, "(X=0.0,Y=0.0,Z=0.0)"},
    {"bCurrentLocationValid", "bool", GVisible, EAccess::Private, "false"},
    {"FadeOutDuration", "float", GVisible, EAccess::Private, "0.1"},
    {"FadeInDuration", "float", GVisible, EAccess::Private, "0.2"},
    {"TeleportFadeColor", "FLinearColor", GVisible, EAccess::Private, "(R=0.0,G=0.0,B=0.0,A=1.0)"},
    {"DefaultPlayerHeight", "float", GVisible, EAccess::Private, "180.0"},
    {"RingGlowMatInst", "UMaterialInstanceDynamic*", GVisible, EAccess::Private, "None"},
    {"bUseGamepad", "bool", GVisible, EAccess::Private, "true"},
};

// Only the first function takes non-const references, which it fills for its caller, hence the
// extra out-parameter flag on its row.
const FFunctionRow GGamePadFunctions[] = {
    {"bool GetTeleportDestination(FVector& MyLocation, FVector& HitNormal)", GPure | FUNC_HasOutParms},
    {"FVector GetThumbstickFacingDirection()", GPure},
    {"bool ShouldUpdateFacingDirection()", GPure},
    {"void UpdateTeleportDirection()", GCallable},
    {"void TeleportActor()", GPlain},
};

// The array references let the compiler deduce both row counts, so no count is kept by hand. The
// function must return void because the ASSERT macros return from it; after a failed one, the
// remaining members and functions go unchecked.
template <size_t NM, size_t NF>
void ExpectReflected(UClass* Class, const FMemberRow (&Members)[NM], const FFunctionRow (&Functions)[NF])
{
    // Values are read from the class default object, so the test needs no world and no spawned
    // pawn.
    const UObject* Defaults = Class->GetDefaultObject();
    ASSERT_NE(Defaults, nullptr);
    const TArray<FProperty*>& Properties = Class->GetOwnProperties();
    // Guards the indexing below: with 17 rows for the motion pawn, an 18th property stops the test
    // here instead of being passed over.
    ASSERT_EQ(Properties.Num(), int32(NM));
    for (int32 i = 0; i < int32(NM); ++i)
    {
        const FMemberRow& Row = Members[i];
        // Names the member in any failure of this pass, since the checks themselves are the same
        // for every row.
        SCOPED_TRACE(Row.Name);
        const FProperty* Property = Properties[i];
        EXPECT_EQ(Property->GetName(), FString(Row.Name));
        EXPECT_EQ(Property->GetCPPType(), FString(Row.Type));
        EXPECT_EQ(Property->GetPropertyFlags(), Row.Flags);
        EXPECT_EQ(Property->GetAccess(), Row.Access);
        // "component" is a marker and no real text form, so such a row is checked through the
        // pointer and skips the text comparison at the end of the loop.
        if (FString(Row.Value) == "component")
        {
            UObject* Component = nullptr;
            ASSERT_TRUE(GetPropertyValue(Defaults, Property->GetFName(), Component));
            ASSERT_NE(Component, nullptr);
            // The default object must own the component itself; a pointer to an object made
            // elsewhere would pass the null check but fail this one.
            EXPECT_EQ(Component->GetOuter(), Defaults);
            continue;
        }
        FString Text;
        FString Error;
        ASSERT_TRUE(GetPropertyValueAsText(Defaults, Property->GetFName(), Text, &Error)) << *Error;
        EXPECT_EQ(Text, FString(Row.Value));
    }
    const TArray<UFunction*>& Own = Class->GetOwnFunctions();
    // The same guard for functions: the counts must agree before the two lists are walked side by
    // side.
    ASSERT_EQ(Own.Num(), int32(NF));
    for (int32 i = 0; i < int32(NF); ++i)
    {
        SCOPED_TRACE(Functions[i].Signature);
        EXPECT_EQ(Own[i]->GetSignatureText(), FString(Functions[i].Signature));
        EXPECT_EQ(Own[i]->GetFunctionFlags(), Functions[i].Flags);
    }
}
} // namespace

TEST(PlayerReflection, MotionPawnMembersAndFunctionsAsDeclared)
{
    ExpectReflected(ATP_VirtualRealityPawn_Motion::StaticClass(), GMotionMembers, GMotionFunctions);
}

TEST(PlayerReflection, GamePadPawnMembersAndFunctionsAsDeclared)
{
    ExpectReflected(ATP_VirtualRealityPawn_GamePad::StaticClass(), GGamePadMembers, GGamePadFunctions);
}
