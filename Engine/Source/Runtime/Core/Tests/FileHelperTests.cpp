/*
 * Checks how FFileHelper moves text and raw bytes between memory and disk. WriteBytes plants exact
 * bytes without going through the code under test, and LoadFileToArray shows what a save really
 * wrote. Each test works in its own FTestTempDir.
 */
#include "Misc/FileHelper.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
void WriteBytes(const FString& Path, const std::string& Bytes)
{
    // The stream is a temporary, so the file is flushed and closed before the function returns.
    std::ofstream(Path.ToUtf8(), std::ios::binary) << Bytes;
}
} // namespace

TEST(FileHelper, LoadStripsByteOrderMarkAndDecodesUtf8)
{
    const FTestTempDir Temp;
    const FString Path = Temp.Dir() / TEXT("bom.txt");
    WriteBytes(Path, "\xEF\xBB\xBFK\xC3\xB6ln \xF0\x9F\x9A\x97");
    FString Text;
    ASSERT_TRUE(FFileHelper::LoadFileToString(Text, *Path));
    EXPECT_EQ(Text.ToWide(), L"K\u00F6ln \U0001F697");
}

TEST(FileHelper, SaveWritesUtf8WithoutByteOrderMark)
{
    const FTestTempDir Temp;
    // Neither new nor dir has been made beforehand, so the save has to create the missing parent
    // directories.
    const FString Path = Temp.Dir() / TEXT("new/dir/out.txt");
    ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(L"\u00E9\n"), *Path));
    TArray<uint8> Bytes;
    ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *Path));
    EXPECT_EQ(Bytes, (TArray<uint8>{0xC3, 0xA9, 0x0A}));
}

TEST(FileHelper, MissingFileFailsAndEmptiesResult)
{
    const FTestTempDir Temp;
    // Both results start with content, so the checks prove that a failed load clears them instead
    // of leaving old data.
    FString Text(TEXT("stale"));
    EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *(Temp.Dir() / TEXT("none.txt"))));
    EXPECT_TRUE(Text.IsEmpty());
    TArray<uint8> Bytes = {1};
    // The path names a directory, which must fail like a missing file.
    EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *Temp.Dir()));
    EXPECT_TRUE(Bytes.IsEmpty());
}

TEST(FileHelper, FilesOverTheLimitAreRefused)
{
    const FTestTempDir Temp;
    const FString Path = Temp.Dir() / TEXT("big.bin");
    WriteBytes(Path, std::string(1000, 'x'));
    TArray<uint8> Bytes;
    // The limit is inclusive: 1000 bytes are refused at 999 and accepted at 1000.
    EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *Path, 999));
    EXPECT_TRUE(FFileHelper::LoadFileToArray(Bytes, *Path, 1000));
    EXPECT_EQ(Bytes.Num(), 1000);
    FString Text;
    EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Path, 10));
}

TEST(FileHelper, EmptyFilesLoadAsEmpty)
{
    const FTestTempDir Temp;
    const FString Path = Temp.Dir() / TEXT("empty.txt");
    ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(), *Path));
    FString Text(TEXT("stale"));
    EXPECT_TRUE(FFileHelper::LoadFileToString(Text, *Path));
    EXPECT_TRUE(Text.IsEmpty());
}

TEST(FileHelper, InvalidUtf8InFileBecomesReplacementCharacters)
{
    const FTestTempDir Temp;
    const FString Path = Temp.Dir() / TEXT("bad.txt");
    // The literal is split because the letter b is a hex digit and would otherwise be read as part
    // of the escape.
    WriteBytes(Path, "a\xFF"
                     "b\xC3");
    FString Text;
    ASSERT_TRUE(FFileHelper::LoadFileToString(Text, *Path));
    // The lone FF byte and the lead byte cut off by the end of the file each become one U+FFFD.
    EXPECT_EQ(Text.ToWide(), L"a\uFFFDb\uFFFD");
}
