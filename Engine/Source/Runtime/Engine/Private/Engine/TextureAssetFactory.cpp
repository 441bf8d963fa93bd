// Texture assets: a PNG picture beside the asset file, as one mip of BGRA bytes, top row first.
//     { "Type": "Texture", "Source": "T_Road.png", "SRGB": true, "Mipmaps": true }
// at Content/Textures/T_Road.json makes "/Game/Textures/T_Road.T_Road". "SRGB" (default true)
// says the bytes are colour rather than data; "Mipmaps" (default true) lets the renderer make
// smaller copies for surfaces seen from afar.
//
// This file also compiles stb_image (PNG reading) and stb_image_write (PNG writing, used by
// tests and tools) for the whole Engine module; tinygltf's own implementation, without stb,
// is in GltfImport.cpp.
#include "AssetJson.h"
#include "Engine/AssetLoader.h"
#include "Engine/Texture2D.h"
#include "Misc/FileHelper.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogTextureAsset, Log, All);

namespace
{
// stb gives RGBA; the engine's textures are BGRA.
void SwapRedAndBlue(uint8* Pixels, int64 PixelCount)
{
    for (int64 Pixel = 0; Pixel < PixelCount; ++Pixel)
    {
        uint8* At = Pixels + Pixel * 4;
        const uint8 Red = At[0];
        At[0] = At[2];
        At[2] = Red;
    }
}

UTexture2D* MakeTextureObject(UPackage* Package, const FString& AssetName, const uint8* RGBA, int32 Width,
                              int32 Height)
{
    UTexture2D* Texture =
        NewObject<UTexture2D>(Package, UTexture2D::StaticClass(), FName(AssetName), RF_Public | RF_Standalone);
    Texture->PlatformData = new FTexturePlatformData();
    Texture->PlatformData->SizeX = Width;
    Texture->PlatformData->SizeY = Height;
    Texture->PlatformData->PixelFormat = PF_B8G8R8A8;
    FTexture2DMipMap& Mip = Texture->PlatformData->Mips.Emplace_GetRef();
    Mip.SizeX = Width;
    Mip.SizeY = Height;
    const int64 ByteCount = int64(Width) * Height * 4;
    Mip.BulkData.Realloc(ByteCount);
    uint8* Bytes = static_cast<uint8*>(Mip.BulkData.Lock(LOCK_READ_WRITE));
    std::memcpy(Bytes, RGBA, size_t(ByteCount));
    SwapRedAndBlue(Bytes, int64(Width) * Height);
    Mip.BulkData.Unlock();
    return Texture;
}

UObject* MakeTexture(UPackage* Package, const FString& AssetName, const TSharedPtr<FJsonObject>& Description)
{
    const FString Filename = FAssetJson::SourceFilename(*Package, Description->GetStringField(TEXT("Source")));
    TArray<uint8> File;
    if (Filename.IsEmpty() || !FFileHelper::LoadFileToArray(File, *Filename))
    {
        UE_LOG(LogTextureAsset, Error, TEXT("Texture %s: no picture file %s"), *AssetName, *Filename);
        return nullptr;
    }
    int Width = 0;
    int Height = 0;
    int Channels = 0;
    stbi_uc* RGBA = stbi_load_from_memory(File.GetData(), File.Num(), &Width, &Height, &Channels, 4);
    // The bulk data's byte count is an int32.
    if (!RGBA || int64(Width) * Height * 4 >= (int64(1) << 31))
    {
        UE_LOG(LogTextureAsset, Error, TEXT("Texture %s: %s is not a picture that can be read (%s)"), *AssetName,
               *Filename, RGBA ? TEXT("too large") : UTF8_TO_TCHAR(stbi_failure_reason()));
        stbi_image_free(RGBA);
        return nullptr;
    }
    UTexture2D* Texture = MakeTextureObject(Package, AssetName, RGBA, Width, Height);
    stbi_image_free(RGBA);
    FAssetJson::ReadBool(*Description, TEXT("SRGB"), Texture->SRGB);
    bool bMipmaps = true;
    FAssetJson::ReadBool(*Description, TEXT("Mipmaps"), bMipmaps);
    Texture->MipGenSettings = bMipmaps ? TMGS_FromTextureGroup : TMGS_NoMipmaps;
    Texture->UpdateResource();
    // Content stays loaded once asked for, as Blueprint classes do.
    Texture->AddToRoot();
    return Texture;
}

struct FRegisterTextureAssets
{
    FRegisterTextureAssets() { FAssetLoader::RegisterAssetType(TEXT("Texture"), &MakeTexture); }
} GRegisterTextureAssets;
} // namespace
