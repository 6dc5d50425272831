#pragma once

#include <cstddef>

// Memory for what the engine walks every frame: objects (actors, components) and the
// physics scenes' bodies. It comes from large regions the system may back with huge pages,
// blocks of one size side by side, so a pass over thousands of them rarely misses the
// processor's address cache. Freed blocks are kept for the next of their size. One thread
// only, as the rest of the object system. Sanitizer builds take every block from the
// system, so that a use after free is still caught.
namespace FPooledMemory
{
// Blocks of 256 bytes or more (an actor, a body) start on a 64-byte cache line, so that what
// a pass over many reads of each takes one line; smaller ones on 16 bytes.
constexpr size_t AlignmentFor(size_t Size) { return Size >= 256 ? 64 : 16; }

// Size bytes, aligned as AlignmentFor says, not zeroed.
void* Allocate(size_t Size);
// Size as given to Allocate.
void Free(void* Ptr, size_t Size);
} // namespace FPooledMemory
