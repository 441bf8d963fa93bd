// Builds the reflected types before the tests and frees every object after them, so
// LeakSanitizer sees a clean exit.
#include "CoreUObject.h"

#include <gtest/gtest.h>

namespace
{
class FObjectSystemEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { ProcessNewlyLoadedUObjects(); }
    void TearDown() override { StaticExit(); }
};

const ::testing::Environment* const GObjectSystemEnvironment =
    ::testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment);
} // namespace
