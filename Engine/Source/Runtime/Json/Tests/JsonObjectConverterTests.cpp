/*
 * Exercises FJsonObjectConverter in both directions on small reflected records. The writing tests
 * fill a record and compare its condensed JSON text with an exact string; the reading tests parse
 * literal JSON through the real serializer and then look at the members. Where a rule says a
 * member stays as it was, the record first gets a value that no conversion in the table would
 * produce. The tables run a fresh record per case, so cases do not depend on each other.
 */
#include "JsonObjectConverter.h"

#include "Dom/JsonObject.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include "UObject/Package.h"
#include "UObject/ReflectionBuilder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

// Serves both as a record of its own and as the nested Input member of FJsonTestKinds, so a change
// here also shows in the text expected of that record.
struct FJsonTestDriveInput
{
    GENERATED_STRUCT_BODY(FJsonTestDriveInput)
    float Steer = 0.0f;
    float Throttle = 0.0f;
};
IMPLEMENT_STRUCT(FJsonTestDriveInput)
{
    REFLECT_PROPERTY(Steer, CPF_Edit);
    REFLECT_PROPERTY(Throttle, CPF_Edit);
}

struct FJsonTestConfig
{
    GENERATED_STRUCT_BODY(FJsonTestConfig)
    FString WritePath;
    FString SocketIOUrl;
};
IMPLEMENT_STRUCT(FJsonTestConfig)
{
    REFLECT_PROPERTY(WritePath, CPF_Edit | CPF_Config);
    REFLECT_PROPERTY(SocketIOUrl, CPF_Edit | CPF_Config);
}

// Members and registrations stand in the same order, and the writing test compares the whole text,
// so moving, adding or renaming one means changing the expected string too.
struct FJsonTestTelemetry
{
    GENERATED_STRUCT_BODY(FJsonTestTelemetry)
    float Speed = 0.0f;
    float Throttle = 0.0f;
    float Steering = 0.0f;
    float EngineRPM = 0.0f;
    float Gear = 0.0f;
    int32 Width = 0;
    int32 Height = 0;
    FString ImageData;
};
IMPLEMENT_STRUCT(FJsonTestTelemetry)
{
    REFLECT_PROPERTY(Speed, CPF_Edit);
    REFLECT_PROPERTY(Throttle, CPF_Edit);
    REFLECT_PROPERTY(Steering, CPF_Edit);
    REFLECT_PROPERTY(EngineRPM, CPF_Edit);
    REFLECT_PROPERTY(Gear, CPF_Edit);
    REFLECT_PROPERTY(Width, CPF_Edit);
    REFLECT_PROPERTY(Height, CPF_Edit);
    REFLECT_PROPERTY(ImageData, CPF_Edit);
}

// A 32-bit and a 64-bit member side by side; the 64-bit one takes the values near and beyond the
// int64 limits.
struct FJsonTestIntegers
{
    GENERATED_STRUCT_BODY(FJsonTestIntegers)
    int32 Count = 0;
    int64 Big = 0;
};
IMPLEMENT_STRUCT(FJsonTestIntegers)
{
    REFLECT_PROPERTY(Count, CPF_Edit);
    REFLECT_PROPERTY(Big, CPF_Edit);
}

struct FJsonTestKinds
{
    GENERATED_STRUCT_BODY(FJsonTestKinds)
    bool bHeadlights = false;
    uint8 Lap = 0;
    double Odometer = 0.0;
    FName Track;
    FText Label;
    FJsonTestDriveInput Input;
    UObject* Owner = nullptr;
};
IMPLEMENT_STRUCT(FJsonTestKinds)
{
    REFLECT_PROPERTY(bHeadlights, CPF_Edit);
    REFLECT_PROPERTY(Lap, CPF_Edit);
    REFLECT_PROPERTY(Odometer, CPF_Edit);
    REFLECT_PROPERTY(Track, CPF_Edit);
    REFLECT_PROPERTY(Label, CPF_Edit);
    REFLECT_PROPERTY(Input, CPF_Edit);
    REFLECT_PROPERTY(Owner, CPF_Edit);
}

// Each member carries a different set of flags and a different value, so the numbers in the output
// show which members got through a filter.
struct FJsonTestFlagged
{
    GENERATED_STRUCT_BODY(FJsonTestFlagged)
    int32 Plain = 1;
    int32 Saved = 2;
    int32 Scratch = 3;
    int32 Old = 4;
};
IMPLEMENT_STRUCT(FJsonTestFlagged)
{
    REFLECT_PROPERTY(Plain, CPF_Edit);
    REFLECT_PROPERTY(Saved, CPF_Edit | CPF_SaveGame);
    REFLECT_PROPERTY(Scratch, CPF_Edit | CPF_Transient);
    REFLECT_PROPERTY(Old, CPF_Edit | CPF_Deprecated);
}

namespace
{
// A parse failure is recorded without stopping the test, and an empty object is returned in its
// place. The check on bParsed matters because the output pointer is null after a failure and could
// not become a shared reference.
TSharedRef<FJsonObject> ParseObject(const std::string& Utf8Text)
{
    TSharedPtr<FJsonObject> Object;
    const bool bParsed = FJsonSerializer::Deserialize(TJsonReaderFactory<>::CreateFromUtf8(Utf8Text), Object);
    EXPECT_TRUE(bParsed) << Utf8Text;
    return bParsed ? Object.ToSharedRef() : MakeShared<FJsonObject>();
}

// Uses the policy without whitespace so that results can be compared with one-line literals.
std::string Condensed(const TSharedRef<FJsonObject>& Object)
{
    FString Out;
    EXPECT_TRUE(FJsonSerializer::Serialize(Object, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out)));
    return Out.ToUtf8();
}

// Fills an object owned by the caller through the overload that takes a definition and a raw
// pointer, which is why the record type must offer StaticStruct().
template <typename RecordType>
std::string WriteCondensed(const RecordType& Record, int64 CheckFlags = 0, int64 SkipFlags = 0)
{
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    EXPECT_TRUE(FJsonObjectConverter::UStructToJsonObject(RecordType::StaticStruct(), &Record, Object, CheckFlags,
                                                          SkipFlags));
    return Condensed(Object);
}

TEST(JsonObjectConverter, StandardizesFieldNames)
{
    // Lowering the first letter comes before the search for "ID", and the order shows: "IDCard"
    // becomes "iDCard", which no longer holds "ID" and stays so, while "GUIDs" becomes "gUIDs" and
    // then "gUIds". The accented capital is outside A-Z and is kept.
    const struct
    {
        const TCHAR* Name;
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("Speed"), TEXT("speed")},         {TEXT("EngineRPM"), TEXT("engineRPM")},
        {TEXT("ImageData"), TEXT("imageData")}, {TEXT("VehicleID"), TEXT("vehicleId")},
        {TEXT("IDCard"), TEXT("iDCard")},       {TEXT("GUIDs"), TEXT("gUIds")},
        {TEXT("speed"), TEXT("speed")},         {TEXT("X"), TEXT("x")},
        {TEXT(""), TEXT("")},                   {TEXT("\u00c9tape"), TEXT("\u00c9tape")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(FJsonObjectConverter::StandardizeCase(Case.Name).ToWide(), std::wstring(Case.Expected));
    }
}

TEST(JsonObjectConverter, WritesTelemetryWithStandardKeysAndFloatingPointNumbers)
{
    FJsonTestTelemetry Telemetry;
    Telemetry.Speed = 12.5f;
    Telemetry.Throttle = 0.1f;
    Telemetry.Steering = -0.25f;
    Telemetry.EngineRPM = 4500.0f;
    Telemetry.Gear = -1.0f;
    Telemetry.Width = 256;
    Telemetry.Height = 144;
    Telemetry.ImageData = TEXT("iVBORw0KGgo=");
    // One exact comparison covers key order, key spelling and number form. The values other than
    // 0.1f are exact in binary, so only throttle shows extra digits.
    EXPECT_EQ(WriteCondensed(Telemetry),
              R"({"speed":12.5,"throttle":0.10000000149011612,"steering":-0.25,"engineRPM":4500.0,"gear":-1.0,)"
              R"("width":256.0,"height":144.0,"imageData":"iVBORw0KGgo="})");
}

TEST(JsonObjectConverter, WritesEveryMemberKind)
{
    FJsonTestKinds Kinds;
    Kinds.bHeadlights = true;
    Kinds.Lap = 255;
    // This is 2^53 + 1, which a double cannot hold; the literal itself rounds to 9007199254740992,
    // the value seen in the expected text.
    Kinds.Odometer = 9007199254740993.0;
    Kinds.Track = FName(TEXT("Spa"));
    Kinds.Label = FText::FromString(TEXT("\u00c9t\u00e9"));
    Kinds.Input.Steer = 0.5f;
    // Owner is still null here, and its key is written with a null value rather than left out. The
    // label's two accented letters must come out as raw UTF-8 bytes, not as escapes.
    EXPECT_EQ(WriteCondensed(Kinds), "{\"bHeadlights\":true,\"lap\":255.0,\"odometer\":9.007199254740992e+15,"
                                     "\"track\":\"Spa\",\"label\":\"\xC3\x89t\xC3\xA9\","
                                     "\"input\":{\"steer\":0.5,\"throttle\":0.0},\"owner\":null}");

    // With a real object in place the same member is written as its path name, the form that
    // reading looks up again.
    Kinds.Owner = CreatePackage(TEXT("/Game/Cars/Lola"));
    const TSharedPtr<FJsonObject> Object = FJsonObjectConverter::UStructToJsonObject(Kinds);
    ASSERT_TRUE(Object.IsValid());
    EXPECT_EQ(Object->GetStringField(TEXT("owner")).ToWide(), L"/Game/Cars/Lola");
}

TEST(JsonObjectConverter, WritingLeavesOutTransientDeprecatedAndFilteredMembers)
{
    // Asking for transient or deprecated members through CheckFlags does not bring them back:
    // Scratch and Old match the fourth case and the result is still empty. In the last case every
    // member has CPF_Edit in both masks, and skipping wins.
    const struct
    {
        int64 CheckFlags;
        int64 SkipFlags;
        const char* Expected;
    } Cases[] = {
        {0, 0, R"({"plain":1.0,"saved":2.0})"},
        {int64(CPF_SaveGame), 0, R"({"saved":2.0})"},
        {0, int64(CPF_SaveGame), R"({"plain":1.0})"},
        {int64(CPF_Transient | CPF_Deprecated), 0, R"({})"},
        {int64(CPF_Edit), int64(CPF_Edit), R"({})"},
    };
    for (const auto& Case : Cases)
    {
        // Adds the case's text to a failure message, since the loop would otherwise not tell which
        // row failed.
        SCOPED_TRACE(Case.Expected);
        EXPECT_EQ(WriteCondensed(FJsonTestFlagged(), Case.CheckFlags, Case.SkipFlags), Case.Expected);
    }
}

struct FDriveCase
{
    const char* Json;
    float ExpectedSteer;
    float ExpectedThrottle;
};

// A null field and a null inside an array differ: {"steer":null} keeps 7.5, but [null] has a first
// element, which reads as 0. In ["0.5",9] the 9 is ignored. The text "1e2" gives 0 because
// exponents are not accepted in strings. The key "steering" must not set Steer, so names match
// whole, not by prefix.
TEST(JsonObjectConverter, ReadsDriveCommandsOfAnyValueKind)
{
    // Both members start at 7.5, so "left as it was" and "set to 0" differ.
    const FDriveCase Cases[] = {
        {R"({"steer":0.25,"throttle":1})", 0.25f, 1.0f},
        {R"({"STEER":-0.25,"THROTTLE":0.5})", -0.25f, 0.5f},
        {R"({"Steer":"0.25"})", 0.25f, 7.5f},
        {R"({"steer":"-1"})", -1.0f, 7.5f},
        {R"({"steer":"abc"})", 0.0f, 7.5f},
        {R"({"steer":"1e2"})", 0.0f, 7.5f},
        {R"({"steer":true,"throttle":false})", 1.0f, 0.0f},
        {R"({"steer":null})", 7.5f, 7.5f},
        {R"({"steer":[0.5]})", 0.5f, 7.5f},
        {R"({"steer":["0.5",9]})", 0.5f, 7.5f},
        {R"({"steer":[[0.5]]})", 0.0f, 7.5f},
        {R"({"steer":[null]})", 0.0f, 7.5f},
        {R"({"steer":[]})", 7.5f, 7.5f},
        {R"({"steer":{}})", 0.0f, 7.5f},
        {R"({"steer":{"steer":0.5}})", 0.0f, 7.5f},
        {R"({"brake":1,"steering":0.5})", 7.5f, 7.5f},
        {R"({})", 7.5f, 7.5f},
    };
    for (const FDriveCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Json);
        FJsonTestDriveInput Input;
        Input.Steer = 7.5f;
        Input.Throttle = 7.5f;
        // Success is expected in every row, even for {} where no member is touched; the result
        // does not tell whether anything was read.
        EXPECT_TRUE(FJsonObjectConverter::JsonObjectToUStruct(ParseObject(Case.Json), &Input));
        // Exact float comparison works because all the expected values, such as 0.25 and 7.5, are
        // exact in binary.
        EXPECT_EQ(Input.Steer, Case.ExpectedSteer);
        EXPECT_EQ(Input.Throttle, Case.ExpectedThrottle);
    }
}

TEST(JsonObjectConverter, ReadsIntegersFromNumbersAndLeadingDigitsOfText)
{
    // Out-of-range input stops at these limits instead of wrapping: 1e300 and the twenty-digit
    // text both give Max, their negatives Min. The limits written out as text must also read
    // exactly.
    constexpr int64 Max = std::numeric_limits<int64>::max();
    constexpr int64 Min = std::numeric_limits<int64>::min();
    // Integer text is not read by way of a double: "9007199254740993" arrives intact, though a
    // double would turn it into ...992. Reading stops at the first character that does not fit, so
    // "3.9" gives 3 and "x" gives 0, while a leading space or plus sign is accepted.
    const struct
    {
        const char* Json;
        int32 ExpectedCount;
        int64 ExpectedBig;
    } Cases[] = {
        {R"({"count":12.9,"big":-12.9})", 12, -12},
        {R"({"count":"12abc","big":" -7"})", 12, -7},
        {R"({"count":"x","big":"+42"})", 0, 42},
        {R"({"count":"3.9","big":"9007199254740993"})", 3, 9007199254740993},
        {R"({"count":true,"big":false})", 1, 0},
        {R"({"count":[3],"big":["42x"]})", 3, 42},
        {R"({"count":{},"big":[]})", 0, 5},
        {R"({"big":1e300})", 5, Max},
        {R"({"big":-1e300})", 5, Min},
        {R"({"big":"99999999999999999999"})", 5, Max},
        {R"({"big":"-99999999999999999999"})", 5, Min},
        {R"({"big":"-9223372036854775808"})", 5, Min},
        {R"({"big":"9223372036854775807"})", 5, Max},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Json);
        FJsonTestIntegers Integers;
        // Starting at 5 tells an untouched member from one set to 0: {"count":{},"big":[]} gives 0
        // for Count but leaves Big at 5.
        Integers.Count = 5;
        Integers.Big = 5;
        EXPECT_TRUE(FJsonObjectConverter::JsonObjectToUStruct(ParseObject(Case.Json), &Integers));
        EXPECT_EQ(Integers.Count, Case.ExpectedCount);
        EXPECT_EQ(Integers.Big, Case.ExpectedBig);
    }
}

TEST(JsonObjectConverter, ReadsConfigTextFromAnyValueKindWithoutUnwrappingArrays)
{
    // Unlike numeric members, a text member does not take an array's first element: ["/tmp/a"]
    // gives empty text. Numbers become text without the ".0" that the serializer prints, so 4567
    // gives "4567". Case is ignored in keys but underscores are not, so "write_path" matches
    // nothing.
    const struct
    {
        const char* Json;
        const TCHAR* ExpectedWritePath;
    } Cases[] = {
        {R"({"writepath":"/tmp/recordings"})", TEXT("/tmp/recordings")},
        {R"({"WRITEPATH":"/tmp/recordings"})", TEXT("/tmp/recordings")},
        {R"({"WritePath":4567})", TEXT("4567")},
        {R"({"WritePath":0.5})", TEXT("0.5")},
        {R"({"WritePath":-1})", TEXT("-1")},
        {R"({"WritePath":true})", TEXT("true")},
        {R"({"WritePath":false})", TEXT("false")},
        {R"({"WritePath":["/tmp/a"]})", TEXT("")},
        {R"({"WritePath":{"path":"/tmp/a"}})", TEXT("")},
        {R"({"WritePath":null})", TEXT("prior")},
        {R"({"WritePath":"  /tmp/a b  "})", TEXT("  /tmp/a b  ")},
        {R"({"WritePath":""})", TEXT("")},
        {R"({"write_path":"/tmp/a"})", TEXT("prior")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Json);
        FJsonTestConfig Config;
        Config.WritePath = TEXT("prior");
        EXPECT_TRUE(FJsonObjectConverter::JsonObjectToUStruct(ParseObject(Case.Json), &Config));
        EXPECT_EQ(Config.WritePath.ToWide(), std::wstring(Case.ExpectedWritePath));
        // No row names this member, so it must still be empty whatever happened to WritePath.
        EXPECT_TRUE(Config.SocketIOUrl.IsEmpty());
    }
}

TEST(JsonObjectConverter, ReadsBoolsNamesTextsRecordsAndObjects)
{
    // The package has to exist before the read, because the owner member is set by finding an
    // object under that path.
    UObject* const Package = CreatePackage(TEXT("/Game/Cars/Porsche"));
    FJsonTestKinds Kinds;
    EXPECT_TRUE(FJsonObjectConverter::JsonObjectToUStruct(
        ParseObject(R"({"bheadlights":"TRUE","lap":3,"track":12,"label":"Nord",)"
                    R"("input":{"throttle":"0.75"},"owner":"/Game/Cars/Porsche"})"),
        &Kinds));
    EXPECT_TRUE(Kinds.bHeadlights);
    EXPECT_EQ(Kinds.Lap, 3);
    EXPECT_EQ(Kinds.Track, FName(TEXT("12")));
    EXPECT_EQ(Kinds.Label.ToString().ToWide(), L"Nord");
    // The text "0.75" is converted inside the nested record by the same lenient rules as at the
    // top level.
    EXPECT_EQ(Kinds.Input.Throttle, 0.75f);
    EXPECT_EQ(Kinds.Owner, Package);

    // Reads into the same record again, so what the first read stored shows which bad values
    // overwrite and which are passed over. "yes" turns the bool false and an empty array empties
    // the name, while a non-object for Input and an unknown path leave their members alone.
    EXPECT_TRUE(FJsonObjectConverter::JsonObjectToUStruct(
        ParseObject(R"({"bHeadlights":"yes","input":[1],"owner":"/Game/Nowhere","track":[]})"), &Kinds));
    EXPECT_FALSE(Kinds.bHeadlights);
    EXPECT_EQ(Kinds.Input.Throttle, 0.75f);
    EXPECT_EQ(Kinds.Owner, Package);
    EXPECT_EQ(Kinds.Track, FName(TEXT("")));
}

TEST(JsonObjectConverter, TelemetrySurvivesTheTripThroughText)
{
    FJsonTestTelemetry Original;
    Original.Speed = 187.25f;
    Original.Throttle = 0.1f;
    Original.Steering = -0.3f;
    Original.EngineRPM = 7321.5f;
    Original.Gear = 5.0f;
    Original.Width = 320;
    Original.Height = 240;
    // Quotes, a backslash and a non-ASCII letter make the text depend on escaping and UTF-8 being
    // undone correctly.
    Original.ImageData = TEXT("\"quoted\" \\ \u00e9");
    FString Text;
    // Stops the test on failure, since the second half has nothing to read without this text. The
    // default layout is the indented one, so the parser also meets whitespace.
    ASSERT_TRUE(FJsonObjectConverter::UStructToJsonObjectString(Original, Text));

    // Every member starts at zero or empty, unlike each value in Original, so a field lost on the
    // way cannot pass as equal.
    FJsonTestTelemetry Copy;
    ASSERT_TRUE(FJsonObjectConverter::JsonObjectStringToUStruct(Text, &Copy));
    EXPECT_EQ(Copy.Speed, Original.Speed);
    // 0.1f is not exact in decimal or binary, yet it returns unchanged: the widened double prints
    // in round-trip form and narrows back to the same float.
    EXPECT_EQ(Copy.Throttle, Original.Throttle);
    EXPECT_EQ(Copy.Steering, Original.Steering);
    EXPECT_EQ(Copy.EngineRPM, Original.EngineRPM);
    EXPECT_EQ(Copy.Gear, Original.Gear);
    EXPECT_EQ(Copy.Width, Original.Width);
    EXPECT_EQ(Copy.Height, Original.Height);
    EXPECT_EQ(Copy.ImageData.ToWide(), Original.ImageData.ToWide());
}

TEST(JsonObjectConverter, TextThatIsNotAnObjectLeavesTheRecordAlone)
{
    // Covers empty text, an array holding a matching object, an object cut off before its brace,
    // and a bare string. The cut-off one already contains a steer value, so it shows that nothing
    // is stored before the whole text has parsed.
    for (const TCHAR* Text : {TEXT(""), TEXT("[{\"steer\":1}]"), TEXT("{\"steer\":1"), TEXT("\"steer\"")})
    {
        FJsonTestDriveInput Input;
        Input.Steer = 7.5f;
        EXPECT_FALSE(FJsonObjectConverter::JsonObjectStringToUStruct(Text, &Input));
        EXPECT_EQ(Input.Steer, 7.5f);
    }
}

TEST(JsonObjectConverter, MissingDefinitionOrRecordFails)
{
    FJsonTestDriveInput Input;
    EXPECT_FALSE(FJsonObjectConverter::JsonObjectToUStruct(MakeShared<FJsonObject>(), nullptr, &Input));
    EXPECT_FALSE(FJsonObjectConverter::JsonObjectToUStruct(MakeShared<FJsonObject>(),
                                                           FJsonTestDriveInput::StaticStruct(), nullptr));
    // This form has no bool to return, so failure shows as a null pointer.
    EXPECT_FALSE(FJsonObjectConverter::UStructToJsonObject(nullptr, &Input).IsValid());
    // The preset text shows that a failed write leaves the caller's string untouched, neither
    // emptied nor appended to.
    FString Text = TEXT("kept");
    EXPECT_FALSE(FJsonObjectConverter::UStructToJsonObjectString(FJsonTestDriveInput::StaticStruct(), nullptr, Text));
    EXPECT_EQ(Text.ToWide(), L"kept");
}
} // namespace
