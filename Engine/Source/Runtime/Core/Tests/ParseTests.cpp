/*
 * Checks how FParse reads switches, key=value pairs and tokens from a command line. Param looks
 * for a whole switch, Value finds a key and converts what follows to the type of its output
 * argument, and Token walks the line piece by piece. Failed numeric and bool conversions are
 * expected to leave the output as it was, so those tests give it a known value first.
 */
#include "Misc/Parse.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(Parse, ParamMatchesWholeSwitchTokensOnly)
{
    // Contains near misses on purpose: a longer switch that begins with Windowed, and -Windowed
    // inside a quoted title.
    const TCHAR* Line = TEXT("-RenderOffscreen -ResX=1280 -WindowedX -Title=\"-Windowed mode\" -nosound");
    struct FCase
    {
        const TCHAR* Param;
        bool bExpected;
    };
    const FCase Cases[] = {
        {L"RenderOffscreen", true}, {L"renderoffscreen", true}, {L"Render", false},    {L"Windowed", false},
        {L"ResX", false},           {L"NoSound", true},         {L"Offscreen", false}, {L"", false},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FParse::Param(Line, Case.Param), Case.bExpected) << TCHARToUtf8(Case.Param);
    }
    // The dash must start a token; one in the middle of a word does not count.
    EXPECT_FALSE(FParse::Param(TEXT("x-Windowed"), TEXT("Windowed")));
}

TEST(Parse, ValueReadsQuotedAndPlainValues)
{
    const TCHAR* Line = TEXT("-ResX=1920 -MaxResY=5 -ResY=1080 -Map=\"Oval, Night Edition\" -Car=GT3,Red -Empty=");
    FString Text;
    ASSERT_TRUE(FParse::Value(Line, TEXT("map="), Text));
    EXPECT_EQ(Text.ToWide(), L"Oval, Night Edition");
    ASSERT_TRUE(FParse::Value(Line, TEXT("Car="), Text));
    // An unquoted value stops at the comma by default. Passing false below reads on to the next
    // space.
    EXPECT_EQ(Text.ToWide(), L"GT3");
    ASSERT_TRUE(FParse::Value(Line, TEXT("Car="), Text, false));
    EXPECT_EQ(Text.ToWide(), L"GT3,Red");
    // A key with no value succeeds with empty text, unlike the missing key below.
    ASSERT_TRUE(FParse::Value(Line, TEXT("Empty="), Text));
    EXPECT_TRUE(Text.IsEmpty());
    EXPECT_FALSE(FParse::Value(Line, TEXT("Missing="), Text));

    int32 ResY = 0;
    // MaxResY=5 comes first and ends in the same letters, so a plain substring search would give
    // 5.
    ASSERT_TRUE(FParse::Value(Line, TEXT("ResY="), ResY));
    EXPECT_EQ(ResY, 1080);
    int32 ResX = 0;
    // The key may also be given with its dash.
    ASSERT_TRUE(FParse::Value(Line, TEXT("-ResX="), ResX));
    EXPECT_EQ(ResX, 1920);
}

TEST(Parse, NumbersMustBeWholeAndInRange)
{
    int32 Int = 7;
    EXPECT_FALSE(FParse::Value(TEXT("-N=12px"), TEXT("N="), Int));
    // 3000000000 exceeds the int32 maximum of 2147483647 but fits in uint32, as the next case
    // shows.
    EXPECT_FALSE(FParse::Value(TEXT("-N=3000000000"), TEXT("N="), Int));
    EXPECT_EQ(Int, 7);
    uint32 Unsigned = 0;
    EXPECT_TRUE(FParse::Value(TEXT("-N=3000000000"), TEXT("N="), Unsigned));
    EXPECT_EQ(Unsigned, 3000000000u);
    // A negative number is refused for an unsigned type, not wrapped to a large value.
    EXPECT_FALSE(FParse::Value(TEXT("-N=-1"), TEXT("N="), Unsigned));
    EXPECT_TRUE(FParse::Value(TEXT("-N=+5"), TEXT("N="), Int));
    EXPECT_EQ(Int, 5);
}

TEST(Parse, FloatsUseAPointWhateverTheLocale)
{
    const char* Saved = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the returned text.
    const std::string SavedLocale = Saved ? Saved : "C";
    // German uses a comma as the decimal sign, so parsing that followed the C locale would stop at
    // the point and give 1.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    float Value = 0.f;
    EXPECT_TRUE(FParse::Value(TEXT("-Scale=1.25"), TEXT("Scale="), Value));
    EXPECT_FLOAT_EQ(Value, 1.25f);
    // A comma separates values; it is never read as a decimal point.
    EXPECT_TRUE(FParse::Value(TEXT("-Scale=1,25"), TEXT("Scale="), Value));
    // The unquoted value ends at the comma, leaving just 1.
    EXPECT_FLOAT_EQ(Value, 1.f);
    // Quotes keep the comma in the value, and the text 1,25 as a whole is not a number.
    EXPECT_FALSE(FParse::Value(TEXT("-Scale=\"1,25\""), TEXT("Scale="), Value));
    double Precise = 0.0;
    EXPECT_TRUE(FParse::Value(TEXT("-Scale=-2.5e-3"), TEXT("Scale="), Precise));
    EXPECT_DOUBLE_EQ(Precise, -0.0025);
    std::setlocale(LC_NUMERIC, SavedLocale.c_str());
}

TEST(Parse, BoolsAcceptTheUsualWords)
{
    const std::pair<const TCHAR*, bool> Cases[] = {{L"-V=True", true}, {L"-V=yes", true},    {L"-V=On", true},
                                                   {L"-V=1", true},    {L"-V=false", false}, {L"-V=NO", false},
                                                   {L"-V=off", false}, {L"-V=0", false}};
    for (const auto& [Line, bExpected] : Cases)
    {
        // Starts as the opposite of the expected result, so a call that succeeds without writing
        // is caught.
        bool bValue = !bExpected;
        ASSERT_TRUE(FParse::Bool(Line, TEXT("V="), bValue)) << TCHARToUtf8(Line);
        EXPECT_EQ(bValue, bExpected);
    }
    bool bValue = true;
    EXPECT_FALSE(FParse::Value(TEXT("-V=maybe"), TEXT("V="), bValue));
    // An unknown word fails and leaves the earlier true in place.
    EXPECT_TRUE(bValue);
}

TEST(Parse, TokenKeepsQuotedPartsTogether)
{
    const TCHAR* Stream = TEXT("  first \"second token\" -Map=\"A B\" \"esc \\\"q\\\"\"");
    FString Token;
    // Each call moves Stream past the token it read, so the calls below depend on their order.
    ASSERT_TRUE(FParse::Token(Stream, Token));
    EXPECT_EQ(Token.ToWide(), L"first");
    ASSERT_TRUE(FParse::Token(Stream, Token));
    EXPECT_EQ(Token.ToWide(), L"second token");
    ASSERT_TRUE(FParse::Token(Stream, Token));
    // Quotes that start inside a token protect the space but remain in the text; quotes around a
    // whole token are removed.
    EXPECT_EQ(Token.ToWide(), L"-Map=\"A B\"");
    // The last argument turns on escapes, so each backslash and quote pair becomes a plain quote.
    ASSERT_TRUE(FParse::Token(Stream, Token, true));
    EXPECT_EQ(Token.ToWide(), L"esc \"q\"");
    // With nothing left to read, Token reports the end by returning false.
    EXPECT_FALSE(FParse::Token(Stream, Token));
}

TEST(Parse, NameValuesIgnoreCase)
{
    FName Name;
    ASSERT_TRUE(FParse::Value(TEXT("-Vehicle=ParseTestSedan"), TEXT("vehicle="), Name));
    // Both the key and the resulting FName are compared without regard to case.
    EXPECT_EQ(Name, FName(TEXT("parsetestsedan")));
}
