/*
 * Feeds ini text to FConfigFile through ProcessInputFileContents and checks what GetString and
 * GetArray return afterwards. Each test builds its own FConfigFile, so nothing parsed in one test
 * reaches another. Within a test, order matters: lines apply from top to bottom, and a second call
 * layers its text over the first. The malformed-input test also routes log output into a vector
 * through FLogSink, because warnings are the visible result of a skipped line.
 */
#include "Logging/LogMacros.h"
#include "Misc/ConfigFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Returns the whole list stored under a key, so a test can compare contents, order and duplicates
// in one expectation.
TArray<FString> Values(const FConfigFile& File, const TCHAR* Section, const TCHAR* Key)
{
    TArray<FString> Result;
    File.GetArray(Section, Key, Result);
    return Result;
}
} // namespace

TEST(ConfigFile, ReadsSectionsKeysAndComments)
{
    // The input mixes CRLF and LF endings, so a stray carriage return left on a value would fail
    // the comparisons below.
    FConfigFile File;
    File.ProcessInputFileContents(TEXT("; leading comment\r\n"
                                       "[/Script/EngineSettings.GameMapsSettings]\r\n"
                                       "  GameDefaultMap = /Game/Maps/Oval  \r\n"
                                       "# another comment\n"
                                       "Title=\"Grand Prix ; Final \\\"Night\\\"\"\n"
                                       "Struct=(X=1,Y=\"two\")\n"
                                       "Empty=\n"
                                       "[Other]\n"
                                       "GameDefaultMap=Elsewhere\n"),
                                  TEXT("Test.ini"));
    FString Value;
    // Section and key are looked up in lower case although the text spells them in mixed case, so
    // both lookups must ignore case.
    ASSERT_TRUE(File.GetString(TEXT("/script/enginesettings.gamemapssettings"), TEXT("gamedefaultmap"), Value));
    EXPECT_EQ(Value.ToWide(), L"/Game/Maps/Oval");
    ASSERT_TRUE(File.GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("Title"), Value));
    // The semicolon sits inside quotes and must not start a comment. The outer quotes are dropped
    // and each escaped quote becomes a plain one.
    EXPECT_EQ(Value.ToWide(), L"Grand Prix ; Final \"Night\"");
    ASSERT_TRUE(File.GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("Struct"), Value));
    // Quotes are stripped only when they wrap the value. Here the value starts with a parenthesis,
    // so the inner quotes stay.
    EXPECT_EQ(Value.ToWide(), L"(X=1,Y=\"two\")");
    // A key with nothing after the equals sign exists and is empty, which differs from the missing
    // key below, where GetString returns false.
    ASSERT_TRUE(File.GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("Empty"), Value));
    EXPECT_TRUE(Value.IsEmpty());
    ASSERT_TRUE(File.GetString(TEXT("Other"), TEXT("GameDefaultMap"), Value));
    EXPECT_EQ(Value.ToWide(), L"Elsewhere");
    EXPECT_FALSE(File.GetString(TEXT("Other"), TEXT("Missing"), Value));
    EXPECT_FALSE(File.GetString(TEXT("Missing"), TEXT("GameDefaultMap"), Value));
}

TEST(ConfigFile, ArrayOperatorsAddRemoveAndClear)
{
    FConfigFile File;
    File.ProcessInputFileContents(TEXT("[Race]\n"
                                       "+Tracks=Oval\n"
                                       "+Tracks=Hill\n"
                                       "+Tracks=Oval\n"
                                       ".Tracks=Oval\n"
                                       "-Tracks=Hill\n"
                                       "+Cars=GT3\n"
                                       "!Cars=ClearArray\n"
                                       "+Cars=Kart\n"
                                       "Single=a\n"
                                       "Single=b\n"),
                                  TEXT("Race.ini"));
    // The list grows to Oval, Hill; the second +Oval adds nothing because the value is already
    // there. The dot operator appends regardless, giving Oval, Hill, Oval, and -Hill leaves Oval,
    // Oval.
    EXPECT_EQ(Values(File, TEXT("Race"), TEXT("Tracks")), (TArray<FString>{TEXT("Oval"), TEXT("Oval")}));
    // The ! line empties the list whatever its value says, so GT3 is gone and only the later Kart
    // remains.
    EXPECT_EQ(Values(File, TEXT("Race"), TEXT("Cars")), (TArray<FString>{TEXT("Kart")}));
    // A plain assignment replaces the earlier value instead of adding a second one.
    EXPECT_EQ(Values(File, TEXT("Race"), TEXT("Single")), (TArray<FString>{TEXT("b")}));
}

TEST(ConfigFile, LaterTextLayersOverEarlierText)
{
    FConfigFile File;
    File.ProcessInputFileContents(TEXT("[S]\nKey=Base\n+List=A\n"), TEXT("Base.ini"));
    File.ProcessInputFileContents(TEXT("[S]\nKey=Override\n+List=B\n-List=A\n"), TEXT("User.ini"));
    FString Value;
    ASSERT_TRUE(File.GetString(TEXT("S"), TEXT("Key"), Value));
    EXPECT_EQ(Value.ToWide(), L"Override");
    // Operators in the second text act on the list left by the first: A becomes A, B and then B.
    EXPECT_EQ(Values(File, TEXT("S"), TEXT("List")), (TArray<FString>{TEXT("B")}));
}

TEST(ConfigFile, MalformedLinesAreSkippedWithOneWarningEach)
{
    std::vector<FString> Warnings;
    FLogSink::SetCapture(
        [&Warnings](const FLogCategoryBase&, ELogVerbosity::Type Verbosity, const FString& Message)
        {
            if (Verbosity == ELogVerbosity::Warning)
            {
                Warnings.push_back(Message);
            }
        });
    FConfigFile File;
    File.ProcessInputFileContents(TEXT("Orphan=before any section\n"
                                       "[Good]\n"
                                       "no equals sign\n"
                                       "=NoKey\n"
                                       "[Broken\n"
                                       "Kept=yes\n"),
                                  TEXT("Broken.ini"));
    // The capture refers to the local Warnings vector, so it is removed before that vector goes
    // out of scope.
    FLogSink::SetCapture(nullptr);
    ASSERT_EQ(Warnings.size(), 4u);
    EXPECT_TRUE(Warnings[0].StartsWith(TEXT("Broken.ini:1:")));
    EXPECT_TRUE(Warnings[1].StartsWith(TEXT("Broken.ini:3:")));
    EXPECT_TRUE(Warnings[1].Contains(TEXT("no equals sign")));
    EXPECT_TRUE(Warnings[2].StartsWith(TEXT("Broken.ini:4:")));
    EXPECT_TRUE(Warnings[3].StartsWith(TEXT("Broken.ini:5:")));
    FString Value;
    // The broken header does not close or change the current section, so the line after it still
    // lands in Good.
    ASSERT_TRUE(File.GetString(TEXT("Good"), TEXT("Kept"), Value));
    EXPECT_EQ(Value.ToWide(), L"yes");
}

TEST(ConfigFile, NonAsciiKeysAndValuesSurvive)
{
    FConfigFile File;
    File.ProcessInputFileContents(FString(L"[Strecke]\nN\u00E4me=K\u00F6ln \u65E5\u672C\n"), TEXT("U.ini"));
    FString Value;
    // The key is stored with a small a-umlaut and looked up with a capital one, so case folding
    // has to reach beyond ASCII.
    ASSERT_TRUE(File.GetString(TEXT("strecke"), L"N\u00C4ME", Value));
    EXPECT_EQ(Value.ToWide(), L"K\u00F6ln \u65E5\u672C");
}
