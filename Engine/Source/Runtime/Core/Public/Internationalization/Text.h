// FText: immutable text meant for display, shared cheaply between copies (and threads).
//
// A localisable text made with NSLOCTEXT or LOCTEXT keeps its namespace and key; no
// translations exist yet, so it always shows its source text. Numbers made with AsNumber are
// culture-invariant on purpose: plain digits with no grouping separators and "." as the decimal
// point, and floating-point values carry at most three fractional digits with trailing zeros
// dropped (3.14159 -> "3.142", 2.50 -> "2.5", 2.0 -> "2").
#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

#include <type_traits>

class FText;
using FFormatNamedArguments = TMap<FString, FText>;
using FFormatOrderedArguments = TArray<FText>;

class FText
{
public:
    FText() = default;

    static const FText& GetEmpty();
    static FText FromString(const FString& String);
    static FText FromString(FString&& String);
    static FText FromName(FName Name);
    static FText AsCultureInvariant(const FString& String) { return FromString(String); }
    // Called by NSLOCTEXT and LOCTEXT.
    static FText AsLocalizable(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Source);

    static FText AsNumber(int32 Value);
    static FText AsNumber(int64 Value);
    static FText AsNumber(float Value);
    static FText AsNumber(double Value);
    template <typename IntegerType, typename = std::enable_if_t<std::is_integral_v<IntegerType>>>
    static FText AsNumber(IntegerType Value)
    {
        return AsNumber(static_cast<int64>(Value));
    }

    // Replaces {0}, {1}, ... with the arguments in order; arguments may be FText or numbers.
    // A placeholder without a matching argument is left as written.
    template <typename... ArgTypes>
    static FText Format(const FText& Pattern, const ArgTypes&... Args)
    {
        FFormatOrderedArguments Arguments;
        Arguments.Reserve(static_cast<int32>(sizeof...(Args)));
        (Arguments.Add(ToArgument(Args)), ...);
        return FormatOrdered(Pattern, Arguments);
    }
    static FText Format(const FText& Pattern, const FFormatOrderedArguments& Arguments)
    {
        return FormatOrdered(Pattern, Arguments);
    }
    // Replaces {Name} with the argument of that name (letter case ignored).
    static FText Format(const FText& Pattern, const FFormatNamedArguments& Arguments);
    static FText FormatOrdered(const FText& Pattern, const FFormatOrderedArguments& Arguments);

    const FString& ToString() const;
    bool IsEmpty() const { return ToString().IsEmpty(); }
    bool IsEmptyOrWhitespace() const { return ToString().TrimStartAndEnd().IsEmpty(); }
    // Same displayed text, letter case included.
    bool EqualTo(const FText& Other) const { return ToString().Equals(Other.ToString()); }
    bool EqualToCaseIgnored(const FText& Other) const
    {
        return ToString().Equals(Other.ToString(), ESearchCase::IgnoreCase);
    }
    bool IsLocalizable() const;
    // Empty for texts not made by NSLOCTEXT or LOCTEXT.
    FString GetNamespace() const;
    FString GetKey() const;

private:
    struct FTextData
    {
        FString Display;
        FString Namespace;
        FString Key;
    };
    using FDataPtr = TSharedPtr<const FTextData, ESPMode::ThreadSafe>;

    explicit FText(FTextData&& Data);

    static const FText& ToArgument(const FText& Text) { return Text; }
    static FText ToArgument(int32 Value) { return AsNumber(Value); }
    static FText ToArgument(int64 Value) { return AsNumber(Value); }
    static FText ToArgument(float Value) { return AsNumber(Value); }
    static FText ToArgument(double Value) { return AsNumber(Value); }
    template <typename IntegerType, typename = std::enable_if_t<std::is_integral_v<IntegerType>>>
    static FText ToArgument(IntegerType Value)
    {
        return AsNumber(static_cast<int64>(Value));
    }

    // Null for the empty text, so default construction allocates nothing.
    FDataPtr Data;
};

#define NSLOCTEXT(InNamespace, InKey, InSource) FText::AsLocalizable(TEXT(InNamespace), TEXT(InKey), TEXT(InSource))
// Needs LOCTEXT_NAMESPACE defined as a string literal before use, and undefined after.
#define LOCTEXT(InKey, InSource) NSLOCTEXT(LOCTEXT_NAMESPACE, InKey, InSource)
#define INVTEXT(InSource) FText::AsCultureInvariant(TEXT(InSource))
