/*
 * Checks Base64 encoding and decoding against known texts, over every byte value and many lengths,
 * and on malformed input. Most tests encode and then decode, so the two directions check each
 * other, while fixed strings pin the alphabet and the padding.
 */
#include "Misc/Base64.h"

#include <gtest/gtest.h>

// The cases cover each remainder of length by three. The four bytes of "foob" make one full group
// and one byte left over, giving eight characters that end in "==".
TEST(Base64, EncodesTheRfcVectors)
{
    const std::pair<const char*, const TCHAR*> Cases[] = {
        {"", L""},
        {"f", L"Zg=="},
        {"fo", L"Zm8="},
        {"foo", L"Zm9v"},
        {"foob", L"Zm9vYg=="},
        {"fooba", L"Zm9vYmE="},
        {"foobar", L"Zm9vYmFy"},
    };
    for (const auto& [Plain, Encoded] : Cases)
    {
        EXPECT_EQ(FBase64::Encode(FString(Plain)).ToWide(), Encoded);
        FString Decoded;
        ASSERT_TRUE(FBase64::Decode(Encoded, Decoded));
        EXPECT_EQ(Decoded.ToUtf8(), Plain);
    }
}

TEST(Base64, UsesTheStandardAlphabetForHighBytes)
{
    // The first three bytes split into the six-bit values 62, 63, 62, 63, which reach the last two
    // characters, '+' and '/'. The lone zero byte gives "AA==".
    const TArray<uint8> Bytes = {0xFB, 0xFF, 0xBF, 0x00};
    EXPECT_EQ(FBase64::Encode(Bytes).ToWide(), L"+/+/AA==");
}

TEST(Base64, EncodesUtf8OfText)
{
    // The two characters take two and three bytes in UTF-8, so five bytes become eight characters
    // with one '='.
    EXPECT_EQ(FBase64::Encode(FString(L"\u00E9\u65E5")).ToWide(), L"w6nml6U=");
}

TEST(Base64, EveryByteValueAndLengthRoundTrips)
{
    TArray<uint8> Bytes;
    for (int32 Length = 0; Length < 300; ++Length)
    {
        FString Encoded = FBase64::Encode(Bytes);
        ASSERT_EQ(static_cast<uint32>(Encoded.Len()), FBase64::GetEncodedDataSize(Length));
        TArray<uint8> Decoded;
        ASSERT_TRUE(FBase64::Decode(Encoded, Decoded));
        ASSERT_EQ(Decoded, Bytes);
        // Adding at the end means Bytes holds exactly Length bytes at the top of each pass. As 37
        // is odd, the first 256 values added are all different.
        Bytes.Add(static_cast<uint8>(Length * 37 + 11));
    }
}

TEST(Base64, DecodeRejectsBadInput)
{
    for (const TCHAR* Bad :
         {L"Zg=", L"Zg", L"Z===", L"Zm9v!A==", L"Zg==Zg==", L"=Zg=", L"Zm 9v", L"Zm9v\u00E9AAA", L"Zm-_"})
    {
        // Filled beforehand, so the check below shows that a failed decode empties the output.
        TArray<uint8> Out = {1, 2, 3};
        EXPECT_FALSE(FBase64::Decode(Bad, Out)) << TCHARToUtf8(Bad);
        EXPECT_TRUE(Out.IsEmpty());
    }
}

TEST(Base64, LargeFrameRoundTrips)
{
    TArray<uint8> Frame;
    Frame.SetNumUninitialized(120 * 1024);
    for (int32 Index = 0; Index < Frame.Num(); ++Index)
    {
        // The unsigned product wraps, and its top byte gives varied data that is the same on every
        // run.
        Frame[Index] = static_cast<uint8>((Index * 2654435761u) >> 24);
    }
    TArray<uint8> Decoded;
    ASSERT_TRUE(FBase64::Decode(FBase64::Encode(Frame), Decoded));
    EXPECT_EQ(Decoded, Frame);
}
