/*
 * Checks FDateTime arithmetic, calendar fields and text output against fixed values, then compares
 * the current-time functions with the system clock. Ticks count from the first day of year one,
 * and subtracting two dates gives an FTimespan. The clock tests allow a tolerance because two
 * readings are never taken at the same instant. FScopedTimeZone changes the environment of the
 * whole process, so its effect must end with the test that uses it.
 */
#include "Misc/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace
{
// Sets TZ for one test and restores it.
class FScopedTimeZone
{
public:
    explicit FScopedTimeZone(const char* Zone)
    {
        // The text getenv returns may be overwritten by setenv, so it is copied first. The flag
        // keeps an unset TZ apart from an empty one.
        const char* Previous = std::getenv("TZ");
        bHadPrevious = Previous != nullptr;
        PreviousValue = Previous ? Previous : "";
        setenv("TZ", Zone, 1);
        // Makes the C library reread TZ, since changing the variable alone need not affect local
        // time conversion.
        tzset();
    }
    ~FScopedTimeZone()
    {
        if (bHadPrevious)
        {
            setenv("TZ", PreviousValue.c_str(), 1);
        }
        else
        {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool bHadPrevious = false;
    std::string PreviousValue;
};
} // namespace

TEST(DateTime, CountsTicksFromYearOne)
{
    EXPECT_EQ(FDateTime(1, 1, 1).GetTicks(), 0);
    // 719162 days lie between the two dates, and each holds 864000000000 ticks.
    EXPECT_EQ(FDateTime(1970, 1, 1).GetTicks(), 621355968000000000ll);
    // 2000 is divisible by 400 and has a 29 February, so the gap is two days. 1900 is not, so the
    // gap there is one.
    EXPECT_EQ(FDateTime(2000, 3, 1).GetTicks() - FDateTime(2000, 2, 28).GetTicks(), 2 * FTimespan::TicksPerDay);
    EXPECT_EQ(FDateTime(1900, 3, 1).GetTicks() - FDateTime(1900, 2, 28).GetTicks(), 1 * FTimespan::TicksPerDay);
}

TEST(DateTime, FieldsRoundTripForEveryDayOfFourCenturies)
{
    // The range takes in 2000 and 2400, which are leap years, and 2100, 2200 and 2300, which are
    // not. Using the last millisecond of each day catches rounding into the next.
    for (int32 Year = 1999; Year <= 2401; ++Year)
    {
        for (int32 Month = 1; Month <= 12; ++Month)
        {
            for (int32 Day = 1; Day <= FDateTime::DaysInMonth(Year, Month); ++Day)
            {
                int32 Y, M, D;
                FDateTime(Year, Month, Day, 23, 59, 59, 999).GetDate(Y, M, D);
                ASSERT_TRUE(Y == Year && M == Month && D == Day) << Year << "-" << Month << "-" << Day;
            }
        }
    }
}

TEST(DateTime, FormatsIsoWithZAndEngineDefault)
{
    const FDateTime Time(2024, 2, 29, 7, 5, 9, 42);
    EXPECT_EQ(Time.GetHour(), 7);
    EXPECT_EQ(Time.GetMinute(), 5);
    EXPECT_EQ(Time.GetSecond(), 9);
    EXPECT_EQ(Time.GetMillisecond(), 42);
    EXPECT_EQ(Time.ToIso8601().ToWide(), L"2024-02-29T07:05:09.042Z");
    EXPECT_EQ(Time.ToString().ToWide(), L"2024.02.29-07.05.09");
    // A doubled percent sign prints one, and an unknown specifier is copied through unchanged.
    EXPECT_EQ(Time.ToString(TEXT("%d/%m/%Y %% %q")).ToWide(), L"29/02/2024 % %q");
    EXPECT_EQ(FDateTime(1, 1, 1).ToIso8601().ToWide(), L"0001-01-01T00:00:00.000Z");
}

TEST(DateTime, DifferenceIsATimespan)
{
    const FTimespan Span = FDateTime(2024, 1, 1, 0, 0, 1, 500) - FDateTime(2023, 12, 31, 23, 59, 59, 0);
    EXPECT_DOUBLE_EQ(Span.GetTotalSeconds(), 2.5);
    EXPECT_DOUBLE_EQ(Span.GetTotalMilliseconds(), 2500.0);
    EXPECT_DOUBLE_EQ((FDateTime(2000, 1, 1) - FDateTime(2000, 1, 2)).GetTotalSeconds(), -86400.0);
    EXPECT_EQ(FDateTime(2000, 1, 1) + FTimespan::FromSeconds(90.0), FDateTime(2000, 1, 1, 0, 1, 30));
}

TEST(DateTime, UtcNowMatchesTheSystemClock)
{
    const double Seconds = (FDateTime::UtcNow() - FDateTime(1970, 1, 1)).GetTotalSeconds();
    EXPECT_NEAR(Seconds, static_cast<double>(std::time(nullptr)), 2.0);
}

TEST(DateTime, NowIsLocalTime)
{
    // POSIX zone strings count hours west of Greenwich as positive, so -3 means three hours ahead
    // of UTC.
    const FScopedTimeZone Zone("KRV-3");
    const double Offset = (FDateTime::Now() - FDateTime::UtcNow()).GetTotalSeconds();
    EXPECT_NEAR(Offset, 3.0 * 3600.0, 2.0);
}

TEST(DateTime, NowCarriesMilliseconds)
{
    bool bSawMilliseconds = false;
    // One reading can fall on a whole second and show zero, so up to 50 are taken, 3 ms apart.
    for (int32 Attempt = 0; Attempt < 50 && !bSawMilliseconds; ++Attempt)
    {
        bSawMilliseconds = FDateTime::Now().GetMillisecond() != 0;
        timespec Pause{0, 3000000};
        nanosleep(&Pause, nullptr);
    }
    EXPECT_TRUE(bSawMilliseconds);
}
