/*
 * Renders one picture from the pawn's centre front camera with a temporary engine, and compresses
 * such pictures to PNG in memory through libpng alone. The picture is made on the first request
 * and kept, so later callers share one array. Compression takes that array row by row, and libpng
 * hands its output back through a write callback that appends to the caller's byte array.
 */
#include "CameraPicture.h"

#include "Components/SceneCaptureComponent2D.h"
#include "Engine/AssetLoader.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/TextureResource.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "KorvanePawn.h"
#include "Renderer.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

const TArray<FColor>& CentreCameraPicture()
{
    // The first call replaces GEngine and leaves it null, so it must come before a caller sets up
    // its own engine; later calls only return the stored array.
    static const TArray<FColor> Pixels = [] {
        TArray<FColor> Picture;
        ProcessNewlyLoadedUObjects();
        FAssetLoader::InstallAsObjectLoader();
        GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("PictureEngine")));
        GEngine->AddToRoot();
        GEngine->GameViewport = NewObject<UGameViewportClient>(GEngine);
        FRendererSettings Settings;
        Settings.bOffscreen = true;
        Settings.Width = 320;
        Settings.Height = 180;
        GEngine->SetRenderer(FRenderer::Create(Settings));
        UClass* GameModeClass = FAssetLoader::LoadClassAsset(
            AGameModeBase::StaticClass(), TEXT("/Game/Blueprints/KorvaneGameMode_BP.KorvaneGameMode_BP_C"));
        // The tests run left to right, so no map is loaded without a renderer and a game mode
        // class. If one fails, Picture stays empty and the teardown below still runs.
        if (GEngine->GetRenderer() && GameModeClass && GEngine->LoadMap(TEXT("/Game/Maps/Circuit"), GameModeClass))
        {
            APlayerController* Player = GEngine->GetGameWorld()->GetFirstPlayerController();
            AKorvanePawn* Pawn = Player ? Cast<AKorvanePawn>(Player->GetPawn()) : nullptr;
            const FProperty* Property =
                AKorvanePawn::StaticClass()->FindPropertyByName(FName(TEXT("FrontCenterSceneCapture")));
            if (Pawn && Property)
            {
                auto* Capture =
                    static_cast<USceneCaptureComponent2D*>(*Property->ContainerPtrToValuePtr<UObject*>(Pawn));
                UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(Pawn);
                Target->InitCustomFormat(CameraPictureSide, CameraPictureSide, PF_B8G8R8A8, false);
                Capture->TextureTarget = Target;
                Capture->CaptureScene();
                Target->GameThread_GetRenderTargetResource()->ReadPixels(Picture);
            }
        }
        // The world goes while its renderer still exists, and the engine leaves the root set
        // before the collection, which could not reclaim it otherwise.
        GEngine->UnloadWorld();
        GEngine->SetRenderer(nullptr);
        GEngine->RemoveFromRoot();
        GEngine = nullptr;
        CollectGarbage();
        return Picture;
    }();
    return Pixels;
}

namespace
{
void AppendPngBytes(png_structp Png, png_bytep Data, png_size_t Length)
{
    TArray<uint8>* Out = static_cast<TArray<uint8>*>(png_get_io_ptr(Png));
    const int32 Start = Out->Num();
    // Growing may move the array, so the write address is taken from GetData() only afterwards,
    // offset by the old length.
    Out->AddUninitialized(int32(Length));
    std::memcpy(Out->GetData() + Start, Data, Length);
}
} // namespace

void CompressWithBareLibpng(const TArray<FColor>& Pixels, TArray<uint8>& Out, ELibpngSettings Settings)
{
    Out.Empty();
    Out.Reserve(Pixels.Num());
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = png_create_info_struct(Png);
    // libpng reports an error by jumping back here; Out then keeps whatever bytes were appended
    // before it.
    if (setjmp(png_jmpbuf(Png)))
    {
        png_destroy_write_struct(&Png, &Info);
        return;
    }
    png_set_write_fn(Png, &Out, AppendPngBytes, nullptr);
    png_set_IHDR(Png, Info, CameraPictureSide, CameraPictureSide, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (Settings == ELibpngSettings::Engine)
    {
        png_set_compression_level(Png, 1);
        png_set_filter(Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    png_write_info(Png, Info);
    // FColor lies in memory as blue, green, red, alpha, while PNG stores red first.
    png_set_bgr(Png);
    for (int32 Row = 0; Row < CameraPictureSide; ++Row)
    {
        // Pixels must hold 256 x 256 entries: row 2 starts at pixel 512, and the last row ends at
        // 65536.
        png_write_row(Png, reinterpret_cast<png_const_bytep>(Pixels.GetData() + Row * CameraPictureSide));
    }
    png_write_end(Png, nullptr);
    png_destroy_write_struct(&Png, &Info);
}
