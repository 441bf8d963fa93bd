#include "Engine/Texture2D.h"

#include <cstring>

IMPLEMENT_CLASS(UTexture2D, TEXT("Engine"), CLASS_None)
{
}

void* FByteBulkData::Lock(uint32 LockFlags)
{
    if (bLocked)
    {
        return nullptr;
    }
    bLocked = true;
    return Bytes.GetData();
}

void FByteBulkData::Unlock()
{
    bLocked = false;
}

void FByteBulkData::Realloc(int64 Size)
{
    Bytes.SetNumZeroed(int32(Size));
}

UTexture2D::UTexture2D()
{
}

FName UTexture2D::FreeTransientName(FName Wanted)
{
    // Names are unique within their outer: a second texture asking for a taken name gets a
    // numbered one rather than replacing a texture someone still draws.
    if (Wanted.IsNone())
    {
        return Wanted;
    }
    FName Candidate = Wanted;
    for (int32 Suffix = 1; StaticFindObject(UObject::StaticClass(), GetTransientPackage(), *Candidate.ToString()); ++Suffix)
    {
        Candidate = FName(FString::Printf(TEXT("%s_%d"), *Wanted.ToString(), Suffix));
    }
    return Candidate;
}

UTexture2D::~UTexture2D()
{
    delete PlatformData;
}

UTexture2D* UTexture2D::CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat, const FName InName)
{
    const int64 BytesPerPixel = GetPixelFormatBytes(InFormat);
    // Keep one mip under 2 GiB so its byte count fits the bulk data's array.
    if (InSizeX <= 0 || InSizeY <= 0 || BytesPerPixel == 0 || int64(InSizeX) * InSizeY * BytesPerPixel >= (int64(1) << 31))
    {
        return nullptr;
    }
    UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage(), UTexture2D::StaticClass(),
                                                FreeTransientName(InName), RF_Transient);
    Texture->PlatformData = new FTexturePlatformData();
    Texture->PlatformData->SizeX = InSizeX;
    Texture->PlatformData->SizeY = InSizeY;
    Texture->PlatformData->PixelFormat = InFormat;
    FTexture2DMipMap& Mip = Texture->PlatformData->Mips.Emplace_GetRef();
    Mip.SizeX = InSizeX;
    Mip.SizeY = InSizeY;
    Mip.BulkData.Realloc(int64(InSizeX) * InSizeY * BytesPerPixel);
    return Texture;
}
