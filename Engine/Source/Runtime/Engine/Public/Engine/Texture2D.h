// UTexture2D: a picture held in CPU memory as mip levels of pixels. Transient textures are made
// at run time (CreateTransient) and filled through the bulk data of their first mip.
#pragma once

#include "Engine/Texture.h"
#include "PixelFormat.h"

enum EBulkDataLockFlags
{
    LOCK_READ_ONLY = 1,
    LOCK_READ_WRITE = 2,
};

// The bytes of one mip, handed out between Lock and Unlock.
class FByteBulkData
{
public:
    // A pointer to the bytes, or null while already locked.
    void* Lock(uint32 LockFlags);
    void Unlock();
    bool IsLocked() const { return bLocked; }
    int64 GetBulkDataSize() const { return Bytes.Num(); }
    void Realloc(int64 Size);
    const uint8* GetData() const { return Bytes.GetData(); }

private:
    TArray<uint8> Bytes;
    bool bLocked = false;
};

struct FTexture2DMipMap
{
    int32 SizeX = 0;
    int32 SizeY = 0;
    FByteBulkData BulkData;
};

struct FTexturePlatformData
{
    int32 SizeX = 0;
    int32 SizeY = 0;
    EPixelFormat PixelFormat = PF_Unknown;
    TArray<FTexture2DMipMap> Mips;
};

class UTexture2D : public UTexture
{
    GENERATED_BODY(UTexture2D, UTexture)

public:
    UTexture2D();
    ~UTexture2D() override;

    // A new texture of one mip of InSizeX x InSizeY pixels whose bytes are zero; null when a
    // size is not positive or the format has no fixed pixel size.
    static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat = PF_B8G8R8A8,
                                       const FName InName = NAME_None);

    FTexturePlatformData* PlatformData = nullptr;

    // The name itself while no object of the transient package has it, else Name_1, Name_2, ...
    static FName FreeTransientName(FName Wanted);

    int32 GetSizeX() const { return PlatformData ? PlatformData->SizeX : 0; }
    int32 GetSizeY() const { return PlatformData ? PlatformData->SizeY : 0; }
    EPixelFormat GetPixelFormat() const { return PlatformData ? PlatformData->PixelFormat : PF_Unknown; }
};
