// FTimespan: a signed duration in ticks of 100 nanoseconds, the unit FDateTime counts in.
#pragma once

#include "CoreTypes.h"

// Keeps a duration as one signed integer tick count, so sums, differences and comparisons are
// exact; floating point enters only when converting from or to seconds and milliseconds.
class FTimespan
{
public:
    static constexpr int64 TicksPerMillisecond = 10000;
    static constexpr int64 TicksPerSecond = 10000000;
    static constexpr int64 TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64 TicksPerHour = TicksPerMinute * 60;
    static constexpr int64 TicksPerDay = TicksPerHour * 24;

    constexpr FTimespan() = default;
    // Explicit, so a bare number of seconds can't silently pass as ticks.
    constexpr explicit FTimespan(int64 InTicks) : Ticks(InTicks) {}

    static constexpr FTimespan FromSeconds(double Seconds)
    {
        // The cast truncates toward zero, so a half with the input's sign is added first to round
        // to nearest: -1.6 ticks becomes -2.1, then -2.
        return FTimespan(static_cast<int64>(Seconds * TicksPerSecond + (Seconds < 0 ? -0.5 : 0.5)));
    }
    static constexpr FTimespan FromMilliseconds(double Milliseconds)
    {
        return FTimespan(static_cast<int64>(Milliseconds * TicksPerMillisecond + (Milliseconds < 0 ? -0.5 : 0.5)));
    }

    constexpr int64 GetTicks() const { return Ticks; }
    // Converting before dividing keeps the fraction: 15000000 ticks give 1.5, not 1.
    constexpr double GetTotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    constexpr double GetTotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }

    constexpr FTimespan operator+(const FTimespan& Other) const { return FTimespan(Ticks + Other.Ticks); }
    constexpr FTimespan operator-(const FTimespan& Other) const { return FTimespan(Ticks - Other.Ticks); }
    constexpr FTimespan operator-() const { return FTimespan(-Ticks); }
    // Defaulting this also supplies == and !=.
    constexpr auto operator<=>(const FTimespan& Other) const = default;

private:
    int64 Ticks = 0;
};
