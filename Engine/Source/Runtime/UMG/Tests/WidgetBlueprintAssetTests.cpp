// Widget blueprints loaded the way the game loads them: by path, from a content folder.
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/ProgressBar.h"
#include "Engine/AssetLoader.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UMGTestHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace UMGTest;

namespace
{
// Ends with a comma because HUDLayoutJson pastes it in front of the "WidgetTree" field.
const TCHAR* const TestHUDParent = TEXT(R"J("ParentClass": "/Script/UMGTests.TestHUDWidget",)J");

// A project folder of the test's own, current for the fixture's life; the default after.
class WidgetBlueprintAsset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test runs that happen at the same time out of each other's folders.
        Folder = std::filesystem::temp_directory_path() / ("umg_assets_" + std::to_string(getpid()));
        std::filesystem::create_directories(Folder / "Content" / "UI");
        // The project directory is given with its closing slash, since paths are built by
        // appending to it.
        FPaths::SetProjectDir(FString(Folder.string().c_str()) + TEXT("/"));
    }
    void TearDown() override
    {
        // The default comes back before the folder is deleted, so the project directory never
        // names a missing folder.
        FPaths::SetProjectDir(FString());
        std::filesystem::remove_all(Folder);
    }

    // ASSERT_TRUE returns from the function it stands in, which is why this returns void.
    void WriteAsset(const TCHAR* RelativePath, const FString& Json)
    {
        ASSERT_TRUE(FFileHelper::SaveStringToFile(Json, *(FPaths::ProjectContentDir() + RelativePath)));
    }

    std::filesystem::path Folder;
};
} // namespace

TEST_F(WidgetBlueprintAsset, LoadsByPathAndBuildsItsInstances)
{
    WriteAsset(TEXT("UI/LoadedHUD_W.json"), HUDLayoutJson(TestHUDParent));

    // "/Game" stands for the content folder, so this path leads to Content/UI/LoadedHUD_W.json,
    // and the part after the dot names the class made from it.
    UClass* Class =
        FAssetLoader::LoadClassAsset(UUserWidget::StaticClass(), TEXT("/Game/UI/LoadedHUD_W.LoadedHUD_W_C"));
    ASSERT_NE(Class, nullptr);
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr, Class);
    ASSERT_NE(Widget, nullptr);

    EXPECT_TRUE(Class->IsA<UWidgetBlueprintGeneratedClass>());
    // The short path, without the class name, must lead to the very same class object and not to a
    // second one.
    EXPECT_EQ(FAssetLoader::LoadClassAsset(UUserWidget::StaticClass(), TEXT("/Game/UI/LoadedHUD_W")), Class);
    ASSERT_NE(Widget->SpeedBar, nullptr);
    // The layout gives the fill type as the text "1", which is RightToLeft.
    EXPECT_EQ(Widget->SpeedBar->GetBarFillType(), EProgressBarFillType::RightToLeft);
    EXPECT_EQ(Cast<UCanvasPanelSlot>(Widget->SpeedBar->Slot)->GetOffsets(), FMargin(20.0f, -80.0f, 300.0f, 24.0f));
    EXPECT_EQ(Widget->GetRootWidget()->GetName(), TEXT("Root"));
}

TEST_F(WidgetBlueprintAsset, ParentMayBeAnotherWidgetBlueprintAsset)
{
    WriteAsset(TEXT("UI/BaseHUD_W.json"), HUDLayoutJson(TestHUDParent));
    WriteAsset(TEXT("UI/RaceHUD_W.json"), TEXT(R"J({ "Type": "WidgetBlueprint", "ParentClass": "/Game/UI/BaseHUD_W",
                                                  "Defaults": { "MaxSpeed": 320 } })J"));

    // Only RaceHUD_W is asked for; the base asset has to be loaded through its "ParentClass" path.
    UClass* Class = FAssetLoader::LoadClassAsset(UUserWidget::StaticClass(), TEXT("/Game/UI/RaceHUD_W.RaceHUD_W_C"));
    ASSERT_NE(Class, nullptr);
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr, Class);

    ASSERT_NE(Widget, nullptr);
    // 320 comes from the asset's defaults and replaces the native 200. RaceHUD_W has no
    // "WidgetTree", so the bar checked next comes from the layout of BaseHUD_W.
    EXPECT_EQ(Widget->MaxSpeed, 320.0f);
    EXPECT_NE(Widget->SpeedBar, nullptr);
}
