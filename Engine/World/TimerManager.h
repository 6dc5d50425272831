#pragma once

#include "CoreMinimal.h"
#include "Core/PropertyAccess.h"
#include "Core/WeakObjectPtr.h"

#include <functional>
#include <map>
#include <set>
#include <tuple>

// Names one timer. Setting a timer on a handle replaces the timer it named.
struct FTimerHandle
{
    bool IsValid() const { return Handle != 0; }
    void Invalidate() { Handle = 0; }
    friend bool operator==(const FTimerHandle& A, const FTimerHandle& B) { return A.Handle == B.Handle; }
    friend bool operator!=(const FTimerHandle& A, const FTimerHandle& B) { return A.Handle != B.Handle; }

private:
    friend class FTimerManager;
    uint64 Handle = 0;
};

namespace TimerDetail
{
    // Object pointers among bound arguments are kept weakly: a destroyed object arrives as null.
    template <typename T>
    struct TStoredArg
    {
        using Type = T;
        static const T& Load(const T& V) { return V; }
    };
    template <typename T>
    struct TStoredArg<T*>
    {
        static constexpr bool bObject = TIsUObjectClass<T>;
        using Type = std::conditional_t<bObject, TWeakObjectPtr<T>, T*>;
        static T* Load(const Type& V)
        {
            if constexpr (bObject)
            {
                return V.Get();
            }
            else
            {
                return V;
            }
        }
    };
}

// What a timer runs: a member function of an object, or a reflected function called by
// name with bound arguments. Nothing runs once the object is destroyed.
class FTimerDelegate
{
public:
    template <typename UserClass>
    static FTimerDelegate CreateUObject(UserClass* Object, void (UserClass::*Method)())
    {
        FTimerDelegate D;
        D.BindUObject(Object, Method);
        return D;
    }

    template <typename UserClass>
    void BindUObject(UserClass* Object, void (UserClass::*Method)())
    {
        Target = ToUObject(Object);
        Call = [Method](UObject* O) { (static_cast<UserClass*>(O)->*Method)(); };
    }

    // The function is looked up and its arguments type-checked when the timer fires; a
    // mismatch is logged and the call skipped.
    template <typename... ArgTypes>
    void BindUFunction(UObject* Object, FName FunctionName, const ArgTypes&... Args)
    {
        Target = Object;
        Call = [FunctionName, Stored = std::make_tuple(typename TimerDetail::TStoredArg<std::decay_t<ArgTypes>>::Type(Args)...)](UObject* O) {
            std::apply(
                [&](const auto&... S) {
                    FString Error;
                    if (!CallFunctionByName(O, FunctionName, &Error, TimerDetail::TStoredArg<std::decay_t<ArgTypes>>::Load(S)...))
                    {
                        UE_LOG(LogTemp, Error, TEXT("Timer could not call %s: %s"), *FunctionName.ToString(), *Error);
                    }
                },
                Stored);
        };
    }

    bool IsBound() const { return bool(Call); }
    UObject* GetUObject() const { return Target.Get(); }
    const UObject* GetUObjectEvenIfUnreachable() const { return Target.GetEvenIfPendingKill(); }
    void Unbind() { Call = nullptr; Target.Reset(); }

    // False when nothing is bound or the object is gone.
    bool ExecuteIfBound() const;

private:
    FWeakObjectPtr Target;
    std::function<void(UObject*)> Call;
};

// The timers of one world. Time advances only in Tick, which the world calls once per
// frame after physics. A timer is due when the manager's time reaches the time it was
// set plus its delay; due timers fire in order of due time, then of setting. A looping
// timer that fell behind fires once per missed period. Timers set while timers fire
// count from the current time, so they never fire in the same pass.
class FTimerManager
{
public:
    template <typename UserClass>
    void SetTimer(FTimerHandle& InOutHandle, UserClass* Object, void (UserClass::*Method)(), float InRate, bool InbLoop = false, float InFirstDelay = -1.0f)
    {
        SetTimer(InOutHandle, FTimerDelegate::CreateUObject(Object, Method), InRate, InbLoop, InFirstDelay);
    }
    // A rate of 0 or less sets nothing and clears the handle's timer. FirstDelay < 0
    // means the first call comes after one rate.
    void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.0f);

    void ClearTimer(FTimerHandle& InOutHandle);
    void ClearAllTimersForObject(const UObject* Object);

    bool TimerExists(FTimerHandle InHandle) const { return Find(InHandle) != nullptr; }
    bool IsTimerActive(FTimerHandle InHandle) const { return TimerExists(InHandle); }
    // Seconds until the next call; -1 when there is no such timer.
    float GetTimerRemaining(FTimerHandle InHandle) const;
    // Seconds since the timer was set or last fired; -1 when there is no such timer.
    float GetTimerElapsed(FTimerHandle InHandle) const;
    float GetTimerRate(FTimerHandle InHandle) const;
    int32 NumTimers() const { return int32(Timers.size()); }

    void Tick(float DeltaTime);
    double GetTime() const { return Now; }

private:
    struct FTimer
    {
        FTimerDelegate Delegate;
        double Rate = 0.0;
        double Expire = 0.0;
        double Start = 0.0;
        bool bLoop = false;
        uint64 Order = 0;
    };
    const FTimer* Find(FTimerHandle InHandle) const;
    void Remove(uint64 Id);

    std::map<uint64, FTimer> Timers;
    // Due order: (expire time, setting order, id).
    std::set<std::tuple<double, uint64, uint64>> Queue;
    double Now = 0.0;
    uint64 NextId = 1;
    uint64 NextOrder = 1;
};
