/*
 * Holds one FString and passes it through unchanged, adding only stricter equality.
 */
#pragma once

#include "Core/Name.h"

// Display text. There is no localisation here, so a text is its culture-invariant string.
class FText
{
public:
    FText() = default;
    static FText FromString(const FString& S) { FText T; T.Text = S; return T; }
    static FText FromName(FName N) { return FromString(N.ToString()); }
    static FText AsCultureInvariant(const FString& S) { return FromString(S); }
    // Returned by reference to one shared object, built on the first call.
    static const FText& GetEmpty() { static const FText Empty; return Empty; }

    const FString& ToString() const { return Text; }
    bool IsEmpty() const { return Text.IsEmpty(); }
    // Plain FString equality ignores case, so texts ask for it explicitly: "Start" and "start"
    // differ here.
    bool EqualTo(const FText& Other) const { return Text.Equals(Other.Text, ESearchCase::CaseSensitive); }
    friend bool operator==(const FText& A, const FText& B) { return A.EqualTo(B); }
    friend bool operator!=(const FText& A, const FText& B) { return !A.EqualTo(B); }

private:
    FString Text;
};
