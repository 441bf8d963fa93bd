// Content classes looked up by engine path: Blueprint classes with their class defaults, the
// path forms users write, and a missing asset said once.
#include "Engine/AssetLoader.h"
#include "Engine/MapLoader.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/HUD.h"
#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/ConstructorHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Gives each test a project folder of its own, so that /Game/Blueprints paths resolve to the files
// the test writes with WriteAsset.
class AssetLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the folder's name, so tests of this fixture don't find each
        // other's assets.
        Folder = std::filesystem::temp_directory_path() /
                 ("korvane-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(Folder / "Content" / "Blueprints");
        // Has to be read before the next line replaces it; TearDown puts it back for the tests
        // that follow in the same process.
        PreviousProjectDir = FPaths::ProjectDir();
        FPaths::SetProjectDir(FString(Folder.string()) + TEXT("/"));
    }
    void TearDown() override
    {
        // The project directory is put back first, so it doesn't point at a folder that is already
        // deleted.
        FPaths::SetProjectDir(PreviousProjectDir);
        std::filesystem::remove_all(Folder);
    }
    void WriteAsset(const char* Name, const char* Text)
    {
        FFileHelper::SaveStringToFile(FString(Text), *FString((Folder / "Content" / "Blueprints" / Name).string()));
    }

    std::filesystem::path Folder;
    FString PreviousProjectDir;
};

// Counts the errors and warnings logged while it lives.
struct FProblemCount
{
    FProblemCount()
    {
        // A lower verbosity value is more severe, so the comparison takes in warnings and
        // everything worse. The callback holds this object's address, which is why the destructor
        // has to take it out again.
        FLogSink::SetCapture([this](const FLogCategoryBase&, ELogVerbosity::Type Verbosity, const FString&) {
            Count += Verbosity <= ELogVerbosity::Warning ? 1 : 0;
        });
    }
    ~FProblemCount() { FLogSink::SetCapture({}); }
    int32 Count = 0;
};
} // namespace

TEST_F(AssetLoaderTest, ABlueprintClassDerivesFromItsParentWithItsDefaults)
{
    WriteAsset("TestMode_BP.json", R"({ "Type": "Blueprint", "ParentClass": "/Script/Engine.GameModeBase",
        "Defaults": { "HUDClass": "/Script/Engine.HUD" } })");
    // The same class by its full object path, by its package path alone, and in the quoted form
    // with a leading Class.
    const TCHAR* const Spellings[] = {TEXT("/Game/Blueprints/TestMode_BP.TestMode_BP_C"),
                                      TEXT("/Game/Blueprints/TestMode_BP"),
                                      TEXT("Class'/Game/Blueprints/TestMode_BP.TestMode_BP_C'")};
    UClass* First = nullptr;
    for (const TCHAR* Path : Spellings)
    {
        SCOPED_TRACE(Path);
        UClass* Class = FAssetLoader::LoadClassAsset(AGameModeBase::StaticClass(), Path);
        ASSERT_NE(Class, nullptr);
        EXPECT_EQ(Class->GetName(), FString(TEXT("TestMode_BP_C")));
        EXPECT_EQ(Class->GetSuperClass(), AGameModeBase::StaticClass());
        // The classes are compared by address: a second load that built an equal class would fail
        // here.
        EXPECT_TRUE(First == nullptr || First == Class) << "loaded once, found afterwards";
        First = Class;
    }
    AGameModeBase* Defaults = Cast<AGameModeBase>(First->GetDefaultObject());
    ASSERT_NE(Defaults, nullptr);
    // The asset gives HUDClass as a path in text; on the class default object it has become the
    // class itself.
    EXPECT_EQ(*Defaults->HUDClass, AHUD::StaticClass());

    const ConstructorHelpers::FClassFinder<AGameModeBase> Finder(TEXT("/Game/Blueprints/TestMode_BP"));
    EXPECT_TRUE(Finder.Succeeded());
    EXPECT_EQ(*Finder.Class, First);
    // The class is already loaded by now, yet a finder for another base must still refuse it.
    const ConstructorHelpers::FClassFinder<AHUD> WrongBase(TEXT("/Game/Blueprints/TestMode_BP"));
    EXPECT_FALSE(WrongBase.Succeeded());
}

TEST_F(AssetLoaderTest, AMissingOrWrongAssetIsSaidOnceAndGivesNull)
{
    WriteAsset("NotAMode.json", R"({ "Type": "Blueprint", "ParentClass": "/Script/Engine.HUD" })");
    WriteAsset("Broken.json", "{ not json");
    // Each path fails in its own way: no such file, text that isn't JSON, a class of the wrong
    // base, a path that climbs out of the content folder, and an unknown native class.
    const TCHAR* const Paths[] = {TEXT("/Game/Blueprints/Missing.Missing_C"), TEXT("/Game/Blueprints/Broken"),
                                  TEXT("/Game/Blueprints/NotAMode"), TEXT("/Game/../../etc/passwd"),
                                  TEXT("/Script/Engine.NoSuchClass")};
    for (const TCHAR* Path : Paths)
    {
        SCOPED_TRACE(Path);
        // A new counter for each path spans both loads: the first reports the problem, the second
        // returns null in silence, which makes 1.
        FProblemCount Problems;
        EXPECT_EQ(FAssetLoader::LoadClassAsset(AGameModeBase::StaticClass(), Path), nullptr);
        EXPECT_EQ(FAssetLoader::LoadClassAsset(AGameModeBase::StaticClass(), Path), nullptr);
        EXPECT_EQ(Problems.Count, 1);
    }
}

TEST(MapLoader, ReadsOptionsOfAMapUrl)
{
    struct FCase
    {
        const TCHAR* Options;
        const TCHAR* Key;
        const TCHAR* Expected;
    };
    // The key matches whatever its case, and a value ends at the next question mark: in the second
    // case "Game=" is found for "game" and "?x=1" is left out. An absent key gives an empty
    // string.
    const FCase Cases[] = {
        {TEXT("?game=/Game/Blueprints/Rec.Rec_C"), TEXT("game"), TEXT("/Game/Blueprints/Rec.Rec_C")},
        {TEXT("?listen?Game=/Script/Engine.GameModeBase?x=1"), TEXT("game"), TEXT("/Script/Engine.GameModeBase")},
        {TEXT("?listen"), TEXT("game"), TEXT("")},
        {TEXT(""), TEXT("game"), TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FMapLoader::ParseOption(Case.Options, Case.Key), FString(Case.Expected)) << Case.Options;
    }
    // The fallback is null here, so the class can only have come from the option.
    EXPECT_EQ(FMapLoader::GameModeClassFromOptions(TEXT("?game=/Script/Engine.GameModeBase"), nullptr),
              AGameModeBase::StaticClass());
    EXPECT_EQ(FMapLoader::GameModeClassFromOptions(TEXT("?game=/Script/Engine.HUD"), AGameModeBase::StaticClass()),
              AGameModeBase::StaticClass())
        << "a class that is no game mode falls back to the default";
}
