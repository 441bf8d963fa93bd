/*
 * Compresses pictures with libjpeg-turbo into a buffer that the writer owns and reuses. Compress
 * has ReserveFor make room for the largest output a picture of that size can need, then compresses
 * into it and sets Size, which stays 0 after a failure.
 */
#include "Image/JpegWriter.h"

#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogJpegWriter, Log, All);

FJpegWriter::FJpegWriter() : Compressor(tjInitCompress())
{
    if (!Compressor)
    {
        UE_LOG(LogJpegWriter, Error, TEXT("Cannot start the JPEG compressor: %hs"), tjGetErrorStr2(nullptr));
    }
}

FJpegWriter::~FJpegWriter()
{
    tjFree(Buffer);
    if (Compressor)
    {
        tjDestroy(Compressor);
    }
}

bool FJpegWriter::ReserveFor(int32 Width, int32 Height)
{
    const unsigned long Needed = tjBufSize(Width, Height, TJSAMP_420);
    if (Needed == static_cast<unsigned long>(-1))
    {
        return false;
    }
    if (Needed <= Capacity)
    {
        return true;
    }
    // The old bytes are not needed, so the buffer is freed and allocated anew rather than copied.
    // If that fails, Capacity is 0 and the next call tries again.
    tjFree(Buffer);
    Buffer = tjAlloc(static_cast<int>(Needed));
    Capacity = Buffer ? Needed : 0;
    return Buffer != nullptr;
}

bool FJpegWriter::Compress(const FColor* Pixels, int32 Width, int32 Height, int32 Quality)
{
    Size = 0;
    if (!Compressor || !Pixels || Width <= 0 || Height <= 0 || !ReserveFor(Width, Height))
    {
        return false;
    }
    // Copies, because tjCompress2 writes the compressed size back through its pointer and Capacity
    // must go on holding the allocated size.
    unsigned char* Output = Buffer;
    unsigned long OutputSize = Capacity;
    // FColor is B, G, R, A in memory: the fourth byte is skipped, as alpha has no place in a JPEG.
    const int Result = tjCompress2(Compressor, reinterpret_cast<const unsigned char*>(Pixels), Width,
                                   Width * static_cast<int>(sizeof(FColor)), Height, TJPF_BGRX, &Output, &OutputSize,
                                   TJSAMP_420, Quality, TJFLAG_NOREALLOC);
    if (Result != 0)
    {
        UE_LOG(LogJpegWriter, Warning, TEXT("Cannot compress a %dx%d picture: %hs"), Width, Height,
               tjGetErrorStr2(Compressor));
        return false;
    }
    Size = OutputSize;
    return true;
}
