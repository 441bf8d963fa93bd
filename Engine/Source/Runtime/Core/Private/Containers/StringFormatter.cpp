/*
 * Turns a printf-style wide format and its argument list into a wide string. Run walks the format
 * once, copying plain characters and handing each '%' to ParseDirective, which fills an
 * FDirective; FormatOne then picks the formatter for its conversion. Parsers and formatters pull
 * from one shared argument list, so arguments must be read in format order and with the type the
 * caller passed. Numbers are built as ASCII digits with the sign or base prefix kept apart for
 * Emit to join and pad, while text goes through EmitWide.
 */
#include "StringFormatter.h"

#include "Containers/UnrealString.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cwctype>

namespace
{
// Caps absurd requests so a bad format string cannot make the formatter allocate gigabytes.
constexpr int32 MaxCount = 4096;
// Keeps a fixed-notation double inside FormatFloat's 1024-character buffer: up to 309 integer
// digits, the point and 500 decimals make 810.
constexpr int32 MaxFloatPrecision = 500;

// The bases used here need at most 22 digits (octal). std::to_chars writes no terminator, so the
// string is cut at Result.ptr, and it writes lower-case letters, which bUpper then raises.
std::string ToDigits(uint64 Value, int32 Base, bool bUpper)
{
    char Buffer[64];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, Base);
    std::string Digits(Buffer, Result.ptr);
    if (bUpper)
    {
        for (char& C : Digits)
        {
            C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
        }
    }
    return Digits;
}

// Precision is a minimum digit count for integers: 7 with precision 3 becomes "007". Zero with an
// explicit precision of 0 prints no digits, and the -1 for an absent precision matches neither
// branch.
void ApplyPrecision(std::string& Digits, int32 Precision)
{
    if (Precision == 0 && Digits == "0")
    {
        Digits.clear();
    }
    else if (Precision > static_cast<int32>(Digits.size()))
    {
        Digits.insert(0, static_cast<SIZE_T>(Precision) - Digits.size(), '0');
    }
}

std::chars_format FloatFormatFor(TCHAR Conversion)
{
    switch (std::towlower(static_cast<wint_t>(Conversion)))
    {
    case L'e': return std::chars_format::scientific;
    case L'g': return std::chars_format::general;
    case L'a': return std::chars_format::hex;
    default: return std::chars_format::fixed;
    }
}

bool IsUpperConversion(TCHAR Conversion)
{
    return Conversion == L'F' || Conversion == L'E' || Conversion == L'G' || Conversion == L'A' || Conversion == L'X';
}
} // namespace

// The format is held by pointer, not copied, so it must outlive Run; null acts as an empty format.
FStringFormatter::FStringFormatter(const TCHAR* InFormat, va_list InArgs) : Format(InFormat ? InFormat : L"")
{
    // A private copy, closed by the destructor, leaves the caller's own list where it was; the
    // caller still has to end that one.
    va_copy(Args, InArgs);
}

FStringFormatter::~FStringFormatter()
{
    va_end(Args);
}

// Call it once per object: it uses up the arguments and moves Out away.
std::wstring FStringFormatter::Run()
{
    const TCHAR* Cursor = Format;
    while (*Cursor)
    {
        if (*Cursor != L'%')
        {
            Out.push_back(*Cursor++);
            continue;
        }
        const TCHAR* DirectiveStart = Cursor;
        FDirective Directive;
        Cursor = ParseDirective(Cursor + 1, Directive);
        if (!FormatOne(Directive))
        {
            // Unknown conversions are copied through, so a typo shows up in the output.
            Out.append(DirectiveStart, Cursor);
        }
    }
    return std::move(Out);
}

// The order is the printf grammar: flags, width, precision, length, conversion. A '*' takes its
// argument here, before the formatter reads the value itself.
const TCHAR* FStringFormatter::ParseDirective(const TCHAR* Cursor, FDirective& Directive)
{
    Cursor = ParseFlags(Cursor, Directive);
    Cursor = ParseNumbers(Cursor, Directive);
    Cursor = ParseLength(Cursor, Directive);
    Directive.Conversion = *Cursor;
    // Does not step over the terminating zero: for a format ending in '%', Conversion is 0,
    // FormatOne refuses it, and Run copies the '%' and stops.
    return *Cursor ? Cursor + 1 : Cursor;
}

// Flags may come in any order and repeat. A leading '0' is taken here, so "%08d" sets bZero and
// leaves 8 for the width.
const TCHAR* FStringFormatter::ParseFlags(const TCHAR* Cursor, FDirective& Directive)
{
    for (;; ++Cursor)
    {
        switch (*Cursor)
        {
        case L'-': Directive.bLeft = true; break;
        case L'+': Directive.bPlus = true; break;
        case L' ': Directive.bSpace = true; break;
        case L'#': Directive.bAlternate = true; break;
        case L'0': Directive.bZero = true; break;
        default: return Cursor;
        }
    }
}

const TCHAR* FStringFormatter::ParseNumbers(const TCHAR* Cursor, FDirective& Directive)
{
    if (*Cursor == L'*')
    {
        ++Cursor;
        // Held in 64 bits so that negating the lowest int cannot overflow. A negative width means
        // left alignment: -8 acts as '-' with width 8.
        const int64 Width = va_arg(Args, int);
        Directive.bLeft = Directive.bLeft || Width < 0;
        Directive.Width = static_cast<int32>(std::min<int64>(Width < 0 ? -Width : Width, MaxCount));
    }
    else
    {
        Directive.Width = ParseCount(Cursor);
    }
    if (*Cursor != L'.')
    {
        return Cursor;
    }
    ++Cursor;
    if (*Cursor == L'*')
    {
        ++Cursor;
        const int32 Precision = va_arg(Args, int);
        Directive.Precision = Precision < 0 ? -1 : std::min(Precision, MaxCount);
    }
    else
    {
        Directive.Precision = ParseCount(Cursor);
    }
    return Cursor;
}

// Advances the caller's cursor past the digits. Clamping at every step keeps Count * 10 small:
// "99999" runs 9, 99, 999, 4096, 4096. No digits gives 0, so "%.f" has precision 0.
int32 FStringFormatter::ParseCount(const TCHAR*& Cursor)
{
    int32 Count = 0;
    while (FChar::IsDigit(*Cursor))
    {
        Count = std::min(Count * 10 + static_cast<int32>(*Cursor - L'0'), MaxCount);
        ++Cursor;
    }
    return Count;
}

const TCHAR* FStringFormatter::ParseLength(const TCHAR* Cursor, FDirective& Directive)
{
    switch (*Cursor)
    {
    case L'h':
        if (Cursor[1] == L'h')
        {
            Directive.Length = ELength::Char;
            return Cursor + 2;
        }
        // "%hs" is a narrow (UTF-8) string; on numbers "h" means short.
        Directive.Length = Cursor[1] == L's' ? ELength::Narrow : ELength::Short;
        return Cursor + 1;
    case L'l':
        Directive.Length = Cursor[1] == L'l' ? ELength::LongLong : ELength::Long;
        return Cursor + (Cursor[1] == L'l' ? 2 : 1);
    case L'z': Directive.Length = ELength::Size; return Cursor + 1;
    case L'j': Directive.Length = ELength::IntMax; return Cursor + 1;
    case L't': Directive.Length = ELength::PtrDiff; return Cursor + 1;
    case L'L': Directive.Length = ELength::LongDouble; return Cursor + 1;
    default: return Cursor;
    }
}

// Returns false with Out untouched and no value argument read when the conversion is unknown.
bool FStringFormatter::FormatOne(const FDirective& Directive)
{
    switch (Directive.Conversion)
    {
    case L'%': Out.push_back(L'%'); return true;
    case L'd':
    case L'i': FormatSigned(Directive); return true;
    case L'u':
    case L'x':
    case L'X':
    case L'o': FormatUnsigned(Directive); return true;
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A': FormatFloat(Directive); return true;
    case L's':
    case L'c': FormatString(Directive); return true;
    case L'p': FormatPointer(Directive); return true;
    default: return false;
    }
}

// Small integers passed through '...' are promoted to int, so char and short are read as int and
// then narrowed: 300 under "%hhd" prints 44. The other lengths must be read with their own type.
int64 FStringFormatter::NextSigned(ELength Length)
{
    switch (Length)
    {
    case ELength::Char: return static_cast<signed char>(va_arg(Args, int));
    case ELength::Short: return static_cast<short>(va_arg(Args, int));
    case ELength::Long: return va_arg(Args, long);
    case ELength::LongLong: return va_arg(Args, long long);
    case ELength::Size: return va_arg(Args, std::ptrdiff_t);
    case ELength::IntMax: return va_arg(Args, std::intmax_t);
    case ELength::PtrDiff: return va_arg(Args, std::ptrdiff_t);
    default: return va_arg(Args, int);
    }
}

uint64 FStringFormatter::NextUnsigned(ELength Length)
{
    switch (Length)
    {
    case ELength::Char: return static_cast<unsigned char>(va_arg(Args, unsigned int));
    case ELength::Short: return static_cast<unsigned short>(va_arg(Args, unsigned int));
    case ELength::Long: return va_arg(Args, unsigned long);
    case ELength::LongLong: return va_arg(Args, unsigned long long);
    case ELength::Size: return va_arg(Args, std::size_t);
    case ELength::IntMax: return va_arg(Args, std::uintmax_t);
    case ELength::PtrDiff: return static_cast<uint64>(va_arg(Args, std::ptrdiff_t));
    default: return va_arg(Args, unsigned int);
    }
}

void FStringFormatter::FormatSigned(const FDirective& Directive)
{
    const int64 Value = NextSigned(Directive.Length);
    // Negated in unsigned arithmetic, because the lowest int64 has no positive counterpart in
    // int64.
    const uint64 Magnitude = Value < 0 ? 0 - static_cast<uint64>(Value) : static_cast<uint64>(Value);
    std::string Digits = ToDigits(Magnitude, 10, false);
    ApplyPrecision(Digits, Directive.Precision);
    const char* Sign = Value < 0 ? "-" : Directive.bPlus ? "+" : Directive.bSpace ? " " : "";
    // An explicit precision switches zero padding off: 7 under "%08.3d" is five spaces and "007".
    Emit(Sign, Digits, Directive, Directive.bZero && Directive.Precision < 0);
}

void FStringFormatter::FormatUnsigned(const FDirective& Directive)
{
    const uint64 Value = NextUnsigned(Directive.Length);
    const int32 Base = Directive.Conversion == L'o' ? 8 : Directive.Conversion == L'u' ? 10 : 16;
    std::string Digits = ToDigits(Value, Base, Directive.Conversion == L'X');
    ApplyPrecision(Digits, Directive.Precision);
    std::string Prefix;
    if (Directive.bAlternate && Base == 16 && Value != 0)
    {
        Prefix = Directive.Conversion == L'X' ? "0X" : "0x";
    }
    else if (Directive.bAlternate && Base == 8 && (Digits.empty() || Digits[0] != '0'))
    {
        // Adds the octal zero only where precision has not already put one: 8 under "%#o" is
        // "010", and 0 under "%#.0o", whose digits were cleared, is "0".
        Digits.insert(0, 1, '0');
    }
    Emit(Prefix, Digits, Directive, Directive.bZero && Directive.Precision < 0);
}

void FStringFormatter::FormatFloat(const FDirective& Directive)
{
    const double Value =
        Directive.Length == ELength::LongDouble ? static_cast<double>(va_arg(Args, long double)) : va_arg(Args, double);
    // Unlike a comparison with zero, signbit also sees the sign of -0.0. The digits come from the
    // absolute value, so the sign can stand before any zero padding: -1.5 under "%08.2f" is
    // "-0001.50".
    const char* Sign = std::signbit(Value) ? "-" : Directive.bPlus ? "+" : Directive.bSpace ? " " : "";
    const bool bFinite = std::isfinite(Value);
    std::string Digits;
    if (!bFinite)
    {
        Digits = std::isnan(Value) ? "nan" : "inf";
    }
    else
    {
        const int32 Precision = std::min(Directive.Precision < 0 ? 6 : Directive.Precision, MaxFloatPrecision);
        char Buffer[1024];
        const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), std::fabs(Value),
                                          FloatFormatFor(Directive.Conversion), Precision);
        Digits.assign(Buffer, Result.ec == std::errc() ? Result.ptr : Buffer);
    }
    if (IsUpperConversion(Directive.Conversion))
    {
        for (char& C : Digits)
        {
            C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
        }
    }
    // Infinity and NaN are padded with spaces even under the '0' flag.
    Emit(Sign, Digits, Directive, Directive.bZero && bFinite);
}

// Precision caps a string's characters, counted after UTF-8 decoding, and also cuts the "(null)"
// put in for a null pointer: "%.3s" gives "(nu". It does not affect 'c'.
void FStringFormatter::FormatString(const FDirective& Directive)
{
    std::wstring Body;
    if (Directive.Conversion == L'c')
    {
        Body.push_back(static_cast<TCHAR>(va_arg(Args, int)));
    }
    else if (Directive.Length == ELength::Narrow)
    {
        const char* Text = va_arg(Args, const char*);
        Body = Text ? Utf8ToWide(Text) : L"(null)";
    }
    else
    {
        const TCHAR* Text = va_arg(Args, const TCHAR*);
        Body = Text ? Text : L"(null)";
    }
    if (Directive.Precision >= 0 && Directive.Conversion == L's' &&
        Body.size() > static_cast<SIZE_T>(Directive.Precision))
    {
        Body.resize(static_cast<SIZE_T>(Directive.Precision));
    }
    EmitWide(Body, Directive);
}

// Prints lower-case hex with "0x" even for null, which gives "0x0"; only the width and '-' have an
// effect.
void FStringFormatter::FormatPointer(const FDirective& Directive)
{
    const auto Address = reinterpret_cast<UPTRINT>(va_arg(Args, void*));
    Emit("0x", ToDigits(Address, 16, false), Directive, false);
}

void FStringFormatter::Emit(const std::string& Prefix, const std::string& Digits, const FDirective& Directive,
                            bool bZeroPad)
{
    const SIZE_T Length = Prefix.size() + Digits.size();
    // The comparison comes before the subtraction because the sizes are unsigned: text longer than
    // the width gets no fill instead of a wrapped count.
    const SIZE_T Fill =
        Directive.Width > 0 && static_cast<SIZE_T>(Directive.Width) > Length ? Directive.Width - Length : 0;
    if (!Directive.bLeft && !bZeroPad)
    {
        Out.append(Fill, L' ');
    }
    Out.append(Prefix.begin(), Prefix.end());
    // '-' beats the zero flag. With width 6, "-" and "42" leave a fill of 3, giving "-00042" when
    // zero-padded.
    if (!Directive.bLeft && bZeroPad)
    {
        Out.append(Fill, L'0');
    }
    Out.append(Digits.begin(), Digits.end());
    if (Directive.bLeft)
    {
        Out.append(Fill, L' ');
    }
}

// Width counts wide characters, and the zero flag is ignored, so text is padded with spaces only.
void FStringFormatter::EmitWide(const std::wstring& Body, const FDirective& Directive)
{
    const SIZE_T Fill =
        Directive.Width > 0 && static_cast<SIZE_T>(Directive.Width) > Body.size() ? Directive.Width - Body.size() : 0;
    if (!Directive.bLeft)
    {
        Out.append(Fill, L' ');
    }
    Out.append(Body);
    if (Directive.bLeft)
    {
        Out.append(Fill, L' ');
    }
}
