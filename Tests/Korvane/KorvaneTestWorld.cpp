/*
 * Builds a playable world for a test and takes it down again. A program-wide environment creates
 * the engine and its viewport once, and each test world then works through GEngine. The
 * constructor points the project's config folder at a private copy before it creates the world and
 * begins play, and the destructor ends play, collects garbage and puts the old folder back. The
 * viewport and the config folder setting are global, so worlds should follow one another and not
 * overlap.
 */
#include "KorvaneTestWorld.h"

#include "Engine/AssetLoader.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HUDWidget.h"
#include "KorvaneGameMode.h"
#include "KorvanePawn.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
// The engine and its viewport for the whole test program; freed with every object at the end.
class FKorvaneTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Classes have to be registered before objects of them can be made, so this comes first.
        ProcessNewlyLoadedUObjects();
        FAssetLoader::InstallAsObjectLoader();
        GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("TestEngine")));
        // Rooting keeps the engine alive through the garbage collection that ends each test world.
        GEngine->AddToRoot();
        GEngine->GameViewport = NewObject<UGameViewportClient>(GEngine);
    }
    void TearDown() override
    {
        GEngine->RemoveFromRoot();
        GEngine = nullptr;
        StaticExit();
    }
};

// The initialiser runs before main, so the environment is registered in time. googletest takes
// ownership of it and deletes it.
const ::testing::Environment* const GKorvaneTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new FKorvaneTestEnvironment);

std::filesystem::path NewConfigFolder()
{
    static std::atomic<int> Counter{0};
    // Process id and counter keep folders apart between parallel runs and within one: process 4321
    // gets names ending in 4321-0, then 4321-1.
    const std::filesystem::path Folder = std::filesystem::temp_directory_path() /
                                         ("korvane-test-config-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(Counter++));
    std::filesystem::create_directories(Folder);
    return Folder;
}
} // namespace

FKorvaneTestWorld::FKorvaneTestWorld(UClass* GameModeClass, const char* SimConfigText)
    : ConfigFolder(NewConfigFolder()), PreviousConfigDir(FPaths::ProjectConfigDir())
{
    // The input settings are copied and the optional SimConfig.json is written before play begins,
    // so code that reads them at startup finds them.
    std::filesystem::copy_file(std::filesystem::path(*PreviousConfigDir) / "DefaultInput.ini",
                               ConfigFolder / "DefaultInput.ini");
    FPaths::SetProjectConfigDir(FString(ConfigFolder.string()) + TEXT("/"));
    if (SimConfigText)
    {
        const std::string Text(SimConfigText);
        TArray<uint8> Bytes(reinterpret_cast<const uint8*>(Text.data()), int32(Text.size()));
        FFileHelper::SaveArrayToFile(Bytes, *FString((ConfigFolder / "SimConfig.json").string()));
    }
    World = NewObject<UWorld>(nullptr, UWorld::StaticClass(), FName(TEXT("TestWorld")));
    World->AddToRoot();
    World->InitializeActorsForPlay(TEXT("/Game/Maps/Test"), TEXT(""), GameModeClass);
    World->BeginPlay();
}

FKorvaneTestWorld::~FKorvaneTestWorld()
{
    World->EndPlay(EEndPlayReason::Quit);
    GEngine->GameViewport->RemoveAllViewportWidgets();
    // Unrooting must come before the collection, or the world would survive it.
    World->RemoveFromRoot();
    CollectGarbage();
    FPaths::SetProjectConfigDir(PreviousConfigDir);
    std::filesystem::remove_all(ConfigFolder);
}

AKorvaneGameMode* FKorvaneTestWorld::GameMode() const
{
    return Cast<AKorvaneGameMode>(World->AuthorityGameMode);
}

AKorvanePawn* FKorvaneTestWorld::Pawn() const
{
    APlayerController* Player = World->GetFirstPlayerController();
    return Player ? Cast<AKorvanePawn>(Player->GetPawn()) : nullptr;
}

void FKorvaneTestWorld::Tick(int32 Frames)
{
    for (int32 Frame = 0; Frame < Frames; ++Frame)
    {
        World->Tick(1.0f / 30.0f);
    }
}

UObject* FKorvaneTestWorld::CurrentWidget() const
{
    // The member is protected, so it is reached by its reflected name. Renaming it breaks this
    // lookup at run time, not at compile time.
    const FProperty* Property = AKorvaneGameMode::StaticClass()->FindPropertyByName(FName(TEXT("CurrentWidget")));
    return *Property->ContainerPtrToValuePtr<UObject*>(GameMode());
}

UHUDWidget* FKorvaneTestWorld::HUDWidget() const
{
    return Cast<UHUDWidget>(CurrentWidget());
}

int32 FKorvaneTestWorld::ViewportWidgetCount() const
{
    return GEngine->GameViewport->GetViewportWidgets().Num();
}

UClass* FKorvaneTestWorld::ContentGameModeClass()
{
    return FAssetLoader::LoadClassAsset(AKorvaneGameMode::StaticClass(),
                                        TEXT("/Game/Blueprints/KorvaneGameMode_BP.KorvaneGameMode_BP_C"));
}

UClass* FKorvaneTestWorld::ContentHUDWidgetClass()
{
    return FAssetLoader::LoadClassAsset(UHUDWidget::StaticClass(), TEXT("/Game/UI/HUDWidget_W.HUDWidget_W_C"));
}

// Red and blue hold the low and high byte of the pixel index, and green tells the pictures apart.
// With seed 10, pixel 300 of the left picture is (44, 10, 1, 255), and the centre and right
// pictures have green 11 and 12. Index 65535 still fits in the two bytes, so no two pixels of a
// picture are equal.
TSharedPtr<VehicleStateClass> MakePawnState(uint8 Seed)
{
    TSharedPtr<VehicleStateClass> State = MakeShared<VehicleStateClass>();
    State->InitImageBuffers();
    for (FPixelArrayPtr* Pixels : {&State->FrontLeftPixels, &State->FrontCenterPixels, &State->FrontRightPixels})
    {
        for (int32 Index = 0; Index < (*Pixels)->Num(); ++Index)
        {
            (**Pixels)[Index] = FColor(uint8(Index), Seed, uint8(Index >> 8), 255);
        }
        ++Seed;
    }
    return State;
}
