/*
 * Checks that program arguments are joined into one command line that the parser can read back,
 * and that the line can be replaced, extended and cleared.
 */
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <gtest/gtest.h>

TEST(CommandLine, SetFromArgsSkipsProgramAndQuotesValuesWithSpaces)
{
    const char* Args[] = {"/usr/bin/Korvane", "-RenderOffscreen",          "-Map=My Track",    "-ResX=1280",
                          "two words",        "-Title=\"already quoted\"", "-Name=Caf\xC3\xA9"};
    // Where an argument has the form key=value, the quotes go around the value alone, so a search
    // for "Map=" still finds its key. A value already in quotes gets no second pair.
    FCommandLine::SetFromArgs(7, Args);
    EXPECT_EQ(FString(FCommandLine::Get()).ToWide(),
              L"-RenderOffscreen -Map=\"My Track\" -ResX=1280 \"two words\" -Title=\"already quoted\" -Name=Caf\u00E9");

    FString Map;
    ASSERT_TRUE(FParse::Value(FCommandLine::Get(), TEXT("Map="), Map));
    EXPECT_EQ(Map.ToWide(), L"My Track");
    EXPECT_TRUE(FParse::Param(FCommandLine::Get(), TEXT("renderoffscreen")));
}

TEST(CommandLine, SetAndAppendReplaceTheLine)
{
    FCommandLine::Set(TEXT("-a"));
    // The text brings its own leading space, as Append puts none in between.
    FCommandLine::Append(TEXT(" -b"));
    EXPECT_EQ(FString(FCommandLine::Get()).ToWide(), L"-a -b");
    FCommandLine::Set(nullptr);
    EXPECT_EQ(FString(FCommandLine::Get()).ToWide(), L"");
}
