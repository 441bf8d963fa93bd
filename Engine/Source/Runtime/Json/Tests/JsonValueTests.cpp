/*
 * Pins down how each kind of JSON value answers when it is asked for another kind. ConversionCases
 * lists values with the expected string, number and bool, and one test runs each row through both
 * the As accessors, which always give an answer, and the TryGet accessors, which also report
 * whether a conversion took place. The other tests cover number text that must read back exactly,
 * the empty arrays and objects given as fallbacks, an object value built around null, and IsNull.
 */
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"

#include <gtest/gtest.h>

namespace
{
// The expected values are compared with the As accessors and the flags with the TryGet results.
// Both are needed: the string "False" and the string "abc" both give false, but only the first one
// converts.
struct FConversionCase
{
    const char* Label;
    TSharedPtr<FJsonValue> Value;
    const TCHAR* ExpectedString;
    double ExpectedNumber;
    bool bExpectedBool;
    // Whether each TryGet* reports a real conversion rather than the fallback.
    bool bStringConverts;
    bool bNumberConverts;
    bool bBoolConverts;
};

TSharedPtr<FJsonValue> Number(double Value) { return MakeShared<FJsonValueNumber>(Value); }
TSharedPtr<FJsonValue> String(const TCHAR* Value) { return MakeShared<FJsonValueString>(FString(Value)); }
TSharedPtr<FJsonValue> Boolean(bool Value) { return MakeShared<FJsonValueBoolean>(Value); }

// A string becomes a number only if it is plain decimal with an optional sign: "+3.5" gives 3.5,
// while "1e3" and " 5" fall back to 0. It becomes a bool for true or false in any case shown, or
// for "1", so "0.25" converts to a number but not to a bool. Here 4567 prints without the ".0"
// that the JSON writer adds.
TArray<FConversionCase> ConversionCases()
{
    return {
        {"integral number has no fraction", Number(4567), TEXT("4567"), 4567, true, true, true, true},
        {"half", Number(0.5), TEXT("0.5"), 0.5, true, true, true, true},
        {"minus one", Number(-1), TEXT("-1"), -1, true, true, true, true},
        {"zero is false", Number(0), TEXT("0"), 0, false, true, true, true},
        {"shortest round trip", Number(0.1), TEXT("0.1"), 0.1, true, true, true, true},
        {"widened float shows its exact value", Number(0.1f), TEXT("0.10000000149011612"), double(0.1f), true, true,
         true, true},
        {"huge number", Number(1e21), TEXT("1e+21"), 1e21, true, true, true, true},
        {"decimal string", String(TEXT("0.25")), TEXT("0.25"), 0.25, false, true, true, false},
        {"negative string", String(TEXT("-12")), TEXT("-12"), -12, false, true, true, false},
        {"plus sign", String(TEXT("+3.5")), TEXT("+3.5"), 3.5, false, true, true, false},
        {"exponent is not plain decimal", String(TEXT("1e3")), TEXT("1e3"), 0, false, true, false, false},
        {"two dots", String(TEXT("1.2.3")), TEXT("1.2.3"), 0, false, true, false, false},
        {"leading space", String(TEXT(" 5")), TEXT(" 5"), 0, false, true, false, false},
        {"word", String(TEXT("abc")), TEXT("abc"), 0, false, true, false, false},
        {"empty string", String(TEXT("")), TEXT(""), 0, false, true, false, false},
        {"true in capitals", String(TEXT("TRUE")), TEXT("TRUE"), 0, true, true, false, true},
        {"one string", String(TEXT("1")), TEXT("1"), 1, true, true, true, true},
        {"false string", String(TEXT("False")), TEXT("False"), 0, false, true, false, true},
        {"true", Boolean(true), TEXT("true"), 1, true, true, true, true},
        {"false", Boolean(false), TEXT("false"), 0, false, true, true, true},
        {"null", MakeShared<FJsonValueNull>(), TEXT(""), 0, false, false, false, false},
        {"array", MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>{Number(1)}), TEXT(""), 0, false, false,
         false, false},
        {"object", MakeShared<FJsonValueObject>(MakeShared<FJsonObject>().ToSharedPtr()), TEXT(""), 0, false, false,
         false, false},
    };
}

TEST(JsonValue, ConvertsEveryKindToStringNumberAndBool)
{
    for (const FConversionCase& Case : ConversionCases())
    {
        SCOPED_TRACE(Case.Label);
        EXPECT_EQ(Case.Value->AsString().ToWide(), std::wstring(Case.ExpectedString));
        // The comparison is exact, so the row for 0.1f expects the widened float and not 0.1.
        EXPECT_EQ(Case.Value->AsNumber(), Case.ExpectedNumber);
        EXPECT_EQ(Case.Value->AsBool(), Case.bExpectedBool);
        FString OutString;
        double OutNumber = 0;
        bool bOutBool = false;
        EXPECT_EQ(Case.Value->TryGetString(OutString), Case.bStringConverts);
        EXPECT_EQ(Case.Value->TryGetNumber(OutNumber), Case.bNumberConverts);
        EXPECT_EQ(Case.Value->TryGetBool(bOutBool), Case.bBoolConverts);
    }
}

TEST(JsonValue, NumberTextReadsBackAsTheSameDouble)
{
    // 9007199254740993 has no double of its own and is already rounded to 9007199254740992 when
    // compiled, so the text must match the rounded value. The last entry is the largest finite
    // double.
    for (const double Value : {1.0 / 3.0, 123456.789, -2.5e-8, 9007199254740993.0, 1.7976931348623157e308})
    {
        const FString Text = FJsonValueNumber(Value).AsString();
        EXPECT_EQ(std::stod(Text.ToUtf8()), Value) << Text.ToUtf8();
    }
}

TEST(JsonValue, ArrayAndObjectAccessorsGiveEmptyFallbacksForOtherKinds)
{
    const TArray<TSharedPtr<FJsonValue>> Elements{Number(1), String(TEXT("a"))};
    const FJsonValueArray Array(Elements);
    EXPECT_EQ(Array.AsArray().Num(), 2);
    EXPECT_EQ(Array.AsArray()[1]->AsString().ToWide(), L"a");
    // An array asked for an object answers with a valid empty one, not null, so callers can read
    // fields without a check.
    ASSERT_TRUE(Array.AsObject().IsValid());
    EXPECT_EQ(Array.AsObject()->Values.Num(), 0);
    // Each answer is a fresh object: filling one leaves the next empty.
    Array.AsObject()->SetNumberField(TEXT("steer"), 1.0);
    EXPECT_EQ(Array.AsObject()->Values.Num(), 0);

    const TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
    const FJsonValueObject ObjectValue(Object);
    // The pointers are equal, so the value hands out the very object it was given and a change
    // through one is seen through the other.
    EXPECT_EQ(ObjectValue.AsObject(), Object);
    EXPECT_TRUE(ObjectValue.AsArray().IsEmpty());

    const TArray<TSharedPtr<FJsonValue>>* OutArray = nullptr;
    const TSharedPtr<FJsonObject>* OutObject = nullptr;
    // Strings that look like JSON are not parsed: "[1]" stays a string and yields no array.
    EXPECT_FALSE(FJsonValueString(TEXT("[1]")).TryGetArray(OutArray));
    EXPECT_FALSE(FJsonValueString(TEXT("{}")).TryGetObject(OutObject));
    EXPECT_TRUE(FJsonValueNumber(1).AsArray().IsEmpty());
}

// TryGetObject reports the missing object, while AsObject hides it behind a valid empty one. Code
// that must tell the two apart needs TryGetObject.
TEST(JsonValue, ObjectValueAroundNullIsNoObject)
{
    const FJsonValueObject Value(nullptr);
    const TSharedPtr<FJsonObject>* OutObject = nullptr;
    EXPECT_FALSE(Value.TryGetObject(OutObject));
    ASSERT_TRUE(Value.AsObject().IsValid());
    EXPECT_EQ(Value.AsObject()->Values.Num(), 0);
}

TEST(JsonValue, OnlyNullIsNull)
{
    EXPECT_TRUE(FJsonValueNull().IsNull());
    EXPECT_FALSE(FJsonValueString(TEXT("")).IsNull());
    // Zero and false are real values, even though they convert to the same number and bool as null
    // does.
    EXPECT_FALSE(FJsonValueNumber(0).IsNull());
    EXPECT_FALSE(FJsonValueBoolean(false).IsNull());
    EXPECT_EQ(FJsonValueNull().Type, EJson::Null);
}
} // namespace
