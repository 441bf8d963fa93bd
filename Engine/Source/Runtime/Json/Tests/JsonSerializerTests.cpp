/*
 * Checks JSON reading and writing through FJsonSerializer from the outside: text or a tree goes
 * in, and the tests look at the tree, the printed text or the refusal that comes out. ParseUtf8
 * and Condensed are the usual path, from UTF-8 bytes to a value and from a value to compact text,
 * so a whole tree can be compared as one string. Nested builds the deep input for the depth tests.
 * Tests that check error messages or what a failure does to the output call the serializer
 * directly, because ParseUtf8 drops both the reader and its result.
 */
#include "Dom/JsonObject.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace
{
using FCondensedWriterFactory = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>;

// The result of Deserialize is ignored here, so a caller learns of a failure only from a null
// pointer.
TSharedPtr<FJsonValue> ParseUtf8(const std::string& Text)
{
    TSharedPtr<FJsonValue> Value;
    FJsonSerializer::Deserialize(TJsonReaderFactory<>::CreateFromUtf8(Text), Value);
    return Value;
}

std::string Condensed(const TSharedPtr<FJsonValue>& Value)
{
    // EXPECT_TRUE does not stop the test, so after a failed write the caller still gets whatever
    // Out holds.
    FString Out;
    EXPECT_TRUE(FJsonSerializer::Serialize(Value, FString(), FCondensedWriterFactory::Create(&Out)));
    return Out.ToUtf8();
}

// Wraps the number 1 in Depth levels: "[" and "]" with a depth of 2 give [[1]]. An object level
// needs its key inside Open, as in {"a": with a closing brace.
std::string Nested(const std::string& Open, const std::string& Close, int32 Depth)
{
    std::string Text;
    for (int32 Level = 0; Level < Depth; ++Level)
    {
        Text += Open;
    }
    Text += "1";
    for (int32 Level = 0; Level < Depth; ++Level)
    {
        Text += Close;
    }
    return Text;
}

// Expected is the exact printed text, not merely an equivalent document. Both are C strings, so
// input with an embedded zero byte cannot go through this type.
struct FRoundTripCase
{
    const char* Input;
    const char* Expected;
};

TEST(JsonSerializer, ParsesDocumentsAndPrintsThemCondensed)
{
    // Several rows fix less obvious rules. Keys keep their order but match without regard to case,
    // so {"a":1,"A":2} keeps the first spelling and the last value. Integers become doubles, so
    // 18446744073709551615 prints rounded as 1.8446744073709552e+19. A number too small for a
    // double, such as 1e-400, becomes zero instead of an error. An escaped slash prints plain, a
    // control character prints as an escape again, and a leading byte order mark is dropped.
    const FRoundTripCase Cases[] = {
        {R"({"a":1})", R"({"a":1.0})"},
        {R"([1,-1,0.5,1e2,-0.0,2.50])", R"([1.0,-1.0,0.5,100.0,-0.0,2.5])"},
        {R"("x")", R"("x")"},
        {R"(true)", R"(true)"},
        {R"(null)", R"(null)"},
        {" \t\r\n{ \"a\" : true , \"n\" : null , \"e\" : [ ] , \"o\" : { } }\n", R"({"a":true,"n":null,"e":[],"o":{}})"},
        {R"({"z":1,"a":2,"m":3})", R"({"z":1.0,"a":2.0,"m":3.0})"},
        {R"({"a":1,"A":2})", R"({"a":2.0})"},
        {R"("\u00e9\n\t\"\\\/\u0001")", "\"\xC3\xA9\\n\\t\\\"\\\\/\\u0001\""},
        {R"("\ud83d\ude97")", "\"\xF0\x9F\x9A\x97\""},
        {"\"\xE6\xB8\xA9\xE5\xBA\xA6 \xC3\xA9t\xC3\xA9\"", "\"\xE6\xB8\xA9\xE5\xBA\xA6 \xC3\xA9t\xC3\xA9\""},
        {R"(12345678901234567890123)", R"(1.2345678901234568e+22)"},
        {R"(18446744073709551615)", R"(1.8446744073709552e+19)"},
        {R"(-9223372036854775808)", R"(-9.223372036854776e+18)"},
        {R"(1e-400)", R"(0.0)"},
        {"\xEF\xBB\xBF{}", R"({})"},
    };
    for (const FRoundTripCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Input);
        const TSharedPtr<FJsonValue> Value = ParseUtf8(Case.Input);
        // A fatal check, since a null value means there is no tree left to print.
        ASSERT_TRUE(Value.IsValid());
        EXPECT_EQ(Condensed(Value), Case.Expected);
    }
}

TEST(JsonSerializer, RejectsTextThatIsNotOneJsonDocument)
{
    // std::string with an explicit length carries zero bytes to the reader: "[1]\0" with length 4
    // is a complete array followed by one stray byte. The literal with \x01 is split because the b
    // after it is a hex digit and would join the escape. Unlike 1e-400, which reads as zero, 1e400
    // is refused because it is beyond the range of a double.
    const std::string Cases[] = {
        "", "   ", "{", "}", "{\"a\":", "[1,2", "{\"a\" 1}", "{a:1}", "nul", "tru", "01", "1.", ".5", "+1",
        "NaN", "Infinity", "[1,]", "{\"a\":1,}", "'a'", "{} {}", "{}x", "\"unterminated", "\"\\x\"",
        "\"\\ud800\"", "\"\\udc00\\ud800\"", "// comment\n{}", "{/*c*/}", std::string("\"a\x01" "b\""),
        std::string("[1]\0", 4), std::string("{}\0{", 3), std::string("\"a\0b\"", 5), "1e400", "-1e400",
        // Broken UTF-8: a stray continuation byte, a cut sequence, an encoded surrogate, an overlong
        // slash, a byte that never appears in UTF-8, and the same outside any string.
        "\"\x80\"", "\"\xC3\"", "\"\xED\xA0\x80\"", "\"\xC0\xAF\"", "\"\xFF\"", "[\xFF]",
    };
    for (const std::string& Text : Cases)
    {
        SCOPED_TRACE(Text);
        // Starts out non-null, so the check below proves that a failed read clears the output and
        // does not just leave it alone.
        TSharedPtr<FJsonValue> Value = MakeShared<FJsonValueNull>();
        const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::CreateFromUtf8(Text);
        EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Value));
        EXPECT_FALSE(Value.IsValid());
        EXPECT_FALSE(Reader->GetErrorMessage().IsEmpty());
    }
}

TEST(JsonSerializer, RejectsBinaryGarbage)
{
    // The fixed seed gives the same bytes on each run, so a failing attempt can be repeated.
    std::mt19937 Random(20240611);
    for (int32 Attempt = 0; Attempt < 200; ++Attempt)
    {
        // The length runs from 1 to 512, never 0, so writing Bytes[0] below stays in range.
        std::string Bytes(1 + Random() % 512, '\0');
        for (char& Byte : Bytes)
        {
            Byte = static_cast<char>(Random());
        }
        // Starting with a byte no JSON document starts with keeps every attempt invalid.
        Bytes[0] = '\x01';
        TSharedPtr<FJsonValue> Value;
        EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::CreateFromUtf8(Bytes), Value));
    }
}

// The limit counts open arrays and objects, not the number inside them: MaxDepth brackets around
// the 1 are accepted and one more is refused. Both kinds are tried because each could be counted
// separately.
TEST(JsonSerializer, AcceptsNestingUpToTheLimitAndRejectsDeeper)
{
    const int32 Limit = FJsonSerializer::MaxDepth;
    EXPECT_TRUE(ParseUtf8(Nested("[", "]", Limit)).IsValid());
    EXPECT_TRUE(ParseUtf8(Nested("{\"a\":", "}", Limit)).IsValid());
    EXPECT_FALSE(ParseUtf8(Nested("[", "]", Limit + 1)).IsValid());
    EXPECT_FALSE(ParseUtf8(Nested("{\"a\":", "}", Limit + 1)).IsValid());
}

// Returning at all is part of the test: a parser that recursed once per level without a limit
// could exhaust the stack here and end the process.
TEST(JsonSerializer, SurvivesHundredThousandLevelsOfNesting)
{
    const int32 Depth = 100000;
    EXPECT_FALSE(ParseUtf8(Nested("[", "]", Depth)).IsValid());
    EXPECT_FALSE(ParseUtf8(Nested("{\"a\":", "}", Depth)).IsValid());
    // Only opening brackets, so the refusal cannot depend on reaching a matching close.
    EXPECT_FALSE(ParseUtf8(std::string(Depth, '[')).IsValid());
    TSharedPtr<FJsonObject> Object;
    // The same depth through the other route, an FString source read into an object.
    EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(FString(Nested("{\"a\":", "}", Depth))),
                                              Object));
}

TEST(JsonSerializer, ReadsATwentyMegabyteString)
{
    // 20 * 1024 * 1024 is 20971520 characters, which still fits the int32 used for the length and
    // index checks.
    const SIZE_T Length = 20u * 1024u * 1024u;
    std::string Text = "{\"imageData\":\"";
    Text.append(Length, 'Q');
    Text += "\"}";
    TSharedPtr<FJsonObject> Object;
    // Must be fatal, because Object is dereferenced right after it.
    ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(FString(Text)), Object));
    const FString ImageData = Object->GetStringField(TEXT("imageData"));
    EXPECT_EQ(ImageData.Len(), static_cast<int32>(Length));
    // Together with the length, the last character shows that the end of the string was not cut or
    // overwritten.
    EXPECT_EQ(ImageData[static_cast<int32>(Length) - 1], TEXT('Q'));
}

TEST(JsonSerializer, ObjectReadFailsUnlessTheDocumentIsAnObject)
{
    // Each text is valid JSON by itself, so the refusal comes from the kind of the top-level value
    // and not from its syntax.
    for (const char* Text : {"[]", "1", "\"x\"", "null", "true"})
    {
        SCOPED_TRACE(Text);
        // Filled beforehand, so the check below shows that the refused read resets it.
        TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
        const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(FString(Text));
        EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Object));
        EXPECT_FALSE(Object.IsValid());
        EXPECT_FALSE(Reader->GetErrorMessage().IsEmpty());
    }
    // Reading into an array has the matching rule: an object is refused. The same Array is then
    // reused and must hold just the two elements of the second read.
    TArray<TSharedPtr<FJsonValue>> Array;
    EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT("{}")), Array));
    EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT("[1, 2]")), Array));
    EXPECT_EQ(Array.Num(), 2);
}

TEST(JsonSerializer, StringReaderSeesCharactersThatAreAlreadyDecoded)
{
    // Making the FString replaced the broken byte, so the parser sees a valid U+FFFD.
    TSharedPtr<FJsonValue> Value;
    ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(FString(std::string_view("\"a\xFF\""))),
                                             Value));
    EXPECT_EQ(Value->AsString().ToWide(), L"a\uFFFD");

    // The escapes here belong to C++, not JSON, so the reader receives the characters themselves,
    // including one beyond U+FFFF.
    ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT("\"\u00e9t\u00e9 \U0001F697\"")), Value));
    EXPECT_EQ(Value->AsString().ToWide(), L"\u00e9t\u00e9 \U0001F697");
}

TEST(JsonSerializer, PrintsNumbersAsFloatingPointInShortestForm)
{
    // Whole numbers gain ".0", so 256 prints as 256.0. 0.1f is widened to double first and
    // therefore shows the digits of the float's real value. 123456789012345 is still written out,
    // while 9007199254740992, one digit longer, switches to an exponent. JSON has no spelling for
    // NaN or infinity, so both become null.
    const struct
    {
        double Value;
        const char* Expected;
    } Cases[] = {
        {256, "256.0"},
        {-1, "-1.0"},
        {0, "0.0"},
        {0.5, "0.5"},
        {double(0.1f), "0.10000000149011612"},
        {4567.25, "4567.25"},
        {1e300, "1e+300"},
        {123456789012345.0, "123456789012345.0"},
        {9007199254740992.0, "9.007199254740992e+15"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Expected);
        EXPECT_EQ(Condensed(MakeShared<FJsonValueNumber>(Case.Value)), Case.Expected);
    }
}

TEST(JsonSerializer, PrintedTextParsesBackToTheSameTree)
{
    // Mixes escaped quotes, nested containers and a non-ASCII character, so a loss in either
    // direction changes the final text.
    const std::string Document =
        R"({"speed":12.5,"name":"Lola \"T70\"","tags":["a",{"deep":[true,false,null]}],"e":"\u00e9"})";
    const TSharedPtr<FJsonValue> Value = ParseUtf8(Document);
    ASSERT_TRUE(Value.IsValid());

    FString Pretty;
    ASSERT_TRUE(FJsonSerializer::Serialize(Value->AsObject().ToSharedRef(), TJsonWriterFactory<>::Create(&Pretty)));
    // A line break proves that the default writer used its spaced layout, so the second parse has
    // whitespace to skip.
    EXPECT_NE(Pretty.Find(TEXT("\n")), INDEX_NONE);
    const TSharedPtr<FJsonValue> Reparsed = ParseUtf8(Pretty.ToUtf8());
    ASSERT_TRUE(Reparsed.IsValid());
    // Comparing condensed text makes the layout irrelevant: only content and key order can differ.
    EXPECT_EQ(Condensed(Reparsed), Condensed(Value));
    EXPECT_EQ(Condensed(Value),
              "{\"speed\":12.5,\"name\":\"Lola \\\"T70\\\"\",\"tags\":[\"a\",{\"deep\":[true,false,null]}],\"e\":\"\xC3\xA9\"}");
}

TEST(JsonSerializer, RefusesTreesDeeperThanTheLimit)
{
    // Builds the tree directly, because the parser would refuse text this deep. Chain(2) is [[1]],
    // and the number is not counted as a level, as with Nested.
    const auto Chain = [](int32 Depth) {
        TSharedPtr<FJsonValue> Value = MakeShared<FJsonValueNumber>(1);
        for (int32 Level = 0; Level < Depth; ++Level)
        {
            Value = MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>{Value});
        }
        return Value;
    };
    FString Out;
    EXPECT_TRUE(FJsonSerializer::Serialize(Chain(FJsonSerializer::MaxDepth), FString(),
                                           FCondensedWriterFactory::Create(&Out)));
    // Clears the text of the successful write, so the last check sees only what the refused one
    // left: nothing, not even its opening brackets.
    Out.Empty();
    EXPECT_FALSE(FJsonSerializer::Serialize(Chain(FJsonSerializer::MaxDepth + 1), FString(),
                                            FCondensedWriterFactory::Create(&Out)));
    EXPECT_TRUE(Out.IsEmpty());
}

TEST(JsonSerializer, RefusesAnObjectThatContainsItself)
{
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    // The object now holds a strong reference to itself, and a plain walk over its fields would
    // never end.
    Object->SetObjectField(TEXT("self"), Object.ToSharedPtr());
    // Existing text shows that the refused write neither adds to the target nor clears it.
    FString Out = TEXT("before");
    EXPECT_FALSE(FJsonSerializer::Serialize(Object, FCondensedWriterFactory::Create(&Out)));
    EXPECT_EQ(Out.ToWide(), L"before");
    // Breaks the reference cycle so the object is freed.
    Object->RemoveField(TEXT("self"));
}

TEST(JsonSerializer, WriterAppendsOneDocumentAndThenIsClosed)
{
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    Object->SetStringField(TEXT("k"), TEXT("v"));
    // The prefix must survive, which shows that the writer appends to the string and does not
    // replace it.
    FString Out = TEXT("> ");
    const auto Writer = FCondensedWriterFactory::Create(&Out);
    EXPECT_TRUE(FJsonSerializer::Serialize(Object, Writer));
    // The first call closed the writer, so this one is refused and adds nothing.
    EXPECT_FALSE(FJsonSerializer::Serialize(Object, Writer));
    EXPECT_EQ(Out.ToWide(), L"> {\"k\":\"v\"}");

    FString Joined;
    const auto OpenWriter = FCondensedWriterFactory::Create(&Joined);
    // Passing false leaves the writer open. The next document follows directly, with no separator
    // between the two.
    EXPECT_TRUE(FJsonSerializer::Serialize(Object, OpenWriter, false));
    // A value written with a name gets an object around it, so 2 under "n" prints as {"n":2.0}.
    EXPECT_TRUE(FJsonSerializer::Serialize(MakeShared<FJsonValueNumber>(2), TEXT("n"), OpenWriter));
    EXPECT_EQ(Joined.ToWide(), L"{\"k\":\"v\"}{\"n\":2.0}");
}

TEST(JsonSerializer, PrintsNullForMissingValues)
{
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    // A null pointer is stored as a field and as an array element. Both print as null, so the key
    // and the element's place are kept.
    Object->SetField(TEXT("gone"), nullptr);
    Object->SetArrayField(TEXT("list"), {nullptr});
    FString Out;
    ASSERT_TRUE(FJsonSerializer::Serialize(Object, FCondensedWriterFactory::Create(&Out)));
    EXPECT_EQ(Out.ToWide(), L"{\"gone\":null,\"list\":[null]}");
}
} // namespace
