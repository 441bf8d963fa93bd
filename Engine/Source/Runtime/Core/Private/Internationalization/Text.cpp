/*
 * Builds display text as an optional, immutable shared record of display string, namespace and
 * key. An empty string gets no record, so the accessors check for null. Both formatting methods
 * use one placeholder scanner and differ only in how a name finds its argument. Numbers and
 * formatted results go through FromString, so they carry no key and are not localizable.
 */
#include "Internationalization/Text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace
{
constexpr int32 MaxFractionalDigits = 3;

FString FormatFloating(double Value)
{
    if (!std::isfinite(Value))
    {
        return FString(std::isnan(Value) ? TEXT("NaN") : (Value < 0 ? TEXT("-Infinity") : TEXT("Infinity")));
    }
    // The largest double needs 309 digits in fixed notation; with sign, point and three decimals
    // that is 314 characters, so 400 is enough.
    char Buffer[400];
    const auto Result =
        std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::fixed, MaxFractionalDigits);
    std::string Text(Buffer, Result.ec == std::errc() ? Result.ptr : Buffer);
    // 2.5 is written as 2.500 and trimmed to 2.5. 100 is written as 100.000: the loop stops at the
    // point, which is removed next, so the zeros of the whole part survive.
    while (!Text.empty() && Text.back() == '0')
    {
        Text.pop_back();
    }
    if (!Text.empty() && Text.back() == '.')
    {
        Text.pop_back();
    }
    // A value that rounds to zero shows no sign.
    if (Text == "-0")
    {
        // For example, -0.0004 is written as -0.000 and trimmed to -0.
        Text = "0";
    }
    return FString(std::string_view(Text));
}

// Calls Lookup(Name) for each "{Name}" in Pattern; the text it points to replaces the braces,
// or the placeholder is kept when it returns null.
template <typename LookupType>
FString ReplacePlaceholders(const FString& Pattern, LookupType Lookup)
{
    FString Result;
    Result.Reserve(Pattern.Len());
    int32 Index = 0;
    // Inserted text goes straight to Result and is not scanned again, so braces inside an argument
    // stay literal.
    while (Index < Pattern.Len())
    {
        const int32 Close = Pattern[Index] == L'{'
                                ? Pattern.Find(TEXT("}"), ESearchCase::CaseSensitive, ESearchDir::FromStart, Index + 1)
                                : INDEX_NONE;
        const FText* Replacement = Close == INDEX_NONE ? nullptr : Lookup(Pattern.Mid(Index + 1, Close - Index - 1));
        if (Replacement)
        {
            Result += Replacement->ToString();
            Index = Close + 1;
        }
        else
        {
            // Only one character is copied, so a later brace still gets its turn: in "{a{b}" the
            // name "a{b" is tried first and, if unknown, "b" after it.
            Result.AppendChar(Pattern[Index++]);
        }
    }
    return Result;
}

bool ParseIndex(const FString& Name, int32& OutIndex)
{
    const std::string Digits = Name.ToUtf8();
    // from_chars stops at the first non-digit and accepts a minus sign. The end check therefore
    // rejects "1x", the digit test rejects "-0", and a number too large for int32 sets ec.
    const auto Result = std::from_chars(Digits.data(), Digits.data() + Digits.size(), OutIndex);
    return !Digits.empty() && Result.ec == std::errc() && Result.ptr == Digits.data() + Digits.size() &&
           FChar::IsDigit(Name[0]);
}
} // namespace

FText::FText(FTextData&& InData) : Data(MakeShared<const FTextData, ESPMode::ThreadSafe>(std::move(InData))) {}

const FText& FText::GetEmpty()
{
    static const FText Empty;
    return Empty;
}

FText FText::FromString(const FString& String)
{
    return String.IsEmpty() ? FText() : FText(FTextData{String, FString(), FString()});
}

FText FText::FromString(FString&& String)
{
    return String.IsEmpty() ? FText() : FText(FTextData{std::move(String), FString(), FString()});
}

FText FText::FromName(FName Name)
{
    return FromString(Name.ToString());
}

FText FText::AsLocalizable(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Source)
{
    // Unlike FromString, this keeps a record even for an empty Source, so the namespace and key
    // are not lost.
    return FText(FTextData{FString(Source), FString(Namespace), FString(Key)});
}

FText FText::AsNumber(int32 Value)
{
    return FromString(FString::FromInt(Value));
}

FText FText::AsNumber(int64 Value)
{
    return FromString(FString(std::to_wstring(Value)));
}

FText FText::AsNumber(float Value)
{
    return FromString(FormatFloating(static_cast<double>(Value)));
}

FText FText::AsNumber(double Value)
{
    return FromString(FormatFloating(Value));
}

FText FText::Format(const FText& Pattern, const FFormatNamedArguments& Arguments)
{
    return FromString(
        ReplacePlaceholders(Pattern.ToString(), [&Arguments](const FString& Name) { return Arguments.Find(Name); }));
}

FText FText::FormatOrdered(const FText& Pattern, const FFormatOrderedArguments& Arguments)
{
    return FromString(ReplacePlaceholders(Pattern.ToString(),
                                          [&Arguments](const FString& Name) -> const FText*
                                          {
                                              int32 Index = 0;
                                              // A name that is no valid index keeps its
                                              // placeholder: with two arguments, {2} stays as
                                              // written.
                                              return ParseIndex(Name, Index) && Arguments.IsValidIndex(Index)
                                                         ? &Arguments[Index]
                                                         : nullptr;
                                          }));
}

const FString& FText::ToString() const
{
    // The result is a reference, so text without a record needs a string that outlives the call.
    static const FString Empty;
    return Data ? Data->Display : Empty;
}

bool FText::IsLocalizable() const
{
    // The key alone decides; a namespace without a key does not count.
    return Data && !Data->Key.IsEmpty();
}

FString FText::GetNamespace() const
{
    return Data ? Data->Namespace : FString();
}

FString FText::GetKey() const
{
    return Data ? Data->Key : FString();
}
