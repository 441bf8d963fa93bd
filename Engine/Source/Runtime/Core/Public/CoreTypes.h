// Fixed-size integer names, the engine's character type and the few macros every file uses.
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
using SIZE_T = std::size_t;
using SSIZE_T = std::ptrdiff_t;
using UPTRINT = std::uintptr_t;

// Text is stored as wide characters (UTF-32 on this platform): every code point is one element,
// so lengths and indices mean characters. Bytes leave the engine as UTF-8 (file names, JSON, logs).
using TCHAR = wchar_t;
using ANSICHAR = char;
using UTF8CHAR = char;
using WIDECHAR = wchar_t;

#define TEXT_PASTE(x) L##x
#define TEXT(x) TEXT_PASTE(x)

#define INDEX_NONE (-1)

enum EForceInit { ForceInit, ForceInitToZero };
enum ENoInit { NoInit };

namespace ESearchCase
{
enum Type { CaseSensitive, IgnoreCase };
}

namespace ESearchDir
{
enum Type { FromStart, FromEnd };
}

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))

// A programmer's mistake: stops a debug build at the spot, and leaves the release build to the
// safe path that the caller writes after it.
#include <cassert>
#define check(expr) assert(expr)
#define checkSlow(expr) assert(expr)
#define ensure(expr) (static_cast<bool>(expr))
#define checkNoEntry() assert(false)
