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

const TArray<FColor>& CentreCameraPicture()
{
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
        GEngine->UnloadWorld();
        GEngine->SetRenderer(nullptr);
        GEngine->RemoveFromRoot();
        GEngine = nullptr;
        CollectGarbage();
        return Picture;
    }();
    return Pixels;
}
