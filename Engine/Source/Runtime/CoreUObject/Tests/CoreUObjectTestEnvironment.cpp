// Frees every object once all tests have run, so LeakSanitizer sees a clean exit.
#include "CoreUObject.h"

#include <gtest/gtest.h>

namespace
{
class FObjectSystemEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { ProcessNewlyLoadedUObjects(); }
    void TearDown() override
    {
        StaticExit();
        // A second call finds nothing left to free; ASan would report a double free otherwise.
        StaticExit();
    }
};

const ::testing::Environment* const GObjectSystemEnvironment =
    ::testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment);
} // namespace
