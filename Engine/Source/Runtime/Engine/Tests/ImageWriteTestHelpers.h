// Pictures, folders and a JPEG decoder for the image-write tests.
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "ImageWriteTask.h"
#include "Math/Color.h"

#include <turbojpeg.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

// A fresh folder under the system temp folder, removed with everything in it.
class FImageTestFolder
{
public:
    FImageTestFolder()
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "korvane-images-XXXXXX").string();
        Path = ::mkdtemp(Pattern.data()) ? Pattern : std::string();
    }
    ~FImageTestFolder()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Path, Ignored);
    }
    FImageTestFolder(const FImageTestFolder&) = delete;
    FImageTestFolder& operator=(const FImageTestFolder&) = delete;

    FString Dir() const { return FString(Path.c_str()); }
    FString File(const TCHAR* Name) const { return Dir() / Name; }
    int32 CountEntries() const
    {
        return int32(std::distance(std::filesystem::directory_iterator(Path), std::filesystem::directory_iterator()));
    }

private:
    std::string Path;
};

// Smooth colour ramps (what a camera sees, and what JPEG keeps well), with alpha left at 0 as a
// scene capture's read-back leaves it.
inline TArray<FColor> MakeRampPicture(int32 Width, int32 Height, int32 Seed = 0)
{
    TArray<FColor> Pixels;
    Pixels.SetNumUninitialized(Width * Height);
    for (int32 Y = 0; Y < Height; ++Y)
    {
        for (int32 X = 0; X < Width; ++X)
        {
            Pixels[Y * Width + X] = FColor(uint8((X + Seed) * 255 / Width), uint8(Y * 255 / Height),
                                           uint8((X + Y + Seed) * 127 / (Width + Height) + 64), 0);
        }
    }
    return Pixels;
}

inline TUniquePtr<FImageWriteTask> MakeJpegTask(const FString& Filename, const TArray<FColor>& Pixels, int32 Width,
                                                int32 Height)
{
    TUniquePtr<FImageWriteTask> Task = MakeUnique<FImageWriteTask>();
    Task->Filename = Filename;
    Task->Format = EImageFormat::JPEG;
    Task->bOverwriteFile = false;
    TUniquePtr<TImagePixelData<FColor>> PixelData = MakeUnique<TImagePixelData<FColor>>(FIntPoint(Width, Height));
    PixelData->Pixels = Pixels;
    Task->PixelData = MoveTemp(PixelData);
    return Task;
}

inline std::string ReadWholeFile(const FString& Filename)
{
    std::ifstream Stream(Filename.ToUtf8(), std::ios::binary);
    return Stream ? std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>())
                  : std::string("<missing>");
}

struct FDecodedPicture
{
    int32 Width = 0;
    int32 Height = 0;
    // B, G, R, X per pixel.
    std::vector<uint8> Bytes;
};

// Empty Bytes when the file is missing or not a JPEG.
inline FDecodedPicture DecodeJpegFile(const FString& Filename)
{
    FDecodedPicture Picture;
    const std::string File = ReadWholeFile(Filename);
    tjhandle Decompressor = tjInitDecompress();
    int Width = 0, Height = 0, Subsampling = 0, Colorspace = 0;
    const auto* Data = reinterpret_cast<const unsigned char*>(File.data());
    if (tjDecompressHeader3(Decompressor, Data, File.size(), &Width, &Height, &Subsampling, &Colorspace) == 0)
    {
        std::vector<uint8> Bytes(SIZE_T(Width) * Height * 4);
        if (tjDecompress2(Decompressor, Data, File.size(), Bytes.data(), Width, 0, Height, TJPF_BGRX, 0) == 0)
        {
            Picture = {Width, Height, std::move(Bytes)};
        }
    }
    tjDestroy(Decompressor);
    return Picture;
}

// Holds every write that reaches it (as a slow disk would) until Open is called.
class FWriteGate
{
public:
    FWriteGate() : Opened(Opener.get_future().share()) {}
    ~FWriteGate() { Open(); }
    void Open()
    {
        if (!bOpen)
        {
            bOpen = true;
            Opener.set_value();
        }
    }
    TFunction<void(FImagePixelData*)> Hold() const
    {
        return [Opened = Opened](FImagePixelData*) { Opened.wait(); };
    }

private:
    std::promise<void> Opener;
    std::shared_future<void> Opened;
    bool bOpen = false;
};
