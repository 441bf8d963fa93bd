/*
 * Checks FGuid text formats, parsing, generation and hashing. Formatting is pinned with fixed
 * words, and parsing is then tested by reading generated text back.
 */
#include "Containers/Map.h"
#include "Misc/Guid.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

TEST(Guid, FormatsWordsInOrder)
{
    const FGuid Guid(0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u);
    EXPECT_EQ(Guid.ToString().ToWide(), L"0123456789ABCDEFFEDCBA9876543210");
    EXPECT_EQ(Guid.ToString(EGuidFormats::DigitsLower).ToWide(), L"0123456789abcdeffedcba9876543210");
    EXPECT_EQ(Guid.ToString(EGuidFormats::DigitsWithHyphens).ToWide(), L"01234567-89AB-CDEF-FEDC-BA9876543210");
    EXPECT_EQ(Guid.ToString(EGuidFormats::DigitsWithHyphensInBraces).ToWide(),
              L"{01234567-89AB-CDEF-FEDC-BA9876543210}");
    // Each word is padded to eight digits; without the zeros the word boundaries would be lost.
    EXPECT_EQ(FGuid(1, 2, 3, 4).ToString().ToWide(), L"00000001000000020000000300000004");
}

TEST(Guid, ParseReadsEveryFormatBack)
{
    const FGuid Guid = FGuid::NewGuid();
    for (EGuidFormats Format : {EGuidFormats::Digits, EGuidFormats::DigitsLower, EGuidFormats::DigitsWithHyphens,
                                EGuidFormats::DigitsWithHyphensInBraces})
    {
        FGuid Parsed;
        ASSERT_TRUE(FGuid::Parse(Guid.ToString(Format), Parsed));
        EXPECT_EQ(Parsed, Guid);
    }
}

TEST(Guid, ParseRejectsMalformedText)
{
    // In order: empty, 31 digits, 33 digits, a letter outside hex, an underscore in place of a
    // hyphen, and a full-width zero that a Unicode-aware digit test might accept.
    for (const TCHAR* Text : {L"", L"0123456789ABCDEFFEDCBA987654321", L"0123456789ABCDEFFEDCBA98765432100",
                              L"0123456789ABCDEFFEDCBA987654321G", L"01234567-89AB-CDEF-FEDC_BA9876543210",
                              L"\uFF10123456789ABCDEFFEDCBA9876543210"})
    {
        // Starts out valid, so the check below proves that a failed parse resets the output.
        FGuid Parsed(1, 1, 1, 1);
        EXPECT_FALSE(FGuid::Parse(Text, Parsed)) << TCHARToUtf8(Text);
        EXPECT_FALSE(Parsed.IsValid());
    }
}

TEST(Guid, NewGuidsAreValidAndDistinctAcrossThreads)
{
    std::mutex Mutex;
    std::set<std::tuple<uint32, uint32, uint32, uint32>> Seen;
    std::vector<std::thread> Threads;
    for (int32 ThreadIndex = 0; ThreadIndex < 8; ++ThreadIndex)
    {
        Threads.emplace_back(
            [&]
            {
                for (int32 Index = 0; Index < 1000; ++Index)
                {
                    const FGuid Guid = FGuid::NewGuid();
                    ASSERT_TRUE(Guid.IsValid());
                    // The lock is taken after NewGuid, so generation runs concurrently and only
                    // the shared set is guarded.
                    std::lock_guard<std::mutex> Lock(Mutex);
                    Seen.emplace(Guid.A, Guid.B, Guid.C, Guid.D);
                }
            });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    // The set drops duplicates, so 8 threads times 1000 guids gives 8000 only if no two are equal.
    EXPECT_EQ(Seen.size(), 8000u);
}

TEST(Guid, InvalidateAndHashing)
{
    FGuid Guid = FGuid::NewGuid();
    TMap<FGuid, int32> Map;
    Map.Add(Guid, 1);
    EXPECT_EQ(Map.FindRef(FGuid(Guid.A, Guid.B, Guid.C, Guid.D)), 1);
    // The same words in reverse order should hash differently, which a plain sum or xor of them
    // would not manage.
    EXPECT_NE(GetTypeHash(FGuid(1, 2, 3, 4)), GetTypeHash(FGuid(4, 3, 2, 1)));
    Guid.Invalidate();
    EXPECT_FALSE(Guid.IsValid());
    EXPECT_EQ(Guid, FGuid());
}
