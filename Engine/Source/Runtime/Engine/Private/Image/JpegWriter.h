// FJpegWriter: compresses B, G, R, A pixels to baseline JPEG with libjpeg-turbo, 4:2:0 chroma
// subsampling, alpha ignored. One writer per thread: it keeps its compressor and output buffer
// from one picture to the next, so a run of same-sized pictures allocates nothing.
#pragma once

#include "CoreTypes.h"
#include "Math/Color.h"

#include <turbojpeg.h>

class FJpegWriter
{
public:
    FJpegWriter();
    ~FJpegWriter();
    FJpegWriter(const FJpegWriter&) = delete;
    FJpegWriter& operator=(const FJpegWriter&) = delete;

    // Width * Height pixels, rows from the top; Quality 1..100. On success GetData and GetSize
    // give the file's bytes until the next call; on failure the reason is logged once.
    bool Compress(const FColor* Pixels, int32 Width, int32 Height, int32 Quality);
    const uint8* GetData() const { return Buffer; }
    SIZE_T GetSize() const { return Size; }

private:
    bool ReserveFor(int32 Width, int32 Height);

    tjhandle Compressor = nullptr;
    // Allocated with tjAlloc, large enough for the worst case of the last picture size, so the
    // compressor never reallocates it (TJFLAG_NOREALLOC).
    uint8* Buffer = nullptr;
    unsigned long Capacity = 0;
    unsigned long Size = 0;
};
