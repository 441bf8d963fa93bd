/*
 * Checks how FJsonObject stores and looks up fields, apart from any parsing or printing. Each test
 * builds its own object, fills it through the Set calls and reads it back through the Get, TryGet
 * and Has families. These answer a missing or unfitting field differently: Get gives a fallback,
 * while TryGet returns false and keeps the caller's value.
 */
#include "Dom/JsonObject.h"

#include <gtest/gtest.h>

namespace
{
// Converts keys to std::wstring, whose comparison is exact, so the tests can see which spelling of
// a key was kept as well as its position.
TArray<std::wstring> KeysOf(const FJsonObject& Object)
{
    TArray<std::wstring> Keys;
    for (const auto& Pair : Object.Values)
    {
        Keys.Add(Pair.Key.ToWide());
    }
    return Keys;
}

TEST(JsonObject, FieldNamesIgnoreLetterCase)
{
    FJsonObject Object;
    Object.SetNumberField(TEXT("EngineRPM"), 4500);
    EXPECT_TRUE(Object.HasField(TEXT("enginerpm")));
    EXPECT_EQ(Object.GetNumberField(TEXT("ENGINERPM")), 4500);

    // Setting under another spelling replaces the existing field, its kind included: the number
    // becomes a string and the count stays 1.
    Object.SetStringField(TEXT("enginerpm"), TEXT("high"));
    EXPECT_EQ(Object.Values.Num(), 1);
    EXPECT_EQ(Object.GetStringField(TEXT("EngineRPM")).ToWide(), L"high");
}

TEST(JsonObject, KeepsFieldsInTheOrderTheyWereAdded)
{
    FJsonObject Object;
    Object.SetNumberField(TEXT("speed"), 1);
    Object.SetBoolField(TEXT("abs"), true);
    Object.SetStringField(TEXT("mode"), TEXT("race"));
    // Overwrites the first field; it must keep both its place and its first spelling, so the key
    // list still begins with "speed".
    Object.SetNumberField(TEXT("Speed"), 2);
    const TArray<std::wstring> Expected{L"speed", L"abs", L"mode"};
    EXPECT_EQ(KeysOf(Object), Expected);
    EXPECT_EQ(Object.GetNumberField(TEXT("speed")), 2);
}

TEST(JsonObject, MissingFieldsReadAsFallbacksAndTryGetLeavesOutputsAlone)
{
    const FJsonObject Object;
    EXPECT_FALSE(Object.HasField(TEXT("gear")));
    EXPECT_FALSE(Object.TryGetField(TEXT("gear")).IsValid());
    EXPECT_TRUE(Object.GetStringField(TEXT("gear")).IsEmpty());
    EXPECT_EQ(Object.GetNumberField(TEXT("gear")), 0);
    EXPECT_FALSE(Object.GetBoolField(TEXT("gear")));
    EXPECT_FALSE(Object.GetObjectField(TEXT("gear")).IsValid());
    EXPECT_TRUE(Object.GetArrayField(TEXT("gear")).IsEmpty());
    // GetField returns a usable null value for a missing field, so its Type can be read directly,
    // whereas TryGetField above returns an invalid pointer.
    EXPECT_EQ(Object.GetField<EJson::None>(TEXT("gear"))->Type, EJson::Null);

    // None of these presets equals the fallback for its type, so an output overwritten with a
    // default would be noticed.
    FString OutString = TEXT("kept");
    double OutNumber = 3;
    bool bOutBool = true;
    EXPECT_FALSE(Object.TryGetStringField(TEXT("gear"), OutString));
    EXPECT_FALSE(Object.TryGetNumberField(TEXT("gear"), OutNumber));
    EXPECT_FALSE(Object.TryGetBoolField(TEXT("gear"), bOutBool));
    EXPECT_EQ(OutString.ToWide(), L"kept");
    EXPECT_EQ(OutNumber, 3);
    EXPECT_TRUE(bOutBool);
}

TEST(JsonObject, TypedAccessConvertsOrFallsBackPerValueKind)
{
    FJsonObject Object;
    Object.SetStringField(TEXT("plain"), TEXT("12"));
    Object.SetStringField(TEXT("word"), TEXT("abc"));
    double OutNumber = -1;
    EXPECT_TRUE(Object.TryGetNumberField(TEXT("plain"), OutNumber));
    EXPECT_EQ(OutNumber, 12);
    EXPECT_FALSE(Object.TryGetNumberField(TEXT("word"), OutNumber));
    // Still 12 from the earlier success, not the initial -1: the failed conversion of "abc" wrote
    // nothing.
    EXPECT_EQ(OutNumber, 12);

    EXPECT_EQ(Object.GetField<EJson::String>(TEXT("plain"))->AsString().ToWide(), L"12");
    // A typed GetField asks for the stored kind and does not convert, so the string "12" gives a
    // null value here even though TryGetNumberField accepts it.
    EXPECT_EQ(Object.GetField<EJson::Number>(TEXT("plain"))->Type, EJson::Null);
    EXPECT_TRUE(Object.HasTypedField<EJson::String>(TEXT("plain")));
    EXPECT_FALSE(Object.HasTypedField<EJson::Number>(TEXT("plain")));
}

TEST(JsonObject, HoldsNestedObjectsAndArrays)
{
    const TSharedPtr<FJsonObject> Wheel = MakeShared<FJsonObject>();
    Wheel->SetNumberField(TEXT("slip"), 0.5);
    FJsonObject Car;
    Car.SetObjectField(TEXT("wheel"), Wheel);
    Car.SetArrayField(TEXT("gears"), {MakeShared<FJsonValueNumber>(1), MakeShared<FJsonValueNumber>(2)});
    // A null object pointer is stored as a JSON null, so the field exists but does not count as an
    // object.
    Car.SetObjectField(TEXT("trailer"), nullptr);

    // Compares pointers: the object hands back the very Wheel it was given, not a copy.
    EXPECT_EQ(Car.GetObjectField(TEXT("wheel")), Wheel);
    EXPECT_EQ(Car.GetArrayField(TEXT("gears")).Num(), 2);
    EXPECT_EQ(Car.GetField<EJson::None>(TEXT("trailer"))->Type, EJson::Null);
    // The output is a pointer to a shared pointer, hence the double dereference below.
    const TSharedPtr<FJsonObject>* OutObject = nullptr;
    EXPECT_TRUE(Car.TryGetObjectField(TEXT("wheel"), OutObject));
    EXPECT_EQ((*OutObject)->GetNumberField(TEXT("slip")), 0.5);
    const TArray<TSharedPtr<FJsonValue>>* OutArray = nullptr;
    EXPECT_FALSE(Car.TryGetArrayField(TEXT("wheel"), OutArray));
}

TEST(JsonObject, RemovesFieldsInAnyLetterCase)
{
    FJsonObject Object;
    Object.SetNumberField(TEXT("Gear"), 3);
    Object.SetNumberField(TEXT("Speed"), 80);
    Object.RemoveField(TEXT("GEAR"));
    EXPECT_FALSE(Object.HasField(TEXT("Gear")));
    EXPECT_EQ(Object.GetNumberField(TEXT("speed")), 80);
    // Removing a field that is not there does nothing; only the speed field remains.
    Object.RemoveField(TEXT("absent"));
    EXPECT_EQ(Object.Values.Num(), 1);
}
} // namespace
