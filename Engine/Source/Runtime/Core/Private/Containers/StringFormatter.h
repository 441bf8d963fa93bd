// The printf-style formatter behind FString::Printf. Numbers go through std::to_chars, so the
// output never depends on the C locale (a German locale would otherwise write "1,5").
#pragma once

#include "CoreTypes.h"

#include <cstdarg>
#include <string>

class FStringFormatter
{
public:
    FStringFormatter(const TCHAR* InFormat, va_list InArgs);
    ~FStringFormatter();
    FStringFormatter(const FStringFormatter&) = delete;
    FStringFormatter& operator=(const FStringFormatter&) = delete;

    std::wstring Run();

private:
    enum class ELength
    {
        None,
        Char,
        Short,
        Long,
        LongLong,
        Size,
        IntMax,
        PtrDiff,
        LongDouble,
        Narrow
    };

    struct FDirective
    {
        bool bLeft = false;
        bool bPlus = false;
        bool bSpace = false;
        bool bAlternate = false;
        bool bZero = false;
        int32 Width = 0;
        int32 Precision = -1;
        ELength Length = ELength::None;
        TCHAR Conversion = 0;
    };

    const TCHAR* ParseDirective(const TCHAR* Cursor, FDirective& Directive);
    const TCHAR* ParseFlags(const TCHAR* Cursor, FDirective& Directive);
    const TCHAR* ParseNumbers(const TCHAR* Cursor, FDirective& Directive);
    const TCHAR* ParseLength(const TCHAR* Cursor, FDirective& Directive);
    int32 ParseCount(const TCHAR*& Cursor);

    bool FormatOne(const FDirective& Directive);
    void FormatSigned(const FDirective& Directive);
    void FormatUnsigned(const FDirective& Directive);
    void FormatFloat(const FDirective& Directive);
    void FormatString(const FDirective& Directive);
    void FormatPointer(const FDirective& Directive);
    int64 NextSigned(ELength Length);
    uint64 NextUnsigned(ELength Length);

    // Writes Prefix (sign, "0x") and Digits padded to the field width: zeros go between the two
    // when bZeroPad, spaces outside otherwise.
    void Emit(const std::string& Prefix, const std::string& Digits, const FDirective& Directive, bool bZeroPad);
    void EmitWide(const std::wstring& Body, const FDirective& Directive);

    const TCHAR* Format;
    va_list Args;
    std::wstring Out;
};
