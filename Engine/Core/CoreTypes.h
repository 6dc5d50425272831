#pragma once

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using TCHAR = char;
using ANSICHAR = char;
using SIZE_T = std::size_t;

// Strings are narrow UTF-8 throughout; TEXT() only keeps game code reading as usual.
#define TEXT(x) x

#define FORCEINLINE inline
#define FORCENOINLINE __attribute__((noinline))

enum { INDEX_NONE = -1 };

// Reflection markers. Registration is explicit (see Core/Class.h); these only tell the reader
// which members are reflected.
#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UINTERFACE(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)

// Export macros of the engine modules; everything links statically here.
#define CORE_API
#define COREUOBJECT_API
#define ENGINE_API
