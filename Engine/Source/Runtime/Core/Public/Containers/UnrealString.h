// FString: the engine's mutable text, one TCHAR (a UTF-32 code point) per character.
//
// Text enters and leaves as UTF-8 (files, the command line, JSON, the network), so any
// character survives a round trip. Equality with == ignores letter case, as the engine's does;
// Equals() takes the case rule explicitly.
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"

#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>

class FString
{
public:
    FString() = default;
    FString(const TCHAR* Text) : Data(Text ? Text : L"") {}
    FString(const TCHAR* Text, int32 Count) : Data(Text, Count > 0 ? Count : 0) {}
    // 8-bit text is read as UTF-8 (plain ASCII is its subset).
    FString(const ANSICHAR* Utf8Text);
    explicit FString(std::wstring Text) : Data(std::move(Text)) {}
    explicit FString(std::string_view Utf8Text);
    explicit FString(int32 Count, TCHAR Fill) : Data(Count > 0 ? Count : 0, Fill) {}

    // Access.
    const TCHAR* operator*() const { return Data.c_str(); }
    int32 Len() const { return static_cast<int32>(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
    TCHAR& operator[](int32 Index) { return Data[static_cast<SIZE_T>(Index)]; }
    const TCHAR& operator[](int32 Index) const { return Data[static_cast<SIZE_T>(Index)]; }
    const std::wstring& ToWide() const { return Data; }
    std::string ToUtf8() const;

    // Building.
    void Empty() { Data.clear(); }
    void Reset() { Data.clear(); }
    void Reserve(int32 Count) { Data.reserve(Count > 0 ? Count : 0); }
    FString& Append(const FString& Text) { Data += Text.Data; return *this; }
    FString& Append(const TCHAR* Text, int32 Count) { Data.append(Text, Count); return *this; }
    FString& AppendChar(TCHAR Character) { Data.push_back(Character); return *this; }
    FString& operator+=(const FString& Text) { Data += Text.Data; return *this; }
    FString& operator+=(const TCHAR* Text) { Data += Text; return *this; }
    FString& operator+=(TCHAR Character) { Data.push_back(Character); return *this; }
    FString& operator/=(const FString& Path);
    FString& operator/=(const TCHAR* Path) { return *this /= FString(Path); }

    // Formats like printf. "%s" takes a TCHAR string (as *SomeFString gives), "%d"/"%i"/"%u"
    // integers, "%f"/"%g"/"%e" floating point with flags, width and precision, "%c" a TCHAR,
    // "%x" hexadecimal, "%%" a percent sign; "ll", "l", "h" and "z" length modifiers are accepted.
    // Numbers are written with "." as the decimal separator whatever the process locale is.
    static FString Printf(const TCHAR* Format, ...);
    static FString FormatV(const TCHAR* Format, va_list Args);
    static FString FromInt(int32 Value);
    // The shortest text that reads back as the same float, always with a decimal point ("1.0").
    static FString SanitizeFloat(double Value, int32 MinFractionalDigits = 1);
    // A float gets its own shortest digits: "0.1", not the double's "0.10000000149011612".
    static FString SanitizeFloat(float Value, int32 MinFractionalDigits = 1);
    template <typename IntegerType, typename = std::enable_if_t<std::is_integral_v<IntegerType>>>
    static FString SanitizeFloat(IntegerType Value, int32 MinFractionalDigits = 1)
    {
        return SanitizeFloat(static_cast<double>(Value), MinFractionalDigits);
    }
    static FString Chr(TCHAR Character) { return FString(1, Character); }
    static FString Join(const TArray<FString>& Parts, const TCHAR* Separator);

    // Comparing and searching.
    bool Equals(const FString& Other, ESearchCase::Type Case = ESearchCase::CaseSensitive) const;
    int32 Compare(const FString& Other, ESearchCase::Type Case = ESearchCase::CaseSensitive) const;
    bool StartsWith(const FString& Prefix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
    bool EndsWith(const FString& Suffix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
    int32 Find(const FString& Sub, ESearchCase::Type Case = ESearchCase::IgnoreCase,
               ESearchDir::Type Dir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
    bool Contains(const FString& Sub, ESearchCase::Type Case = ESearchCase::IgnoreCase) const
    {
        return Find(Sub, Case) != INDEX_NONE;
    }
    bool FindChar(TCHAR Character, int32& OutIndex) const;
    bool FindLastChar(TCHAR Character, int32& OutIndex) const;
    bool IsNumeric() const;

    // Pieces; counts and positions are clamped to the text.
    FString Left(int32 Count) const;
    FString LeftChop(int32 Count) const;
    FString Right(int32 Count) const;
    FString RightChop(int32 Count) const;
    FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
    bool Split(const FString& Separator, FString* OutLeft, FString* OutRight,
               ESearchCase::Type Case = ESearchCase::IgnoreCase,
               ESearchDir::Type Dir = ESearchDir::FromStart) const;
    int32 ParseIntoArray(TArray<FString>& OutParts, const TCHAR* Separator, bool bCullEmpty = true) const;

    // Transforms; each returns a new string.
    FString TrimStart() const;
    FString TrimEnd() const;
    FString TrimStartAndEnd() const;
    FString ToLower() const;
    FString ToUpper() const;
    FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
    int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case = ESearchCase::IgnoreCase);
    void TrimEndInline() { *this = TrimEnd(); }
    void TrimStartInline() { *this = TrimStart(); }

    TArray<TCHAR> GetCharArray() const;

    friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
    friend FString operator+(const FString& A, const TCHAR* B) { return FString(A.Data + B); }
    friend FString operator+(const TCHAR* A, const FString& B) { return FString(A + B.Data); }
    friend FString operator/(const FString& A, const FString& B)
    {
        FString Result = A;
        Result /= B;
        return Result;
    }
    friend FString operator/(const FString& A, const TCHAR* B) { return A / FString(B); }

    // Case-insensitive, as the engine's.
    friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
    friend bool operator!=(const FString& A, const FString& B) { return !(A == B); }
    friend bool operator==(const FString& A, const TCHAR* B) { return A.Equals(FString(B), ESearchCase::IgnoreCase); }
    friend bool operator!=(const FString& A, const TCHAR* B) { return !(A == B); }
    friend bool operator<(const FString& A, const FString& B) { return A.Compare(B, ESearchCase::IgnoreCase) < 0; }

    auto begin() { return Data.begin(); }
    auto end() { return Data.end(); }
    auto begin() const { return Data.begin(); }
    auto end() const { return Data.end(); }

private:
    std::wstring Data;
};

// Case-insensitive, to match ==, so that maps keyed by FString find keys in any letter case.
uint32 GetTypeHash(const FString& Text);

// Conversions at the edges of the engine.
std::string TCHARToUtf8(const TCHAR* Text);
std::wstring Utf8ToWide(std::string_view Text);
// Keeps embedded zero characters, unlike TCHARToUtf8.
std::string WideToUtf8(std::wstring_view Text);
// 8-bit text for systems that take only ASCII: characters above 127 become '?'.
std::string TCHARToAnsi(const TCHAR* Text);

#define TCHAR_TO_UTF8(Text) (TCHARToUtf8(Text).c_str())
#define TCHAR_TO_ANSI(Text) (TCHARToAnsi(Text).c_str())
#define UTF8_TO_TCHAR(Text) (Utf8ToWide(Text).c_str())
#define ANSI_TO_TCHAR(Text) (Utf8ToWide(Text).c_str())

// The character class helpers the string code needs.
struct FChar
{
    static bool IsWhitespace(TCHAR C);
    static bool IsDigit(TCHAR C) { return C >= L'0' && C <= L'9'; }
    static bool IsAlpha(TCHAR C) { return (C >= L'a' && C <= L'z') || (C >= L'A' && C <= L'Z'); }
    static TCHAR ToLower(TCHAR C);
    static TCHAR ToUpper(TCHAR C);
};
