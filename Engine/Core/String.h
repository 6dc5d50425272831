/*
 * Owns a UTF-8 text and gives game code searching, slicing, formatting and comparing on it.
 * Construction, appending and + turn a null char pointer into empty text, so callers need not test
 * for null first. Searches and == ignore case by default, while Equals() and Compare() respect it
 * unless told otherwise. The hash has to agree with ==, whereas < goes by the raw bytes, so hashed
 * and sorted containers differ on which keys are the same.
 */
#pragma once

#include "Core/CoreTypes.h"

#include <cstdarg>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ESearchCase
{
enum Type { CaseSensitive, IgnoreCase };
}
namespace ESearchDir
{
enum Type { FromStart, FromEnd };
}

// A thin owner of a UTF-8 std::string with the calls game code uses.
// As in the engine, == and != ignore case; Equals() chooses.
class FString
{
public:
    FString() = default;
    FString(const char* Text) : Data(Text ? Text : "") {}
    FString(std::string Text) : Data(std::move(Text)) {}
    FString(std::string_view Text) : Data(Text) {}
    // Copies exactly Count bytes, including any NUL among them, so Text needs no terminator but
    // must have Count readable bytes.
    FString(int32 Count, const char* Text) : Data(Text ? std::string(Text, Count) : std::string()) {}

    static FString Printf(const char* Format, ...) __attribute__((format(printf, 1, 2)));
    // The 0 tells the compiler that there are no arguments to check against the format, since a
    // va_list hides them; Printf gives the position of its first variable argument, 2, instead.
    static FString PrintfV(const char* Format, va_list Args) __attribute__((format(printf, 1, 0)));
    static FString FromInt(int32 Value) { return FString(std::to_string(Value)); }
    // Shortest decimal that reads back as the same float, with at least one decimal ("1.0", "0.5").
    static FString SanitizeFloat(double Value, int32 MinFractionalDigits = 1);
    static FString Chr(char C) { return FString(std::string(1, C)); }

    const char* operator*() const { return Data.c_str(); }
    const std::string& ToStdString() const { return Data; }
    std::string& GetStdString() { return Data; }
    // Counts bytes, not characters: a letter that takes two bytes in UTF-8 adds 2.
    int32 Len() const { return static_cast<int32>(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    void Empty() { Data.clear(); }
    void Reset() { Data.clear(); }

    bool Equals(const FString& Other, ESearchCase::Type Case = ESearchCase::CaseSensitive) const;
    int32 Compare(const FString& Other, ESearchCase::Type Case = ESearchCase::CaseSensitive) const;
    // Compares with INDEX_NONE because a match at the very start has index 0, which would read as
    // false.
    bool Contains(const FString& Sub, ESearchCase::Type Case = ESearchCase::IgnoreCase) const { return Find(Sub, Case) != INDEX_NONE; }
    int32 Find(const FString& Sub, ESearchCase::Type Case = ESearchCase::IgnoreCase, ESearchDir::Type Dir = ESearchDir::FromStart) const;
    bool StartsWith(const FString& Prefix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
    bool EndsWith(const FString& Suffix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;

    FString Left(int32 Count) const;
    FString Right(int32 Count) const;
    FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
    FString ToUpper() const;
    FString ToLower() const;
    FString TrimStartAndEnd() const;
    FString Replace(const char* From, const char* To, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
    bool Split(const FString& Delim, FString* OutLeft, FString* OutRight, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;

    FString& Append(const FString& Text) { Data += Text.Data; return *this; }
    FString& AppendChar(char C) { Data += C; return *this; }
    FString& operator+=(const FString& Text) { Data += Text.Data; return *this; }
    FString& operator+=(const char* Text) { Data += (Text ? Text : ""); return *this; }
    FString& operator+=(char C) { Data += C; return *this; }
    char& operator[](int32 Index);
    const char& operator[](int32 Index) const;

    friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
    friend FString operator+(const FString& A, const char* B) { return FString(A.Data + (B ? B : "")); }
    friend FString operator+(const char* A, const FString& B) { return FString((A ? A : "") + B.Data); }

    // "Lab" == "lab" holds, yet "Lab" < "lab" holds too, because 'L' is 76 and 'l' is 108: a
    // std::set keeps both spellings, a hashed set just one.
    friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
    // A null B becomes an empty FString here, so comparing with null is the same as comparing with
    // "".
    friend bool operator==(const FString& A, const char* B) { return A.Equals(FString(B), ESearchCase::IgnoreCase); }
    friend bool operator!=(const FString& A, const FString& B) { return !(A == B); }
    friend bool operator!=(const FString& A, const char* B) { return !(A == B); }
    // Ordering for sorted containers; case-sensitive so it agrees with std::string.
    friend bool operator<(const FString& A, const FString& B) { return A.Data < B.Data; }

    auto begin() { return Data.begin(); }
    auto end() { return Data.end(); }
    auto begin() const { return Data.begin(); }
    auto end() const { return Data.end(); }

private:
    std::string Data;
};

// For test output and debugging.
std::ostream& operator<<(std::ostream& Out, const FString& S);

template <>
struct std::hash<FString>
{
    size_t operator()(const FString& S) const;   // case-insensitive, like ==
};
