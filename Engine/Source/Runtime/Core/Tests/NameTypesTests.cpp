/*
 * Checks that FName maps text to a shared entry, ignoring case, and that the entry keeps the
 * spelling it was first given. Entries outlive the test that makes them, so the tests use
 * distinctive names; an earlier use of the same name in other letter case would change the
 * spelling ToString shows.
 */
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(NameTypes, NoneIsIndexZeroAndShowsNone)
{
    EXPECT_TRUE(FName().IsNone());
    EXPECT_TRUE(FName(NAME_None).IsNone());
    EXPECT_TRUE(FName(TEXT("")).IsNone());
    // The cast selects the wide-character constructor; a bare nullptr would not say which is
    // meant.
    EXPECT_TRUE(FName(static_cast<const TCHAR*>(nullptr)).IsNone());
    EXPECT_TRUE(FName(TEXT("none")).IsNone());
    EXPECT_EQ(FName().GetComparisonIndex(), 0u);
    EXPECT_EQ(FName().ToString().ToWide(), L"None");
    EXPECT_EQ(FName(TEXT("NONE")).ToString().ToWide(), L"None");
}

TEST(NameTypes, ComparisonIgnoresCaseAndDisplayKeepsFirstSpelling)
{
    const FName First(TEXT("NameTypesTestSpeedBar"));
    const FName Second(TEXT("nametypestestspeedbar"));
    EXPECT_EQ(First, Second);
    EXPECT_EQ(GetTypeHash(First), GetTypeHash(Second));
    // Second was made from lower-case text but shows First's spelling, because both share one
    // entry.
    EXPECT_EQ(Second.ToString().ToWide(), L"NameTypesTestSpeedBar");
    EXPECT_NE(First, FName(TEXT("NameTypesTestSpeedBar2")));
    EXPECT_FALSE(First.IsNone());
}

TEST(NameTypes, NonAsciiNamesRoundTripFromUtf8AndWide)
{
    // The literal is split after the sharp s because the following e would be read as another hex
    // digit.
    const FName FromUtf8("Stra\xC3\x9F"
                         "e_\xE6\x97\xA5\xE6\x9C\xAC_\xC3\x89t\xC3\xA9");
    // Swaps the case of ASCII and accented letters alike, so equality requires folding outside
    // ASCII. The sharp s stays as it is.
    const FName FromWide(L"STRA\u00DFE_\u65E5\u672C_\u00E9T\u00C9");
    EXPECT_EQ(FromUtf8, FromWide);
    EXPECT_EQ(FromWide.ToString().ToWide(), L"Stra\u00DFe_\u65E5\u672C_\u00C9t\u00E9");
    EXPECT_EQ(FName(FString(L"stra\u00DFe_\u65E5\u672C_\u00E9t\u00E9")), FromUtf8);
}

TEST(NameTypes, ConcurrentCreationGivesOneEntryPerName)
{
    constexpr int32 ThreadCount = 8;
    constexpr int32 NameCount = 500;
    // Sized before the threads start, so each thread appends only to its own inner vector and
    // needs no lock.
    std::vector<std::vector<uint32>> Indices(ThreadCount);
    std::vector<std::thread> Threads;
    for (int32 ThreadIndex = 0; ThreadIndex < ThreadCount; ++ThreadIndex)
    {
        Threads.emplace_back(
            [&Indices, ThreadIndex]
            {
                for (int32 NameIndex = 0; NameIndex < NameCount; ++NameIndex)
                {
                    // Half the threads use another letter case: they must still land on the same entry.
                    const TCHAR* Format = ThreadIndex % 2 ? TEXT("CONCURRENT_%d") : TEXT("concurrent_%d");
                    Indices[ThreadIndex].push_back(FName(*FString::Printf(Format, NameIndex)).GetComparisonIndex());
                }
            });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    for (int32 ThreadIndex = 1; ThreadIndex < ThreadCount; ++ThreadIndex)
    {
        // Every thread must have received the same index for each name, whichever thread created
        // it first.
        EXPECT_EQ(Indices[ThreadIndex], Indices[0]);
    }
}
