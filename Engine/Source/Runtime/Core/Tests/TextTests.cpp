/*
 * Exercises FText through its public calls: building localisable and plain texts, comparing them,
 * turning numbers into text and filling placeholders. Results are mostly read back through
 * ToString().ToWide() and compared with wide literals. The last test copies one text from several
 * threads at once.
 */
#include "Internationalization/Text.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// LOCTEXT takes its namespace from this macro, so it must be defined before the first LOCTEXT.
// NSLOCTEXT names its own namespace instead.
#define LOCTEXT_NAMESPACE "RaceHud"

TEST(Text, LocalisableTextShowsSourceAndKeepsItsIdentity)
{
    const FText Lap = LOCTEXT("LapLabel", "Lap");
    EXPECT_EQ(Lap.ToString().ToWide(), L"Lap");
    EXPECT_EQ(Lap.GetNamespace().ToWide(), L"RaceHud");
    EXPECT_EQ(Lap.GetKey().ToWide(), L"LapLabel");
    EXPECT_TRUE(Lap.IsLocalizable());

    const FText Speed = NSLOCTEXT("Units", "Kmh", "km/h");
    EXPECT_EQ(Speed.GetNamespace().ToWide(), L"Units");
    EXPECT_FALSE(FText::FromString(TEXT("Lap")).IsLocalizable());
    // Equality looks at the shown string, not the identity: a localisable text equals a plain one.
    EXPECT_TRUE(Lap.EqualTo(FText::FromString(TEXT("Lap"))));
}

#undef LOCTEXT_NAMESPACE

TEST(Text, EmptyTextsAreEmpty)
{
    EXPECT_TRUE(FText().IsEmpty());
    EXPECT_TRUE(FText::GetEmpty().IsEmpty());
    EXPECT_TRUE(FText::FromString(FString()).IsEmpty());
    // U+00A0, the no-break space, counts as whitespace too.
    EXPECT_TRUE(FText::FromString(TEXT(" \u00A0")).IsEmptyOrWhitespace());
    EXPECT_TRUE(FText().EqualTo(FText::GetEmpty()));
}

TEST(Text, EqualToRespectsLetterCase)
{
    EXPECT_FALSE(FText::FromString(TEXT("Lap")).EqualTo(FText::FromString(TEXT("lap"))));
    EXPECT_TRUE(FText::FromString(TEXT("Lap")).EqualToCaseIgnored(FText::FromString(TEXT("lap"))));
}

TEST(Text, NumbersArePlainInvariantDigits)
{
    struct FCase
    {
        FText Text;
        const TCHAR* Expected;
    };
    // Fractions are rounded to at most three digits and trailing zeros go: 3.14159 gives 3.142 and
    // 2.0 gives 2. -0.0001 rounds to zero and must lose its sign as well.
    const FCase Cases[] = {
        {FText::AsNumber(1234567), L"1234567"},
        {FText::AsNumber(-42), L"-42"},
        {FText::AsNumber(int64(1) << 40), L"1099511627776"},
        {FText::AsNumber(3.14159), L"3.142"},
        {FText::AsNumber(2.5f), L"2.5"},
        {FText::AsNumber(2.0), L"2"},
        {FText::AsNumber(1234.5678), L"1234.568"},
        {FText::AsNumber(-0.0001), L"0"},
        {FText::AsNumber(0.1f), L"0.1"},
        {FText::AsNumber(static_cast<uint8>(200)), L"200"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Case.Text.ToString().ToWide(), Case.Expected);
    }
}

TEST(Text, FormatReplacesOrderedPlaceholders)
{
    // Two arguments fill {0} and {1}, as often as they occur. {2} has no argument, and {x}, {-1}
    // and the lone brace are not valid indices here, so they stay as written.
    const FText Pattern = FText::FromString(TEXT("{0} of {1}: {0} {2} {x} {-1} {"));
    const FText Result = FText::Format(Pattern, FText::FromString(TEXT("Lap")), 3);
    EXPECT_EQ(Result.ToString().ToWide(), L"Lap of 3: Lap {2} {x} {-1} {");
    EXPECT_EQ(
        FText::Format(FText::FromString(TEXT("{1}{0}")), 1.5f, FText::FromString(TEXT("\u65E5"))).ToString().ToWide(),
        L"\u65E51.5");
    EXPECT_EQ(FText::Format(FText::FromString(TEXT("no args {0}"))).ToString().ToWide(), L"no args {0}");
}

TEST(Text, FormatReplacesNamedPlaceholders)
{
    FFormatNamedArguments Arguments;
    Arguments.Add(TEXT("Speed"), FText::AsNumber(88));
    // The argument was added as "Speed", so {speed} is found only if names ignore case.
    const FText Result = FText::Format(FText::FromString(TEXT("{speed} km/h {Other}")), Arguments);
    EXPECT_EQ(Result.ToString().ToWide(), L"88 km/h {Other}");
}

TEST(Text, CopiesShareTextSafelyAcrossThreads)
{
    const FText Shared = FText::FromString(TEXT("Shared across threads"));
    std::vector<std::thread> Threads;
    for (int32 ThreadIndex = 0; ThreadIndex < 4; ++ThreadIndex)
    {
        Threads.emplace_back(
            [&Shared]
            {
                for (int32 Index = 0; Index < 10000; ++Index)
                {
                    FText Copy = Shared;
                    ASSERT_EQ(Copy.ToString().Len(), 21);
                }
            });
    }
    // The threads hold a reference to Shared, and destroying a joinable std::thread ends the
    // process, so each is joined first.
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    EXPECT_EQ(Shared.ToString().ToWide(), L"Shared across threads");
}
