/*
 * Refers to an object by slot index and serial number instead of by address. The serial number
 * tells a newer object in a reused slot from the one first named. TWeakObjectPtr adds a type on
 * top and casts on each read.
 */
#pragma once

#include "Core/Object.h"

// Names an object without keeping it: reads null once the object is pending kill or freed,
// also when its slot has been reused by a newer object.
class FWeakObjectPtr
{
public:
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object) { *this = Object; }
    FWeakObjectPtr& operator=(const UObject* Object);

    UObject* Get() const;
    UObject* GetEvenIfPendingKill() const;
    bool IsValid() const { return Get() != nullptr; }
    // Not the opposite of IsValid: a pointer that was never set is neither valid nor stale.
    bool IsStale() const { return ObjectIndex != INDEX_NONE && GetEvenIfPendingKill() == nullptr; }
    void Reset() { ObjectIndex = INDEX_NONE; SerialNumber = 0; }

    friend bool operator==(const FWeakObjectPtr& A, const FWeakObjectPtr& B)
    {
        // Compares identity, not liveness, so pointers to two different dead objects stay unequal
        // though both read null.
        return A.ObjectIndex == B.ObjectIndex && A.SerialNumber == B.SerialNumber;
    }

private:
    int32 ObjectIndex = INDEX_NONE;
    int32 SerialNumber = 0;
};

template <typename T>
class TWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;
    TWeakObjectPtr(const T* Object) : Weak(ToUObject(Object)) {}
    TWeakObjectPtr& operator=(const T* Object) { Weak = ToUObject(Object); return *this; }

    T* Get() const { return Cast<T>(Weak.Get()); }
    // Null when the object is gone, so check before using it.
    T* operator->() const { return Get(); }
    bool IsValid() const { return Get() != nullptr; }
    bool IsStale() const { return Weak.IsStale(); }
    void Reset() { Weak.Reset(); }
    explicit operator bool() const { return IsValid(); }
    friend bool operator==(const TWeakObjectPtr& A, const TWeakObjectPtr& B) { return A.Weak == B.Weak; }

private:
    FWeakObjectPtr Weak;
};
