/*
 * Wraps a class pointer and checks it on reading, not on storing. The constructor from a UClass
 * keeps whatever it is given; Get(), which the conversions and GetDefaultObject() go through,
 * tests it against T at each call.
 */
#pragma once

#include "Core/Class.h"

// A class that must be T or derive from it. Get() yields null for any other class.
template <typename T>
class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(UClass* InClass) : Class(InClass) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    TSubclassOf(const TSubclassOf<U>& Other) : Class(Other.Get()) {}

    UClass* Get() const { return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr; }
    operator UClass*() const { return Get(); }
    UClass* operator->() const { return Get(); }
    UClass* operator*() const { return Get(); }
    T* GetDefaultObject() const { return Get() ? static_cast<T*>(Get()->GetDefaultObject()) : nullptr; }

    // Compares the stored pointers without Get(), so two different unfit classes are unequal
    // though both read as null.
    friend bool operator==(const TSubclassOf& A, const TSubclassOf& B) { return A.Class == B.Class; }
    friend bool operator!=(const TSubclassOf& A, const TSubclassOf& B) { return A.Class != B.Class; }

private:
    UClass* Class = nullptr;
};
