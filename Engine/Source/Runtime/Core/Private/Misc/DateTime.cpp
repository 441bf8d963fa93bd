#include "Misc/DateTime.h"

#include <ctime>

namespace
{
// Days from 0001-01-01 to 1970-01-01, the Unix epoch.
constexpr int64 UnixEpochDays = 719162;

// Days since 0001-01-01 for a proleptic Gregorian date, counting years from March so that the
// leap day falls at the end of the year.
int64 DaysFromCivil(int64 Year, int64 Month, int64 Day)
{
    Year -= Month <= 2 ? 1 : 0;
    const int64 Era = Year / 400;
    const int64 YearOfEra = Year - Era * 400;
    const int64 DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
    const int64 DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
    return Era * 146097 + DayOfEra - 306;
}

void CivilFromDays(int64 Days, int32& OutYear, int32& OutMonth, int32& OutDay)
{
    Days += 306;
    const int64 Era = Days / 146097;
    const int64 DayOfEra = Days - Era * 146097;
    const int64 YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
    const int64 DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
    const int64 MonthIndex = (5 * DayOfYear + 2) / 153;
    OutDay = static_cast<int32>(DayOfYear - (153 * MonthIndex + 2) / 5 + 1);
    OutMonth = static_cast<int32>(MonthIndex < 10 ? MonthIndex + 3 : MonthIndex - 9);
    OutYear = static_cast<int32>(YearOfEra + Era * 400 + (OutMonth <= 2 ? 1 : 0));
}

FDateTime FromUnix(const std::tm& Fields, long Nanoseconds)
{
    return FDateTime(Fields.tm_year + 1900, Fields.tm_mon + 1, Fields.tm_mday, Fields.tm_hour, Fields.tm_min,
                     Fields.tm_sec, static_cast<int32>(Nanoseconds / 1000000));
}
} // namespace

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
    check(Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month));
    check(Hour >= 0 && Hour < 24 && Minute >= 0 && Minute < 60 && Second >= 0 && Second < 60);
    check(Millisecond >= 0 && Millisecond < 1000);
    Ticks = DaysFromCivil(Year, Month, Day) * FTimespan::TicksPerDay + Hour * FTimespan::TicksPerHour +
            Minute * FTimespan::TicksPerMinute + Second * FTimespan::TicksPerSecond +
            Millisecond * FTimespan::TicksPerMillisecond;
}

FDateTime FDateTime::Now()
{
    timespec Clock{};
    clock_gettime(CLOCK_REALTIME, &Clock);
    std::tm Local{};
    localtime_r(&Clock.tv_sec, &Local);
    return FromUnix(Local, Clock.tv_nsec);
}

FDateTime FDateTime::UtcNow()
{
    timespec Clock{};
    clock_gettime(CLOCK_REALTIME, &Clock);
    return FDateTime(UnixEpochDays * FTimespan::TicksPerDay +
                     static_cast<int64>(Clock.tv_sec) * FTimespan::TicksPerSecond + Clock.tv_nsec / 100);
}

bool FDateTime::IsLeapYear(int32 Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

int32 FDateTime::DaysInMonth(int32 Year, int32 Month)
{
    static constexpr int32 Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12)
    {
        return 0;
    }
    return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

void FDateTime::GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const
{
    CivilFromDays(Ticks / FTimespan::TicksPerDay, OutYear, OutMonth, OutDay);
}

int32 FDateTime::GetYear() const
{
    int32 Year, Month, Day;
    GetDate(Year, Month, Day);
    return Year;
}

int32 FDateTime::GetMonth() const
{
    int32 Year, Month, Day;
    GetDate(Year, Month, Day);
    return Month;
}

int32 FDateTime::GetDay() const
{
    int32 Year, Month, Day;
    GetDate(Year, Month, Day);
    return Day;
}

FString FDateTime::ToIso8601() const
{
    return ToString(TEXT("%Y-%m-%dT%H:%M:%S.%sZ"));
}

FString FDateTime::ToString() const
{
    return ToString(TEXT("%Y.%m.%d-%H.%M.%S"));
}

FString FDateTime::ToString(const TCHAR* Format) const
{
    int32 Year, Month, Day;
    GetDate(Year, Month, Day);
    FString Result;
    for (const TCHAR* Cursor = Format; Cursor && *Cursor; ++Cursor)
    {
        if (*Cursor != L'%' || Cursor[1] == 0)
        {
            Result.AppendChar(*Cursor);
            continue;
        }
        switch (*++Cursor)
        {
        case L'Y': Result += FString::Printf(TEXT("%04d"), Year); break;
        case L'm': Result += FString::Printf(TEXT("%02d"), Month); break;
        case L'd': Result += FString::Printf(TEXT("%02d"), Day); break;
        case L'H': Result += FString::Printf(TEXT("%02d"), GetHour()); break;
        case L'M': Result += FString::Printf(TEXT("%02d"), GetMinute()); break;
        case L'S': Result += FString::Printf(TEXT("%02d"), GetSecond()); break;
        case L's': Result += FString::Printf(TEXT("%03d"), GetMillisecond()); break;
        case L'%': Result.AppendChar(L'%'); break;
        default: Result.AppendChar(L'%').AppendChar(*Cursor); break;
        }
    }
    return Result;
}
