// Builds the reflected types before the tests and frees every object after them, so
// LeakSanitizer sees a clean exit.
#include "CoreUObject.h"

#include <gtest/gtest.h>

namespace
{
class FSocketIOTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { ProcessNewlyLoadedUObjects(); }
    void TearDown() override { StaticExit(); }
};

const ::testing::Environment* const GSocketIOTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new FSocketIOTestEnvironment);
} // namespace
