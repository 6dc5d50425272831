/*
 * Pins down how names, strings and arrays behave where callers could easily assume otherwise.
 * Names and plain string equality ignore case, and case counts only when asked for. Searches
 * report INDEX_NONE when nothing is found, and substring calls cut bad ranges short, but a bad
 * array index is fatal.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

// The spelling that comes back is the first one made in the process, so this name must not be
// created earlier with other capitals.
TEST(Name, ComparesIgnoringCaseAndKeepsTheFirstSpelling)
{
    const FName First("GrabShpere_NameTest");
    const FName Other("grabshpere_nametest");
    EXPECT_EQ(First, Other);
    EXPECT_EQ(Other.ToString(), FString("GrabShpere_NameTest"));
    EXPECT_NE(First, FName("GrabSphere_NameTest"));
    EXPECT_TRUE(FName().IsNone());
    EXPECT_TRUE(FName("").IsNone());
    EXPECT_TRUE(FName("none").IsNone());
    EXPECT_EQ(FName(NAME_None).ToString(), FString("None"));
    // Equal names must hash alike, or a hash map could miss a key written in other capitals.
    EXPECT_EQ(std::hash<FName>()(First), std::hash<FName>()(Other));
}

TEST(String, EqualityIgnoresCaseUnlessAsked)
{
    const FString A("Tip_Socket");
    EXPECT_TRUE(A == "tip_socket");
    EXPECT_FALSE(A.Equals("tip_socket", ESearchCase::CaseSensitive));
    EXPECT_TRUE(A.Equals("Tip_Socket", ESearchCase::CaseSensitive));
    EXPECT_EQ(std::hash<FString>()(A), std::hash<FString>()(FString("TIP_SOCKET")));
    // The strings first differ at the fifth character, where S sorts before T.
    EXPECT_LT(A.Compare("Tip_T"), 0);
}

TEST(String, EditingAndSearching)
{
    const FString S("/Game/Models/DewarMesh.DewarMesh");
    EXPECT_EQ(S.Len(), 32);
    // The first match starts after "/Game/Models/", which is 13 characters; the search from the
    // end finds the one after the dot, at 23.
    EXPECT_EQ(S.Find("dewarmesh"), 13);
    EXPECT_EQ(S.Find("DewarMesh", ESearchCase::CaseSensitive, ESearchDir::FromEnd), 23);
    EXPECT_EQ(S.Find("Nope"), INDEX_NONE);
    EXPECT_TRUE(S.StartsWith("/game/"));
    EXPECT_FALSE(S.StartsWith("/game/", ESearchCase::CaseSensitive));
    EXPECT_TRUE(S.EndsWith(".DewarMesh"));
    EXPECT_EQ(S.Left(5), FString("/Game"));
    EXPECT_EQ(S.Right(4), FString("Mesh"));
    EXPECT_EQ(S.Mid(6, 6), FString("Models"));
    // A start past the end or a negative count gives an empty string, not an error.
    EXPECT_EQ(S.Mid(40), FString(""));
    EXPECT_EQ(S.Left(-3), FString(""));
    FString Left, Right;
    ASSERT_TRUE(S.Split(".", &Left, &Right));
    EXPECT_EQ(Left, FString("/Game/Models/DewarMesh"));
    EXPECT_EQ(Right, FString("DewarMesh"));
    EXPECT_EQ(FString("a-b-c").Replace("-", "::"), FString("a::b::c"));
    EXPECT_EQ(FString("  x y \t").TrimStartAndEnd(), FString("x y"));
    // Compared with case, since a plain == would also pass if ToUpper did nothing.
    EXPECT_EQ(FString("Mixed").ToUpper().Equals("MIXED", ESearchCase::CaseSensitive), true);
    EXPECT_EQ(FString("a") + "b" + FString("c"), FString("abc"));
}

TEST(String, PrintfAndNumbers)
{
    EXPECT_STREQ(*FString::Printf("%s scored %d (%.1f)", "Trainee", 35, -5.0f), "Trainee scored 35 (-5.0)");
    EXPECT_STREQ(*FString::Printf("%s", ""), "");
    EXPECT_STREQ(*FString::FromInt(-12), "-12");
    // 0.1f widens to a double slightly above 0.1 and must still print as "0.1"; negative zero
    // loses its sign.
    const std::pair<double, const char*> Floats[] = {{1.0, "1.0"}, {0.5, "0.5"}, {-5.0, "-5.0"}, {0.1f, "0.1"}, {1234.5, "1234.5"}, {0.0, "0.0"}, {-0.0, "0.0"}, {1e-30, "1e-30"}};
    for (const auto& [Value, Text] : Floats)
    {
        EXPECT_STREQ(*FString::SanitizeFloat(Value), Text) << Value;
    }
}

TEST(Array, EngineCallsOnAVector)
{
    TArray<int32> A{3, 1, 3, 2};
    EXPECT_EQ(A.Num(), 4);
    EXPECT_EQ(A.Find(3), 0);
    // Remove takes out every match and returns how many, here both 3s.
    EXPECT_EQ(A.Remove(3), 2);
    EXPECT_EQ(A, (TArray<int32>{1, 2}));
    // Returns the index of the element, whether it was already there (2 at 1) or has just been
    // added (9 at 2).
    EXPECT_EQ(A.AddUnique(2), 1);
    EXPECT_EQ(A.AddUnique(9), 2);
    A.Insert(0, 0);
    EXPECT_EQ(A, (TArray<int32>{0, 1, 2, 9}));
    // Takes an index and a count, so the elements 1 and 2 go.
    A.RemoveAt(1, 2);
    EXPECT_EQ(A, (TArray<int32>{0, 9}));
    EXPECT_TRUE(A.IsValidIndex(1));
    EXPECT_FALSE(A.IsValidIndex(2));
    EXPECT_FALSE(A.IsValidIndex(-1));
    EXPECT_EQ(A.Pop(), 9);
    EXPECT_EQ(A.Last(), 0);
    A.Empty();
    EXPECT_EQ(A.Num(), 0);
}

TEST(ArrayDeathTest, OutOfBoundsIsFatalWithTheIndex)
{
    TArray<float> Params{0.0f, 1.0f};
    EXPECT_DEATH((void)Params[2], "Array index out of bounds: 2 from an array of size 2");
    EXPECT_DEATH(Params.RemoveAt(-1), "Array remove out of bounds");
}
