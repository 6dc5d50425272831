/*
 * Implements FString's formatting, comparison, searching, slicing and hashing on top of a
 * std::string of bytes. Slicing clamps its arguments instead of failing, whereas indexing checks
 * its bounds. StartsWith and EndsWith are built from slices and Equals; Replace and Split are
 * built on Find and Mid. Case folding goes byte by byte through the C library, so it depends on
 * the current C locale and does not understand multi-byte characters.
 */
#include "Core/String.h"
#include "Core/AssertionMacros.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>

namespace
{
// tolower is undefined for negative values other than EOF, so a byte above 127 in a signed char
// must pass through unsigned char.
char Lower(char C) { return static_cast<char>(std::tolower(static_cast<unsigned char>(C))); }

bool CharsEqual(char A, char B, ESearchCase::Type Case)
{
    return Case == ESearchCase::CaseSensitive ? A == B : Lower(A) == Lower(B);
}
}

FString FString::Printf(const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    FString Out = PrintfV(Format, Args);
    va_end(Args);
    return Out;
}

// Formats twice: once into nothing to learn the length, then into a string of exactly that size. A
// formatting error or empty output gives an empty string.
FString FString::PrintfV(const char* Format, va_list Args)
{
    va_list Copy;
    // vsnprintf uses up its va_list, so the measuring pass works on a copy and leaves Args for the
    // real one.
    va_copy(Copy, Args);
    const int Needed = std::vsnprintf(nullptr, 0, Format, Copy);
    va_end(Copy);
    std::string Out;
    if (Needed > 0)
    {
        Out.resize(static_cast<size_t>(Needed));
        // The extra byte is for the terminator, which lands on the string's own closing null.
        std::vsnprintf(Out.data(), Out.size() + 1, Format, Args);
    }
    return FString(std::move(Out));
}

// Works to float precision even though Value is a double: with one decimal at least, 3 gives "3.0"
// and 0.1f gives "0.1", not its long double expansion. Tiny values such as 1e-30 find no match
// within 17 decimals and go on to the exponent form below.
FString FString::SanitizeFloat(double Value, int32 MinFractionalDigits)
{
    if (Value == 0.0)
    {
        Value = 0.0;   // no "-0.0"
    }
    char Buffer[512];
    if (std::fabs(Value) < 1e15)
    {
        // Fewest decimals that read back as the same float.
        for (int Decimals = std::max(MinFractionalDigits, 0); Decimals <= 17; ++Decimals)
        {
            std::snprintf(Buffer, sizeof(Buffer), "%.*f", Decimals, Value);
            if (static_cast<float>(std::strtod(Buffer, nullptr)) == static_cast<float>(Value))
            {
                return FString(Buffer);
            }
        }
    }
    // Large values: the fewest significant digits that read back as the same float (beyond a
    // float's range, nine at most).
    constexpr double FloatMax = std::numeric_limits<float>::max();
    for (int Digits = 1; Digits <= 9; ++Digits)
    {
        std::snprintf(Buffer, sizeof(Buffer), "%.*g", Digits, Value);
        const double Read = std::strtod(Buffer, nullptr);
        // Rounding to few digits can push a value near FloatMax past it, so Read is checked before
        // the cast to float.
        if (std::fabs(Value) <= FloatMax && std::fabs(Read) <= FloatMax && static_cast<float>(Read) == static_cast<float>(Value)) break;
    }
    return FString(Buffer);
}

bool FString::Equals(const FString& Other, ESearchCase::Type Case) const
{
    return Case == ESearchCase::CaseSensitive ? Data == Other.Data : Compare(Other, Case) == 0;
}

// Orders by unsigned byte value; if one string is a prefix of the other, the shorter comes first,
// so "abc" against "abcd" gives -1.
int32 FString::Compare(const FString& Other, ESearchCase::Type Case) const
{
    const size_t N = std::min(Data.size(), Other.Data.size());
    for (size_t I = 0; I < N; ++I)
    {
        const char A = Case == ESearchCase::CaseSensitive ? Data[I] : Lower(Data[I]);
        const char B = Case == ESearchCase::CaseSensitive ? Other.Data[I] : Lower(Other.Data[I]);
        if (A != B)
        {
            return static_cast<unsigned char>(A) < static_cast<unsigned char>(B) ? -1 : 1;
        }
    }
    if (Data.size() == Other.Data.size())
    {
        return 0;
    }
    return Data.size() < Other.Data.size() ? -1 : 1;
}

int32 FString::Find(const FString& Sub, ESearchCase::Type Case, ESearchDir::Type Dir) const
{
    const size_t N = Data.size(), M = Sub.Data.size();
    // Also protects the unsigned N - M + 1 below, which would wrap if Sub were longer.
    if (M > N)
    {
        return INDEX_NONE;
    }
    auto MatchesAt = [&](size_t At) {
        for (size_t J = 0; J < M; ++J)
        {
            if (!CharsEqual(Data[At + J], Sub.Data[J], Case))
            {
                return false;
            }
        }
        return true;
    };
    if (Dir == ESearchDir::FromStart)
    {
        for (size_t I = 0; I + M <= N; ++I)
        {
            if (MatchesAt(I)) return static_cast<int32>(I);
        }
    }
    else
    {
        for (size_t I = N - M + 1; I-- > 0;)
        {
            if (MatchesAt(I)) return static_cast<int32>(I);
        }
    }
    return INDEX_NONE;
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type Case) const
{
    return Prefix.Len() <= Len() && Left(Prefix.Len()).Equals(Prefix, Case);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type Case) const
{
    return Suffix.Len() <= Len() && Right(Suffix.Len()).Equals(Suffix, Case);
}

// Out-of-range counts are clamped: a negative one gives an empty string, one beyond the length
// gives the whole.
FString FString::Left(int32 Count) const
{
    return FString(Data.substr(0, static_cast<size_t>(std::clamp(Count, 0, Len()))));
}

FString FString::Right(int32 Count) const
{
    const int32 C = std::clamp(Count, 0, Len());
    return FString(Data.substr(static_cast<size_t>(Len() - C)));
}

FString FString::Mid(int32 Start, int32 Count) const
{
    const int32 S = std::clamp(Start, 0, Len());
    // Count is limited to what remains after S, so a huge Count means "to the end" and S + C
    // cannot overflow.
    const int32 C = std::clamp(Count, 0, Len() - S);
    return FString(Data.substr(static_cast<size_t>(S), static_cast<size_t>(C)));
}

FString FString::ToUpper() const
{
    std::string Out = Data;
    for (char& C : Out) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return FString(std::move(Out));
}

FString FString::ToLower() const
{
    std::string Out = Data;
    for (char& C : Out) C = Lower(C);
    return FString(std::move(Out));
}

FString FString::TrimStartAndEnd() const
{
    size_t B = 0, E = Data.size();
    while (B < E && std::isspace(static_cast<unsigned char>(Data[B]))) ++B;
    while (E > B && std::isspace(static_cast<unsigned char>(Data[E - 1]))) --E;
    return FString(Data.substr(B, E - B));
}

FString FString::Replace(const char* From, const char* To, ESearchCase::Type Case) const
{
    const FString Needle(From);
    // An empty needle matches without consuming anything, so Rest would never shrink and the loop
    // would not end.
    if (Needle.IsEmpty())
    {
        return *this;
    }
    std::string Out;
    FString Rest = *this;
    for (int32 At = Rest.Find(Needle, Case); At != INDEX_NONE; At = Rest.Find(Needle, Case))
    {
        Out += Rest.Data.substr(0, static_cast<size_t>(At));
        // A null To deletes the matches. Replacement text goes to Out and not to Rest, so it is
        // not searched again.
        Out += (To ? To : "");
        Rest = Rest.Mid(At + Needle.Len());
    }
    Out += Rest.Data;
    return FString(std::move(Out));
}

// Without a match both outputs stay as they were, and either may be null. OutLeft must not point
// at this string, because the right part is read after it is written.
bool FString::Split(const FString& Delim, FString* OutLeft, FString* OutRight, ESearchCase::Type Case) const
{
    const int32 At = Find(Delim, Case);
    if (At == INDEX_NONE)
    {
        return false;
    }
    if (OutLeft) *OutLeft = Left(At);
    if (OutRight) *OutRight = Mid(At + Delim.Len());
    return true;
}

// Index must be below Len(), so the terminator cannot be reached this way, and an empty string has
// no valid index.
char& FString::operator[](int32 Index)
{
    checkf(Index >= 0 && Index < Len(), TEXT("String index %d out of bounds (length %d)"), Index, Len());
    return Data[static_cast<size_t>(Index)];
}

const char& FString::operator[](int32 Index) const
{
    checkf(Index >= 0 && Index < Len(), TEXT("String index %d out of bounds (length %d)"), Index, Len());
    return Data[static_cast<size_t>(Index)];
}

// Hashes the lower-cased bytes, so "Abc" and "abc" get the same value, as a key comparison that
// ignores case needs.
size_t std::hash<FString>::operator()(const FString& S) const
{
    size_t H = 1469598103934665603ull;
    for (char C : S)
    {
        H = (H ^ static_cast<unsigned char>(Lower(C))) * 1099511628211ull;
    }
    return H;
}

// Adds surrounding quotes, which make empty strings and outer spaces visible; quotes inside the
// text are not escaped.
std::ostream& operator<<(std::ostream& Out, const FString& S)
{
    return Out << '"' << S.ToStdString() << '"';
}
