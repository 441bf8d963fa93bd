// Builds the reflected types before the tests and frees every object after them, so
// LeakSanitizer sees a clean exit.
#include "CoreUObject.h"
#include "Engine/AssetLoader.h"

#include <gtest/gtest.h>

namespace
{
class FVehiclesTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ProcessNewlyLoadedUObjects();
        FAssetLoader::InstallAsObjectLoader();
    }
    void TearDown() override { StaticExit(); }
};

const ::testing::Environment* const GVehiclesTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new FVehiclesTestEnvironment);
} // namespace
