// Internal to the back ends: the entries of a scene under small integer ids. An id stays
// the entry's until it is removed; freed ids are reused, the last freed first, so the ids a
// scene hands out depend only on its calls and results come out in the same order each run.
// Entries live side by side in blocks of 64 and never move, so a pass over many of them
// (Bullet's over its bodies, every step) reads memory in order.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace Phys
{
template <typename T>
class TSlots
{
public:
    TSlots() = default;
    TSlots(const TSlots&) = delete;
    TSlots& operator=(const TSlots&) = delete;
    ~TSlots()
    {
        ForEach([](int32_t, T& Entry) { Entry.~T(); });
        for (FBlock* Block : Blocks)
        {
            delete Block;
        }
    }

    // A new entry made from Args; its id.
    template <typename... A>
    int32_t Add(A&&... Args)
    {
        int32_t Id;
        if (!Free.empty())
        {
            Id = Free.back();
            Free.pop_back();
        }
        else
        {
            Id = Capacity++;
            if (size_t(Id) / BlockSize == Blocks.size())
            {
                Blocks.push_back(new FBlock());
            }
        }
        FBlock& Block = BlockOf(Id);
        new (Block.At(Id)) T(std::forward<A>(Args)...);
        Block.bAlive[size_t(Id) % BlockSize] = true;
        ++Count;
        return Id;
    }

    void Remove(int32_t Id)
    {
        assert(IsValid(Id));
        FBlock& Block = BlockOf(Id);
        Block.At(Id)->~T();
        Block.bAlive[size_t(Id) % BlockSize] = false;
        Free.push_back(Id);
        --Count;
    }

    bool IsValid(int32_t Id) const { return Id >= 0 && Id < Capacity && BlockOf(Id).bAlive[size_t(Id) % BlockSize]; }

    T& operator[](int32_t Id) const
    {
        assert(IsValid(Id));
        return *BlockOf(Id).At(Id);
    }

    int32_t Num() const { return Count; }

    // Every live entry, in id order.
    template <typename FVisit>
    void ForEach(FVisit&& Visit) const
    {
        for (int32_t Id = 0; Id < Capacity; ++Id)
        {
            if (IsValid(Id))
            {
                Visit(Id, (*this)[Id]);
            }
        }
    }

private:
    static constexpr size_t BlockSize = 64;

    struct FBlock
    {
        alignas(T) std::byte Storage[BlockSize * sizeof(T)];
        bool bAlive[BlockSize] = {};

        T* At(int32_t Id) { return std::launder(reinterpret_cast<T*>(Storage + (size_t(Id) % BlockSize) * sizeof(T))); }
    };

    FBlock& BlockOf(int32_t Id) const { return *Blocks[size_t(Id) / BlockSize]; }

    std::vector<FBlock*> Blocks;
    std::vector<int32_t> Free;
    int32_t Capacity = 0; // ids handed out so far, free or not
    int32_t Count = 0;
};
} // namespace Phys
