/*
 * Covers FString and its conversion functions: UTF-8 in and out, Printf and number text, then
 * trimming, comparing, cutting, searching and splitting. Table-driven tests pass FString results
 * to ExpectAll or loop over local cases. FCommaDecimalLocale changes process-wide state for the
 * span of one test, to show that number text does not depend on it.
 */
#include "Containers/Map.h"
#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <locale>
#include <string>

namespace
{
// Switches the process to a locale whose decimal separator is ',' for the C library and for
// C++ streams, and back on destruction.
class FCommaDecimalLocale
{
public:
    FCommaDecimalLocale()
    {
        // A null name only asks for the current locale. The returned text may be overwritten by
        // the next setlocale call, so it is copied into a std::string before the loop.
        const char* Saved = std::setlocale(LC_ALL, nullptr);
        SavedCLocale = Saved ? Saved : "C";
        // Which names exist depends on the machine. A name counts only if setlocale accepts it and
        // the decimal separator really is a comma; if none does, bCLocaleActive stays false.
        for (const char* Name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"})
        {
            if (std::setlocale(LC_ALL, Name) && std::localeconv()->decimal_point[0] == ',')
            {
                bCLocaleActive = true;
                break;
            }
        }
        // The new locale takes ownership of the facet, so there is no delete. Having a custom
        // facet leaves it without a name, and std::locale::global then does not touch the C locale
        // chosen above. The call returns the previous global locale, which is kept for the
        // destructor.
        SavedGlobal = std::locale::global(std::locale(std::locale::classic(), new FCommaPunct));
    }
    ~FCommaDecimalLocale()
    {
        // Restoring a named C++ locale also sets the C locale, so the saved C locale has to be put
        // back last.
        std::locale::global(SavedGlobal);
        std::setlocale(LC_ALL, SavedCLocale.c_str());
    }
    bool IsCLocaleActive() const { return bCLocaleActive; }

private:
    struct FCommaPunct : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The byte value 3, not the digit '3': groups of three digits, so a stream with this
        // locale would write 1234567 as 1.234.567.
        std::string do_grouping() const override { return "\3"; }
    };

    std::string SavedCLocale;
    std::locale SavedGlobal;
    bool bCLocaleActive = false;
};

struct FExpected
{
    FString Actual;
    const TCHAR* Expected;
};

// Uses Equals because == on FString ignores case and would let a wrong letter case, such as "FF"
// for "ff", go by.
void ExpectAll(std::initializer_list<FExpected> Cases)
{
    for (const FExpected& Case : Cases)
    {
        EXPECT_TRUE(Case.Actual.Equals(Case.Expected)) << Case.Actual.ToUtf8() << " != " << TCHARToUtf8(Case.Expected);
    }
}
} // namespace

TEST(UnrealString, Utf8RoundTripKeepsEveryPlane)
{
    // The literal is split because a hex escape swallows each hex digit that follows, and the "e"
    // after \x9F would be one.
    const char* Utf8 = "Gr\xC3\xBC\xC3\x9F"
                       "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x9A\x97 $";
    const FString Text(Utf8);
    // The length counts code points, not bytes. The one at index 9 lies above U+FFFF and still
    // takes a single TCHAR.
    ASSERT_EQ(Text.Len(), 12);
    EXPECT_EQ(Text[2], static_cast<TCHAR>(0xFC));
    EXPECT_EQ(Text[6], static_cast<TCHAR>(0x65E5));
    EXPECT_EQ(Text[9], static_cast<TCHAR>(0x1F697));
    EXPECT_EQ(Text.ToUtf8(), std::string(Utf8));
    EXPECT_EQ(FString(std::string_view(Utf8)).ToUtf8(), std::string(Utf8));
}

TEST(UnrealString, InvalidUtf8BecomesReplacementCharacters)
{
    struct FCase
    {
        std::string Input;
        std::wstring Expected;
    };
    // A sequence cut short gives one U+FFFD for the part that was valid so far: E2 82 gives one.
    // Where the second byte cannot follow the first, each byte gives its own: C0 AF gives two, the
    // surrogate ED A0 80 three, and F4 90 80 80, beyond U+10FFFF, four. The last input needs an
    // explicit length, since it holds a zero byte.
    const FCase Cases[] = {
        {"\x80", L"\uFFFD"},
        {"\xFF"
         "a",
         L"\uFFFDa"},
        {"a\xC3", L"a\uFFFD"},
        {"a\xC3"
         "b",
         L"a\uFFFDb"},
        {"\xE2\x82", L"\uFFFD"},
        {"\xE2\x82"
         "x",
         L"\uFFFDx"},
        {"\xC0\xAF", L"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x9F\x9A", L"\uFFFD"},
        {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Utf8ToWide(Case.Input), Case.Expected) << "input bytes: " << Case.Input.size();
    }
}

TEST(UnrealString, UnencodableCodePointsBecomeReplacementCharacter)
{
    // A lone surrogate and the first value past U+10FFFF have no UTF-8 form, so each becomes EF BF
    // BD, the bytes of U+FFFD.
    const TCHAR Text[] = {static_cast<TCHAR>(0xD800), static_cast<TCHAR>(0x110000), L'a', 0};
    EXPECT_EQ(TCHARToUtf8(Text), "\xEF\xBF\xBD\xEF\xBF\xBD"
                                 "a");
}

TEST(UnrealString, AnsiReplacesNonAsciiWithQuestionMark)
{
    // One question mark per code point, however many bytes it would need. The expected literal is
    // split so that it does not contain the trigraph for '|'.
    EXPECT_EQ(TCHARToAnsi(L"caf\u00E9 \u65E5\U0001F697!"), "caf? ?"
                                                           "?!");
}

TEST(UnrealString, PrintfFormatsLikePrintf)
{
    const TCHAR* Wide = L"\u00E9t\u00E9";
    // %s and %ls take wide text, %hs UTF-8 bytes. %hd and %hhd narrow their argument first, so
    // 65537 and 257 both print 1. Exact ties round to even: 2.5 with %.0f gives 2 and 0.25 with
    // one digit gives 0.2. A star takes the width or precision from the arguments. A null string
    // prints (null), and the unknown %q is copied through unchanged.
    ExpectAll({
        {FString::Printf(TEXT("%d|%5d|%-5d|%05d|%+d"), 42, 42, 42, 42, 42), TEXT("42|   42|42   |00042|+42")},
        {FString::Printf(TEXT("%lld %llu"), INT64_MIN, UINT64_MAX), TEXT("-9223372036854775808 18446744073709551615")},
        {FString::Printf(TEXT("%x %X %#x %o %u"), 255, 255, 255, 8, 4294967295u), TEXT("ff FF 0xff 10 4294967295")},
        {FString::Printf(TEXT("%zu %hd %hhd"), static_cast<size_t>(7), 65537, 257), TEXT("7 1 1")},
        {FString::Printf(TEXT("%f %.2f %.0f %8.3f"), 1.5, 3.14159, 2.5, -3.14159), TEXT("1.500000 3.14 2   -3.142")},
        {FString::Printf(TEXT("%e %E %g %g %G"), 12345.678, 0.5, 0.0001, 1e-5, 1e20),
         TEXT("1.234568e+04 5.000000E-01 0.0001 1e-05 1E+20")},
        {FString::Printf(TEXT("%+.1f %08.2f %-8.1f|"), 2.0, -1.5, 1.25), TEXT("+2.0 -0001.50 1.2     |")},
        {FString::Printf(TEXT("%f %f"), 1.0 / 0.0, -0.0), TEXT("inf -0.000000")},
        {FString::Printf(TEXT("[%s] [%ls] [%hs] [%.3s] [%6s]"), Wide, Wide, "\xC3\xA9", TEXT("abcdef"), TEXT("ab")),
         L"[\u00E9t\u00E9] [\u00E9t\u00E9] [\u00E9] [abc] [    ab]"},
        {FString::Printf(TEXT("%c%c %% %*d|%-*d|%.*f"), L'\u00E9', L'x', 4, 7, 3, 7, 1, 0.25),
         L"\u00E9x %    7|7  |0.2"},
        {FString::Printf(TEXT("%s"), static_cast<const TCHAR*>(nullptr)), TEXT("(null)")},
        {FString::Printf(TEXT("100%% %q done")), TEXT("100% %q done")},
    });
}

TEST(UnrealString, NumbersIgnoreTheProcessLocale)
{
    // Must stay alive while the strings below are built; its destructor restores both locales.
    const FCommaDecimalLocale CommaLocale;
    ExpectAll({
        {FString::Printf(TEXT("%.2f %g %e"), 1.5, 0.25, 1500.0), TEXT("1.50 0.25 1.500000e+03")},
        {FString::Printf(TEXT("%d"), 1234567), TEXT("1234567")},
        {FString::Printf(TEXT("%s;%f;%d"), TEXT("Speed"), 12.5, -3), TEXT("Speed;12.500000;-3")},
        {FString::SanitizeFloat(1234.5), TEXT("1234.5")},
        {FString::FromInt(-1234567), TEXT("-1234567")},
    });
    // Comes after the checks, so they have already run under the C++ locale even when the test is
    // reported as skipped.
    if (!CommaLocale.IsCLocaleActive())
    {
        GTEST_SKIP() << "no comma-decimal C locale installed; checked under the C++ global locale only";
    }
}

TEST(UnrealString, SanitizeFloatGivesShortestRoundTripDigits)
{
    // The digits are the fewest that read back to the same value in the argument's own type: 0.1f
    // gives 0.1, not the longer digits it has as a double. There is no exponent, even for 1e20.
    // The second argument is the least number of fraction digits, one by default, so 1.5 with 3
    // gives 1.500 and 2.0 with 0 gives 2.
    ExpectAll({
        {FString::SanitizeFloat(1.0), TEXT("1.0")},
        {FString::SanitizeFloat(0.1), TEXT("0.1")},
        {FString::SanitizeFloat(-20.5), TEXT("-20.5")},
        {FString::SanitizeFloat(0.1f), TEXT("0.1")},
        {FString::SanitizeFloat(16777216.0f), TEXT("16777216.0")},
        {FString::SanitizeFloat(0.30000000000000004), TEXT("0.30000000000000004")},
        {FString::SanitizeFloat(1e20), TEXT("100000000000000000000.0")},
        {FString::SanitizeFloat(1e-7), TEXT("0.0000001")},
        {FString::SanitizeFloat(1.5, 3), TEXT("1.500")},
        {FString::SanitizeFloat(2.0, 0), TEXT("2")},
        {FString::SanitizeFloat(3), TEXT("3.0")},
    });
}

TEST(UnrealString, TrimRemovesUnicodeWhitespaceOnly)
{
    // Whitespace from several Unicode blocks stands on both sides, and the plain space between a
    // and b must survive.
    const FString Text(L"\u00A0\u3000 \t\r\n\v\fa b\u2009\u202F\u205F\u2028\u0085");
    EXPECT_EQ(Text.TrimStartAndEnd().ToWide(), L"a b");
    EXPECT_EQ(Text.TrimStart().ToWide(), L"a b\u2009\u202F\u205F\u2028\u0085");
    EXPECT_EQ(Text.TrimEnd().ToWide(), L"\u00A0\u3000 \t\r\n\v\fa b");
    // Zero-width space and the byte-order mark are not whitespace.
    EXPECT_EQ(FString(L"\u200Bx\uFEFF").TrimStartAndEnd().ToWide(), L"\u200Bx\uFEFF");
    EXPECT_TRUE(FString(L" \u00A0 ").TrimStartAndEnd().IsEmpty());
}

TEST(UnrealString, PathJoinUsesExactlyOneSlash)
{
    struct FCase
    {
        const TCHAR* Left;
        const TCHAR* Right;
        const TCHAR* Expected;
    };
    // Slashes where the two parts meet shrink to one, while those at the outer ends stay: "/x/"
    // and "y/" give "/x/y/". An empty side adds no slash, so "" and "b" give "b".
    const FCase Cases[] = {
        {L"a", L"b", L"a/b"},     {L"a/", L"b", L"a/b"},     {L"a", L"/b", L"a/b"},
        {L"a//", L"//b", L"a/b"}, {L"", L"b", L"b"},         {L"a", L"", L"a"},
        {L"/", L"usr", L"/usr"},  {L"/x/", L"y/", L"/x/y/"}, {L"\u65E5", L"\u00E9", L"\u65E5/\u00E9"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ((FString(Case.Left) / Case.Right).ToWide(), Case.Expected);
    }
}

TEST(UnrealString, EqualityAndHashIgnoreCaseBeyondAscii)
{
    const FString Upper(L"\u00C9CLAIR \u0414\u041E\u041C \u0150");
    const FString Lower(L"\u00E9clair \u0434\u043E\u043C \u0151");
    EXPECT_TRUE(Upper == Lower);
    EXPECT_FALSE(Upper.Equals(Lower));
    // Strings that compare equal must hash alike, or a map lookup in another letter case, as
    // below, could look in the wrong bucket.
    EXPECT_EQ(GetTypeHash(Upper), GetTypeHash(Lower));
    EXPECT_EQ(Lower.ToUpper().ToWide(), Upper.ToWide());
    // Upper-casing maps one character to one, so the sharp s stays instead of growing into "SS".
    EXPECT_EQ(FString(L"Stra\u00DFe").ToUpper().ToWide(), L"STRA\u00DFE");

    TMap<FString, int32> Map;
    Map.Add(TEXT("SpeedBar"), 3);
    ASSERT_NE(Map.Find(TEXT("SPEEDBAR")), nullptr);
    EXPECT_EQ(*Map.Find(TEXT("speedbar")), 3);
}

TEST(UnrealString, CompareOrdersIgnoringCaseWhenAsked)
{
    EXPECT_LT(FString(TEXT("apple")).Compare(TEXT("Banana"), ESearchCase::IgnoreCase), 0);
    // Case counts by default: 'a' is 97 and 'B' is 66, so "apple" sorts after "Banana".
    EXPECT_GT(FString(TEXT("apple")).Compare(TEXT("Banana")), 0);
    EXPECT_LT(FString(TEXT("ab")).Compare(TEXT("ABC"), ESearchCase::IgnoreCase), 0);
    EXPECT_EQ(FString(TEXT("ABC")).Compare(TEXT("abc"), ESearchCase::IgnoreCase), 0);
}

TEST(UnrealString, PiecesClampToTheText)
{
    const FString Text(TEXT("abcdef"));
    // Counts and positions outside the text are clipped, not rejected. Mid(-2, 4) spans -2 up to
    // 2, which leaves "ab". Mid(4, 0x7fffffff) must not add start and count in int32, as the sum
    // would overflow.
    ExpectAll({
        {Text.Left(3), TEXT("abc")},
        {Text.Left(-1), TEXT("")},
        {Text.Left(99), TEXT("abcdef")},
        {Text.LeftChop(2), TEXT("abcd")},
        {Text.LeftChop(9), TEXT("")},
        {Text.Right(2), TEXT("ef")},
        {Text.Right(99), TEXT("abcdef")},
        {Text.RightChop(4), TEXT("ef")},
        {Text.RightChop(-3), TEXT("abcdef")},
        {Text.Mid(2), TEXT("cdef")},
        {Text.Mid(2, 2), TEXT("cd")},
        {Text.Mid(-2, 4), TEXT("ab")},
        {Text.Mid(4, 0x7fffffff), TEXT("ef")},
        {Text.Mid(9, 1), TEXT("")},
    });
}

TEST(UnrealString, FindSearchesInBothDirections)
{
    const FString Text(TEXT("one/Two/two"));
    // Find ignores case unless told otherwise, so it stops at "Two" at 4, not at "two" at 8.
    EXPECT_EQ(Text.Find(TEXT("two")), 4);
    EXPECT_EQ(Text.Find(TEXT("two"), ESearchCase::CaseSensitive), 8);
    EXPECT_EQ(Text.Find(TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 7);
    // Searching backwards, the start position is exclusive: the slash at 7 is passed over and the
    // one at 3 found.
    EXPECT_EQ(Text.Find(TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 7), 3);
    EXPECT_EQ(Text.Find(TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 4), 7);
    // An empty search text is never found, nor is one longer than the string.
    EXPECT_EQ(Text.Find(TEXT("")), INDEX_NONE);
    EXPECT_EQ(Text.Find(TEXT("one/Two/two/")), INDEX_NONE);

    FString Left;
    FString Right;
    ASSERT_TRUE(Text.Split(TEXT("/"), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
    EXPECT_EQ(Left.ToWide(), L"one/Two");
    EXPECT_EQ(Right.ToWide(), L"two");
    EXPECT_FALSE(Text.Split(TEXT("|"), &Left, &Right));
}

TEST(UnrealString, ReplaceDoesNotRescanItsOutput)
{
    FString Text(TEXT("aaa Aa"));
    // The first two letters become "a", the third has no partner, and "Aa" matches regardless of
    // case: "aa a". Scanning the output again would shrink "aa" once more.
    EXPECT_EQ(Text.ReplaceInline(TEXT("aa"), TEXT("a")), 2);
    EXPECT_EQ(Text.ToWide(), L"aa a");
    EXPECT_EQ(FString(TEXT("xAx")).Replace(TEXT("a"), TEXT("aa"), ESearchCase::CaseSensitive).ToWide(), L"xAx");
    // An empty search text matches nothing, so the string is unchanged.
    EXPECT_EQ(FString(TEXT("x")).Replace(TEXT(""), TEXT("y")).ToWide(), L"x");
}

TEST(UnrealString, ParseIntoArrayCullsEmptyPartsOnRequest)
{
    TArray<FString> Parts;
    EXPECT_EQ(FString(TEXT(",a,,b,")).ParseIntoArray(Parts, TEXT(",")), 2);
    EXPECT_EQ(Parts[1].ToWide(), L"b");
    // Five parts with the empty ones kept: "", "a", "", "b", "". The array still holds the earlier
    // result, so an empty Parts[0] also shows that old content is replaced.
    EXPECT_EQ(FString(TEXT(",a,,b,")).ParseIntoArray(Parts, TEXT(","), false), 5);
    EXPECT_TRUE(Parts[0].IsEmpty());
    EXPECT_EQ(FString(TEXT("a::b")).ParseIntoArray(Parts, TEXT("::")), 2);
    EXPECT_EQ(FString::Join(Parts, TEXT("+")).ToWide(), L"a+b");
}

TEST(UnrealString, IsNumericNeedsADigit)
{
    // One sign and one dot are allowed, and the digits may stand on either side of the dot.
    // Exponents and leading spaces are refused.
    const std::pair<const TCHAR*, bool> Cases[] = {
        {L"12", true}, {L"-1.5", true}, {L"+.5", true},    {L"3.", true},   {L"", false},
        {L"-", false}, {L".", false},   {L"1.2.3", false}, {L"1e5", false}, {L" 1", false},
    };
    for (const auto& [Text, bExpected] : Cases)
    {
        EXPECT_EQ(FString(Text).IsNumeric(), bExpected) << TCHARToUtf8(Text);
    }
}

TEST(UnrealString, CharArrayEndsWithTerminator)
{
    const TArray<TCHAR> Chars = FString(TEXT("ab")).GetCharArray();
    // Two characters plus the terminating zero, which Num() counts.
    ASSERT_EQ(Chars.Num(), 3);
    EXPECT_EQ(Chars[2], 0);
}
