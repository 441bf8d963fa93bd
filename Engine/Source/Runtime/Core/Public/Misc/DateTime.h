// FDateTime: a calendar date and time of day as ticks of 100 ns since 0001-01-01 00:00:00 in the
// proleptic Gregorian calendar. It carries no time zone: Now() gives local wall-clock time,
// UtcNow() universal time.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Misc/Timespan.h"

class FDateTime
{
public:
    constexpr FDateTime() = default;
    constexpr explicit FDateTime(int64 InTicks) : Ticks(InTicks) {}
    // Fields out of range (month 13, 25 o'clock) are a caller's mistake and checked in debug.
    FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0,
              int32 Millisecond = 0);

    static FDateTime Now();
    static FDateTime UtcNow();
    static bool IsLeapYear(int32 Year);
    static int32 DaysInMonth(int32 Year, int32 Month);

    constexpr int64 GetTicks() const { return Ticks; }
    int32 GetYear() const;
    int32 GetMonth() const;
    int32 GetDay() const;
    int32 GetHour() const { return static_cast<int32>(Ticks / FTimespan::TicksPerHour % 24); }
    int32 GetMinute() const { return static_cast<int32>(Ticks / FTimespan::TicksPerMinute % 60); }
    int32 GetSecond() const { return static_cast<int32>(Ticks / FTimespan::TicksPerSecond % 60); }
    int32 GetMillisecond() const { return static_cast<int32>(Ticks / FTimespan::TicksPerMillisecond % 1000); }
    void GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const;

    // "YYYY-MM-DDTHH:MM:SS.mmmZ". The "Z" is written even for local times, as the engine does;
    // files written by earlier versions depend on that shape.
    FString ToIso8601() const;
    // "YYYY.MM.DD-HH.MM.SS", the engine's default (used in log and capture file names).
    FString ToString() const;
    // %Y year, %m month, %d day, %H hour, %M minute, %S second, %s millisecond (all
    // zero-padded), %% a percent sign; anything else is copied.
    FString ToString(const TCHAR* Format) const;

    constexpr FTimespan operator-(const FDateTime& Other) const { return FTimespan(Ticks - Other.Ticks); }
    constexpr FDateTime operator+(const FTimespan& Span) const { return FDateTime(Ticks + Span.GetTicks()); }
    constexpr FDateTime operator-(const FTimespan& Span) const { return FDateTime(Ticks - Span.GetTicks()); }
    constexpr auto operator<=>(const FDateTime& Other) const = default;

private:
    int64 Ticks = 0;
};
