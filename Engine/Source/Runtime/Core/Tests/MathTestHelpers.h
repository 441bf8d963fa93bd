// Shared assertions for the maths tests.
#pragma once

#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <gtest/gtest.h>

inline ::testing::AssertionResult VectorsNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-4f)
{
    if (Actual.Equals(Expected, Tolerance))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << Actual.ToString().ToUtf8() << ", expected "
                                         << Expected.ToString().ToUtf8();
}

// Rotators from a coarse grid that stays clear of straight up and down.
inline TArray<FRotator> SampleRotators()
{
    TArray<FRotator> Result;
    for (float Pitch : {-80.f, -33.f, 0.f, 12.5f, 60.f, 89.f})
    {
        for (float Yaw : {-170.f, -90.f, 0.f, 45.f, 135.f, 180.f})
        {
            for (float Roll : {-120.f, 0.f, 30.f, 179.f})
            {
                Result.Add(FRotator(Pitch, Yaw, Roll));
            }
        }
    }
    return Result;
}
