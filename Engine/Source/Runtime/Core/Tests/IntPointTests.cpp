/*
 * Checks that FIntPoint arithmetic works per component, defaults to zero and compares components
 * in order.
 */
#include "Math/IntPoint.h"

#include <gtest/gtest.h>

TEST(IntPoint, AddsSubtractsAndCompares)
{
    const FIntPoint Size(1280, 720);
    EXPECT_EQ(Size + FIntPoint(1, -1), FIntPoint(1281, 719));
    EXPECT_EQ(Size - Size, FIntPoint::ZeroValue);
    EXPECT_EQ(FIntPoint(), FIntPoint::ZeroValue);
    EXPECT_NE(Size, FIntPoint(720, 1280));
}
