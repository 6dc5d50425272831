/*
 * Wraps std::vector in an array with int32 sizes and indices, where INDEX_NONE stands for not
 * found. Indexing, Last, Pop, Insert and RemoveAt check their bounds through checkf, while
 * iterators and GetData reach the storage unchecked. Searches are linear and use == or a
 * predicate. As with the vector beneath, growing may move the elements, so pointers, references
 * and iterators must not be kept across calls that add, insert or remove.
 */
#pragma once

#include "Core/AssertionMacros.h"
#include "Core/CoreTypes.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

// A thin owner of a std::vector with the engine's array calls. Indexing is bounds-checked
// (a bad index is a fatal error, never a silent read past the end).
template <typename T>
class TArray
{
    static_assert(!std::is_same_v<T, bool>, "TArray<bool> is not supported (std::vector<bool> is not a container of bools)");

public:
    using ElementType = T;

    TArray() = default;
    TArray(std::initializer_list<T> Init) : Data(Init) {}
    TArray(const T* Ptr, int32 Count) : Data(Ptr, Ptr + Count) {}
    explicit TArray(std::vector<T> Items) : Data(std::move(Items)) {}

    int32 Num() const { return static_cast<int32>(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
    T* GetData() { return Data.data(); }
    const T* GetData() const { return Data.data(); }
    const std::vector<T>& ToStdVector() const { return Data; }

    T& operator[](int32 Index)
    {
        checkf(IsValidIndex(Index), TEXT("Array index out of bounds: %d from an array of size %d"), Index, Num());
        return Data[static_cast<size_t>(Index)];
    }
    const T& operator[](int32 Index) const
    {
        checkf(IsValidIndex(Index), TEXT("Array index out of bounds: %d from an array of size %d"), Index, Num());
        return Data[static_cast<size_t>(Index)];
    }
    // Counts back from the end: with 5 elements, Last(1) is index 3. On an empty array the index
    // is -1, which operator[] rejects.
    T& Last(int32 IndexFromEnd = 0) { return (*this)[Num() - 1 - IndexFromEnd]; }
    const T& Last(int32 IndexFromEnd = 0) const { return (*this)[Num() - 1 - IndexFromEnd]; }
    T& Top() { return Last(); }

    // Returns the index of the new element, which is the old size.
    int32 Add(const T& Item) { Data.push_back(Item); return Num() - 1; }
    int32 Add(T&& Item) { Data.push_back(std::move(Item)); return Num() - 1; }
    template <typename... ArgTypes>
    int32 Emplace(ArgTypes&&... Args) { Data.emplace_back(std::forward<ArgTypes>(Args)...); return Num() - 1; }
    // Returns the index of the equal element already there, or of the new one; each call scans the
    // array.
    int32 AddUnique(const T& Item)
    {
        const int32 Found = Find(Item);
        return Found != INDEX_NONE ? Found : Add(Item);
    }
    // Returns the index of the first new element: adding 2 to an array of 3 gives 3. resize
    // value-initialises, so numbers and pointers start at zero and class types run their default
    // constructor, which is why AddZeroed can share it.
    int32 AddDefaulted(int32 Count = 1) { const int32 First = Num(); Data.resize(Data.size() + static_cast<size_t>(Count)); return First; }
    int32 AddZeroed(int32 Count = 1) { return AddDefaulted(Count); }
    void Push(const T& Item) { Add(Item); }
    T Pop()
    {
        // Last stops on an empty array before pop_back is reached, which would be undefined there.
        T Item = std::move(Last());
        Data.pop_back();
        return Item;
    }
    void Insert(const T& Item, int32 Index)
    {
        // Index may equal Num, which inserts at the end.
        checkf(Index >= 0 && Index <= Num(), TEXT("Array insert index out of bounds: %d into an array of size %d"), Index, Num());
        Data.insert(Data.begin() + Index, Item);
    }
    void Append(const TArray& Other) { Data.insert(Data.end(), Other.Data.begin(), Other.Data.end()); }
    void Init(const T& Item, int32 Count) { Data.assign(static_cast<size_t>(Count), Item); }
    void SetNum(int32 Count) { Data.resize(static_cast<size_t>(Count)); }
    void Reserve(int32 Count) { Data.reserve(static_cast<size_t>(Count)); }

    // Removes every element equal to Item; returns how many went.
    int32 Remove(const T& Item)
    {
        // Moves the kept elements forward in order and leaves a tail to erase: removing 2 from 1,
        // 2, 3, 2 leaves 1, 3 and returns 2.
        const auto NewEnd = std::remove(Data.begin(), Data.end(), Item);
        const int32 Removed = static_cast<int32>(Data.end() - NewEnd);
        Data.erase(NewEnd, Data.end());
        return Removed;
    }
    int32 RemoveSingle(const T& Item)
    {
        const int32 Found = Find(Item);
        if (Found == INDEX_NONE) return 0;
        RemoveAt(Found);
        return 1;
    }
    void RemoveAt(int32 Index, int32 Count = 1)
    {
        // A Count of 0 is allowed and removes nothing, even with Index equal to Num.
        checkf(Index >= 0 && Count >= 0 && Index + Count <= Num(), TEXT("Array remove out of bounds: %d+%d from an array of size %d"), Index, Count, Num());
        Data.erase(Data.begin() + Index, Data.begin() + Index + Count);
    }
    template <typename Pred>
    int32 RemoveAll(Pred Predicate)
    {
        const auto NewEnd = std::remove_if(Data.begin(), Data.end(), Predicate);
        const int32 Removed = static_cast<int32>(Data.end() - NewEnd);
        Data.erase(NewEnd, Data.end());
        return Removed;
    }
    // Without slack the vector is asked to give its memory back; with it, there is room for at
    // least Slack elements afterwards. Reset keeps the capacity for refilling.
    void Empty(int32 Slack = 0) { Data.clear(); if (Slack == 0) Data.shrink_to_fit(); else Data.reserve(static_cast<size_t>(Slack)); }
    void Reset() { Data.clear(); }

    bool Contains(const T& Item) const { return std::find(Data.begin(), Data.end(), Item) != Data.end(); }
    int32 Find(const T& Item) const
    {
        const auto It = std::find(Data.begin(), Data.end(), Item);
        return It == Data.end() ? INDEX_NONE : static_cast<int32>(It - Data.begin());
    }
    // OutIndex is overwritten on a miss too, with INDEX_NONE.
    bool Find(const T& Item, int32& OutIndex) const { OutIndex = Find(Item); return OutIndex != INDEX_NONE; }
    template <typename Pred>
    bool ContainsByPredicate(Pred Predicate) const { return std::any_of(Data.begin(), Data.end(), Predicate); }
    // The result points into the array, so it goes stale once the array reallocates or is emptied;
    // it is null when nothing matches.
    template <typename Pred>
    T* FindByPredicate(Pred Predicate)
    {
        const auto It = std::find_if(Data.begin(), Data.end(), Predicate);
        return It == Data.end() ? nullptr : &*It;
    }
    template <typename Pred>
    int32 IndexOfByPredicate(Pred Predicate) const
    {
        const auto It = std::find_if(Data.begin(), Data.end(), Predicate);
        return It == Data.end() ? INDEX_NONE : static_cast<int32>(It - Data.begin());
    }
    template <typename Pred>
    TArray FilterByPredicate(Pred Predicate) const
    {
        TArray Out;
        for (const T& Item : Data) if (Predicate(Item)) Out.Add(Item);
        return Out;
    }
    // Stable, so elements that compare equal keep their order. A predicate must act as a strict
    // less-than, false for equal elements.
    void Sort() { std::stable_sort(Data.begin(), Data.end()); }
    template <typename Less>
    void Sort(Less Predicate) { std::stable_sort(Data.begin(), Data.end(), Predicate); }

    friend bool operator==(const TArray& A, const TArray& B) { return A.Data == B.Data; }
    friend bool operator!=(const TArray& A, const TArray& B) { return A.Data != B.Data; }

    auto begin() { return Data.begin(); }
    auto end() { return Data.end(); }
    auto begin() const { return Data.begin(); }
    auto end() const { return Data.end(); }

private:
    std::vector<T> Data;
};
