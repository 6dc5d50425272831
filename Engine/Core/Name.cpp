/*
 * Interns text into one table and hands out its index: lookups go by a lower-cased key while the
 * first spelling is given back, so "Door" and then "DOOR" share one index and both print as
 * "Door".
 */
#include "Core/Name.h"

#include <cctype>
#include <deque>
#include <ostream>
#include <unordered_map>

namespace
{
struct FNameTable
{
    std::deque<std::string> Texts{"None"};            // deque: c_str() of an entry never moves
    std::unordered_map<std::string, int32> ByLower{{"none", 0}};
};

FNameTable& Table()
{
    static FNameTable Instance;
    return Instance;
}

int32 Intern(std::string_view Text)
{
    if (Text.empty())
    {
        return 0;
    }
    std::string Key(Text);
    for (char& C : Key) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    FNameTable& T = Table();
    // The count before adding is the index the new text will take; when the key exists, the
    // offered value is dropped.
    auto [It, bAdded] = T.ByLower.try_emplace(std::move(Key), static_cast<int32>(T.Texts.size()));
    if (bAdded)
    {
        T.Texts.emplace_back(Text);
    }
    return It->second;
}
}

FName::FName(const char* Text) : Index(Text ? Intern(Text) : 0) {}

FName::FName(std::string_view Text) : Index(Intern(Text)) {}

FString FName::ToString() const
{
    return FString(Table().Texts[static_cast<size_t>(Index)]);
}

const char* FName::GetPlainANSIString() const
{
    return Table().Texts[static_cast<size_t>(Index)].c_str();
}

std::ostream& operator<<(std::ostream& Out, FName N)
{
    return Out << N.GetPlainANSIString();
}
