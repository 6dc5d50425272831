#pragma once

#include "Core/String.h"

enum EName { NAME_None = 0 };

// An interned name. Comparison ignores case, as the engine's names do; the text keeps the casing
// of the first spelling seen. "None" and the empty string are NAME_None.
class FName
{
public:
    FName() = default;
    FName(EName) {}
    FName(const char* Text);
    FName(const FString& Text) : FName(*Text) {}
    FName(std::string_view Text);

    bool IsNone() const { return Index == 0; }
    FString ToString() const;
    const char* GetPlainANSIString() const;   // stays valid for the life of the process
    int32 GetComparisonIndex() const { return Index; }

    friend bool operator==(FName A, FName B) { return A.Index == B.Index; }
    friend bool operator!=(FName A, FName B) { return A.Index != B.Index; }
    friend bool operator==(FName A, EName) { return A.Index == 0; }
    friend bool operator!=(FName A, EName) { return A.Index != 0; }
    // Arbitrary but stable order, for sorted containers only.
    friend bool operator<(FName A, FName B) { return A.Index < B.Index; }

private:
    int32 Index = 0;
};

std::ostream& operator<<(std::ostream& Out, FName N);

template <>
struct std::hash<FName>
{
    size_t operator()(FName N) const { return std::hash<int32>()(N.GetComparisonIndex()); }
};
