/*
 * Registers three small modules and drives them through FModuleManager: loading, nested loading,
 * lookup and shutdown. The dependency and game modules append to one shared event list, and the
 * first test compares that list with the expected order. The game module loads its dependency from
 * inside its own StartupModule, so the manager must cope with a load within a load. The last test
 * checks the project globals set up by the primary game module macro.
 */
#include "Logging/LogMacros.h"
#include "Misc/App.h"
#include "Misc/CoreGlobals.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <vector>

namespace
{
// The list is created on first use, so it exists whenever a module records an event.
std::vector<FString>& Events()
{
    static std::vector<FString> List;
    return List;
}

class FTestDependencyModule : public IModuleInterface
{
public:
    void StartupModule() override { Events().push_back(TEXT("start dependency")); }
    void ShutdownModule() override { Events().push_back(TEXT("stop dependency")); }
};

class FTestGameModule : public FDefaultGameModuleImpl
{
public:
    void StartupModule() override
    {
        Events().push_back(TEXT("start game"));
        // Loading here finishes the dependency's startup before the game's own startup returns,
        // which is why its event falls between the two game events.
        FModuleManager::Get().LoadModule(TEXT("TestDependency"));
        Events().push_back(TEXT("game started"));
    }
    void ShutdownModule() override
    {
        // Dependencies are still alive here: only deleted after every module has stopped.
        bDependencyAlive = FModuleManager::Get().IsModuleLoaded(TEXT("TestDependency"));
        Events().push_back(TEXT("stop game"));
    }
    // Static, so the test can still read it after shutdown without touching the module object.
    static inline bool bDependencyAlive = false;
};

class FTestPlainModule : public FDefaultModuleImpl
{
public:
    // Counts constructions, to show that a repeated load reuses the first object.
    FTestPlainModule() { ++Constructions; }
    static inline int32 Constructions = 0;
};
} // namespace

// The second macro argument is the name that LoadModule looks up, without the class's F prefix.
IMPLEMENT_MODULE(FTestDependencyModule, TestDependency)
IMPLEMENT_MODULE(FTestPlainModule, TestPlain)
IMPLEMENT_PRIMARY_GAME_MODULE(FTestGameModule, TestGame, "KorvaneTestGame")

TEST(ModuleManager, LoadCreatesOnceAndStartsDependenciesFirst)
{
    Events().clear();
    FModuleManager& Manager = FModuleManager::Get();
    // Loaded in lower case here and in mixed case below; both must give the same object.
    IModuleInterface* Game = Manager.LoadModule(TEXT("testgame"));
    ASSERT_NE(Game, nullptr);
    EXPECT_TRUE(Game->IsGameModule());
    EXPECT_EQ(Manager.LoadModule(TEXT("TestGame")), Game);
    EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("TestDependency")));
    EXPECT_FALSE(Manager.GetModule(TEXT("TestDependency"))->IsGameModule());

    // The counter lasts for the whole process, so the test compares against its value before the
    // load.
    const int32 Before = FTestPlainModule::Constructions;
    FTestPlainModule& Plain = FModuleManager::LoadModuleChecked<FTestPlainModule>(TEXT("TestPlain"));
    FModuleManager::LoadModuleChecked<FTestPlainModule>(TEXT("TestPlain"));
    EXPECT_EQ(&Plain, Manager.GetModule(TEXT("TestPlain")));
    EXPECT_EQ(FTestPlainModule::Constructions, Before + 1);

    Manager.UnloadModulesAtShutdown();
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("TestGame")));
    EXPECT_TRUE(FTestGameModule::bDependencyAlive);
    // The game stops first although its startup began first: the dependency finished starting
    // earlier, and shutdown runs in reverse of that. The plain module records nothing.
    const std::vector<FString> Expected = {TEXT("start game"), TEXT("start dependency"), TEXT("game started"),
                                           TEXT("stop game"), TEXT("stop dependency")};
    ASSERT_EQ(Events().size(), Expected.size());
    for (SIZE_T Index = 0; Index < Expected.size(); ++Index)
    {
        EXPECT_EQ(Events()[Index].ToWide(), Expected[Index].ToWide());
    }
}

TEST(ModuleManager, UnknownModuleGivesNullAndOneError)
{
    int32 Errors = 0;
    FLogSink::SetCapture(
        [&Errors](const FLogCategoryBase&, ELogVerbosity::Type Verbosity, const FString& Message)
        { Errors += Verbosity == ELogVerbosity::Error && Message.Contains(TEXT("NoSuchModule")) ? 1 : 0; });
    EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("NoSuchModule")), nullptr);
    FLogSink::SetCapture(nullptr);
    EXPECT_EQ(Errors, 1);
    EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("NoSuchModule")));
}

TEST(ModuleManager, PrimaryGameModuleDefinesProjectGlobals)
{
    EXPECT_STREQ(GInternalProjectName, L"KorvaneTestGame");
    // From the terminator up to index 63 the buffer must be zero, so no leftover text follows the
    // name.
    for (SIZE_T Index = std::wcslen(GInternalProjectName); Index < 64; ++Index)
    {
        ASSERT_EQ(GInternalProjectName[Index], 0);
    }
    ASSERT_NE(GForeignEngineDir, nullptr);
    EXPECT_EQ(FString(GForeignEngineDir).ToWide(), FString(KORVANE_ENGINE_DIR).ToWide());

    FApp::SetProjectName(GInternalProjectName);
    EXPECT_STREQ(FApp::GetProjectName(), L"KorvaneTestGame");
}
