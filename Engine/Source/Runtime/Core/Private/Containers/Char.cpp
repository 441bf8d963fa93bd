#include "Containers/UnrealString.h"

// Case mapping and whitespace are fixed tables, not the C library's locale-dependent ones, so
// names and keys compare the same on every machine whatever locale the process runs in. Case
// covers ASCII, Latin-1, Latin Extended-A, basic Greek and Cyrillic; other scripts keep their
// characters unchanged.

namespace
{
bool IsLatinExtendedAUpper(uint32 C)
{
    // Pairs alternate upper/lower, but the parity flips at U+0139 and again at U+014A. U+0130,
    // U+0131, U+0138, U+0149 and U+017F have no simple one-to-one partner and are left alone.
    if (C >= 0x100 && C <= 0x12F)
    {
        return C % 2 == 0;
    }
    if ((C >= 0x132 && C <= 0x137) || (C >= 0x14A && C <= 0x177))
    {
        return C % 2 == 0;
    }
    if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E))
    {
        return C % 2 == 1;
    }
    return false;
}

bool IsLatinExtendedALower(uint32 C)
{
    return IsLatinExtendedAUpper(C - 1);
}
} // namespace

bool FChar::IsWhitespace(TCHAR Character)
{
    const uint32 C = static_cast<uint32>(Character);
    switch (C)
    {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000: return true;
    default: return C >= 0x2000 && C <= 0x200A;
    }
}

TCHAR FChar::ToLower(TCHAR Character)
{
    const uint32 C = static_cast<uint32>(Character);
    if ((C >= 'A' && C <= 'Z') || (C >= 0xC0 && C <= 0xDE && C != 0xD7))
    {
        return static_cast<TCHAR>(C + 32);
    }
    if (C == 0x178)
    {
        return static_cast<TCHAR>(0xFF);
    }
    if (IsLatinExtendedAUpper(C))
    {
        return static_cast<TCHAR>(C + 1);
    }
    if ((C >= 0x391 && C <= 0x3A9 && C != 0x3A2) || (C >= 0x410 && C <= 0x42F))
    {
        return static_cast<TCHAR>(C + 32);
    }
    if (C >= 0x400 && C <= 0x40F)
    {
        return static_cast<TCHAR>(C + 80);
    }
    return Character;
}

TCHAR FChar::ToUpper(TCHAR Character)
{
    const uint32 C = static_cast<uint32>(Character);
    if ((C >= 'a' && C <= 'z') || (C >= 0xE0 && C <= 0xFE && C != 0xF7))
    {
        return static_cast<TCHAR>(C - 32);
    }
    if (C == 0xFF)
    {
        return static_cast<TCHAR>(0x178);
    }
    if (IsLatinExtendedALower(C))
    {
        return static_cast<TCHAR>(C - 1);
    }
    if ((C >= 0x3B1 && C <= 0x3C9 && C != 0x3C2) || (C >= 0x430 && C <= 0x44F))
    {
        return static_cast<TCHAR>(C - 32);
    }
    if (C >= 0x450 && C <= 0x45F)
    {
        return static_cast<TCHAR>(C - 80);
    }
    return Character;
}
