#include "Core/PooledMemory.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define PELMORA_POOLED_MEMORY 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELMORA_POOLED_MEMORY 0
#endif
#endif
#ifndef PELMORA_POOLED_MEMORY
#define PELMORA_POOLED_MEMORY 1
#endif

namespace
{
constexpr size_t Granule = 16;
constexpr size_t RunBytes = 64 * 1024;       // carved for one size at a time
constexpr size_t RegionBytes = 2 * 1024 * 1024; // one huge page
constexpr size_t MaxPooled = RunBytes;

struct FFreeBlock
{
    FFreeBlock* Next;
};

struct FSizeClass
{
    FFreeBlock* Free = nullptr;
    char* Next = nullptr; // the rest of this size's current run
    char* End = nullptr;
};

struct FPools
{
    FSizeClass Classes[MaxPooled / Granule + 1];
    char* RegionNext = nullptr;
    char* RegionEnd = nullptr;
    // Kept until the process ends, so the leak checker sees them as reachable.
    std::vector<void*> Regions;

    char* TakeRun()
    {
        if (RegionNext == RegionEnd)
        {
            void* Region = std::aligned_alloc(RegionBytes, RegionBytes);
            if (!Region)
            {
                throw std::bad_alloc();
            }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
            madvise(Region, RegionBytes, MADV_HUGEPAGE);
#endif
            Regions.push_back(Region);
            RegionNext = static_cast<char*>(Region);
            RegionEnd = RegionNext + RegionBytes;
        }
        char* Run = RegionNext;
        RegionNext += RunBytes;
        return Run;
    }
};

FPools& Pools()
{
    static FPools* const Instance = new FPools();
    return *Instance;
}

// A block's size is a multiple of its alignment, and runs start on a line, so every block
// of a size is aligned as the first.
size_t Rounded(size_t Size)
{
    const size_t Step = FPooledMemory::AlignmentFor(Size);
    return (Size + Step - 1) / Step * Step;
}
} // namespace

void* FPooledMemory::Allocate(size_t Size)
{
    const size_t Bytes = Rounded(Size == 0 ? 1 : Size);
    if (!PELMORA_POOLED_MEMORY || Bytes > MaxPooled)
    {
        return ::operator new(Bytes, std::align_val_t(FPooledMemory::AlignmentFor(Bytes)));
    }
    FPools& P = Pools();
    FSizeClass& Class = P.Classes[Bytes / Granule];
    if (FFreeBlock* Block = Class.Free)
    {
        Class.Free = Block->Next;
        return Block;
    }
    if (size_t(Class.End - Class.Next) < Bytes)
    {
        Class.Next = P.TakeRun();
        Class.End = Class.Next + RunBytes / Bytes * Bytes;
    }
    void* Block = Class.Next;
    Class.Next += Bytes;
    return Block;
}

void FPooledMemory::Free(void* Ptr, size_t Size)
{
    if (!Ptr)
    {
        return;
    }
    const size_t Bytes = Rounded(Size == 0 ? 1 : Size);
    if (!PELMORA_POOLED_MEMORY || Bytes > MaxPooled)
    {
        ::operator delete(Ptr, std::align_val_t(FPooledMemory::AlignmentFor(Bytes)));
        return;
    }
    FSizeClass& Class = Pools().Classes[Bytes / Granule];
    FFreeBlock* Block = static_cast<FFreeBlock*>(Ptr);
    Block->Next = Class.Free;
    Class.Free = Block;
}
