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
// Size bytes, 16-byte aligned, not zeroed.
void* Allocate(size_t Size);
// Size as given to Allocate.
void Free(void* Ptr, size_t Size);
} // namespace FPooledMemory
