/*
 * Each timer lives in a map under its id, with a matching key in a set sorted by due time, then
 * setting order. Setting, clearing and firing must change both together, because a key is found
 * again only from the Expire and Order stored in the map. Tick moves the clock forward and fires
 * from the front of the set.
 */
#include "World/TimerManager.h"

namespace
{
    // Delays are floats and frames add up in steps of 1/90 s: a delay that is a whole
    // number of frames must not slip to the next frame by rounding.
    constexpr double DueTolerance = 1e-5;
}

bool FTimerDelegate::ExecuteIfBound() const
{
    UObject* Object = Target.Get();
    if (!Call || !Object)
    {
        return false;
    }
    Call(Object);
    return true;
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
    // Runs before the checks, so a refused call still removes the old timer and leaves the handle
    // invalid.
    ClearTimer(InOutHandle);
    if (InRate <= 0.0f || !InDelegate.IsBound())
    {
        return;
    }
    FTimer Timer;
    Timer.Delegate = InDelegate;
    Timer.Rate = InRate;
    Timer.bLoop = InbLoop;
    Timer.Start = Now;
    // A first delay of 0 is due at once but waits for a Tick. Set at time 10 with rate 2 and first
    // delay 0.5, a looping timer fires at 10.5, then 12.5.
    Timer.Expire = Now + (InFirstDelay >= 0.0f ? double(InFirstDelay) : double(InRate));
    Timer.Order = NextOrder++;
    const uint64 Id = NextId++;
    Queue.emplace(Timer.Expire, Timer.Order, Id);
    Timers.emplace(Id, std::move(Timer));
    InOutHandle.Handle = Id;
}

void FTimerManager::Remove(uint64 Id)
{
    const auto It = Timers.find(Id);
    if (It == Timers.end())
    {
        return;
    }
    Queue.erase({It->second.Expire, It->second.Order, Id});
    Timers.erase(It);
}

void FTimerManager::ClearTimer(FTimerHandle& InOutHandle)
{
    Remove(InOutHandle.Handle);
    InOutHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const UObject* Object)
{
    if (!Object)
    {
        return;
    }
    // Ids are gathered first because Remove erases from the map being walked.
    TArray<uint64> Doomed;
    for (const auto& [Id, Timer] : Timers)
    {
        if (Timer.Delegate.GetUObjectEvenIfUnreachable() == Object)
        {
            Doomed.Add(Id);
        }
    }
    for (uint64 Id : Doomed)
    {
        Remove(Id);
    }
}

const FTimerManager::FTimer* FTimerManager::Find(FTimerHandle InHandle) const
{
    const auto It = Timers.find(InHandle.Handle);
    return It == Timers.end() ? nullptr : &It->second;
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
    const FTimer* Timer = Find(InHandle);
    return Timer ? float(Timer->Expire - Now) : -1.0f;
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
    const FTimer* Timer = Find(InHandle);
    return Timer ? float(Now - Timer->Start) : -1.0f;
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
    const FTimer* Timer = Find(InHandle);
    return Timer ? float(Timer->Rate) : -1.0f;
}

void FTimerManager::Tick(float DeltaTime)
{
    Now += DeltaTime;
    // Timers set from here on wait for a later pass.
    const uint64 OrderLimit = NextOrder;
    for (;;)
    {
        // The search restarts at the front each round, since a callback may add or erase keys. Due
        // timers with an order at or past the limit are stepped over, not removed.
        auto Due = Queue.begin();
        while (Due != Queue.end() && std::get<0>(*Due) <= Now + DueTolerance && std::get<1>(*Due) >= OrderLimit)
        {
            ++Due;
        }
        if (Due == Queue.end() || std::get<0>(*Due) > Now + DueTolerance)
        {
            break;
        }
        const uint64 Id = std::get<2>(*Due);
        Queue.erase(Due);
        FTimer& Timer = Timers.at(Id);
        // Copied: the callback may clear or replace this very timer.
        const FTimerDelegate Delegate = Timer.Delegate;
        if (Timer.bLoop)
        {
            // The next period counts from the due time, not from Now, so late frames cause no
            // drift. The order is kept, so missed periods fire in this pass: rate 0.5 and one step
            // of 1.6 from time 0 fire for 0.5, 1.0 and 1.5, leaving 2.0 queued.
            Timer.Start = Timer.Expire;
            Timer.Expire += Timer.Rate;
            Queue.emplace(Timer.Expire, Timer.Order, Id);
        }
        else
        {
            Timers.erase(Id);
        }
        if (!Delegate.ExecuteIfBound())
        {
            // Drops a looping timer whose object is gone; a one-shot was already erased, so this
            // does nothing for it.
            Remove(Id);
        }
    }
}
