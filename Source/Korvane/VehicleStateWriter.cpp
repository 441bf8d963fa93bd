/*
 * Turns a tick into one CSV line and three queued picture writes while the game mode's switch is
 * on. Registration takes the pawn's shared state, BeginPlay fixes the path and the start time, and
 * the first recorded tick makes the folder and opens the file. bWriteSetup says the folder exists
 * and FileHandle that the file is open; the two can differ, and then WriteState retries the open
 * alone. Each line is built from a deep copy of the state, so the pawn can refill its pixels while
 * the pictures are still being written.
 */
#include "VehicleStateWriter.h"

#include "Engine/World.h"
#include "GenericPlatform/FileHandle.h"
#include "HAL/PlatformFileManager.h"
#include "ImageBuffer.h"
#include "ImageWriterTask.h"
#include "KorvaneGameMode.h"
#include "KorvanePawn.h"
#include "Misc/Guid.h"
#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(UVehicleStateWriter, nullptr, CLASS_None)
{
}

namespace
{
AKorvaneGameMode* GetKorvaneGameMode(const UActorComponent& Component)
{
    // Unchecked cast: the component needs a world whose authority game mode is an
    // AKorvaneGameMode.
    return static_cast<AKorvaneGameMode*>(Component.GetWorld()->AuthorityGameMode);
}
} // namespace

UVehicleStateWriter::UVehicleStateWriter()
    : UActorComponent(FObjectInitializer::Get()),
      bWriteSetup(false),
      FileHandle(nullptr),
      FileName(TEXT("vehicle_state.csv"))
{
    PrimaryComponentTick.bCanEverTick = true;
}

UVehicleStateWriter::~UVehicleStateWriter()
{
    if (FileHandle)
    {
        // Pushes buffered lines to disk before the delete, which closes the file.
        FileHandle->Flush(true);
        delete FileHandle;
        FileHandle = nullptr;
    }
}

void UVehicleStateWriter::OnRegister()
{
    Super::OnRegister();
    // The pointer is copied once, so the pawn must have made its state before its components
    // register.
    VehicleState = static_cast<AKorvanePawn*>(GetOwner())->VehicleState;
    PrimaryComponentTick.SetTickFunctionEnable(true);
}

void UVehicleStateWriter::BeginPlay()
{
    Super::BeginPlay();
    WritePath = GetKorvaneGameMode(*this)->WritePath;
    // Taken once per play, so switching recording off and on again continues in the same folder.
    StartTime = FDateTime::Now();
    bWriteSetup = false;
}

void UVehicleStateWriter::TickComponent(float DeltaTime, ELevelTick TickType,
                                        FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (!GetKorvaneGameMode(*this)->bRecordVehicleState)
    {
        return;
    }
    if (!bWriteSetup)
    {
        // Runs again on the next recorded tick for as long as the folder cannot be made.
        SetupWrite();
    }
    WriteState();
}

void UVehicleStateWriter::SetupWrite()
{
    OutputDir = WritePath + TEXT("/") + StartTime.ToIso8601();
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    if (PlatformFile.CreateDirectoryTree(*OutputDir))
    {
        bWriteSetup = true;
    }
    // Opens for appending, so a reopened file keeps the lines it already has.
    FileHandle = PlatformFile.OpenWrite(*(OutputDir + TEXT("/") + FileName), true, false);
}

void UVehicleStateWriter::WriteState()
{
    // A folder that exists but whose file would not open (a moment's lack of descriptors, a
    // permission put right) gets its file as soon as it opens.
    if (bWriteSetup && !FileHandle)
    {
        FileHandle = FPlatformFileManager::Get().GetPlatformFile().OpenWrite(*(OutputDir + TEXT("/") + FileName),
                                                                             true, false);
    }
    // A frame with nowhere to write its line is dropped whole: a picture without its line is of
    // no use to anyone reading the recording.
    if (!FileHandle)
    {
        return;
    }
    // One time serves the line and all three pictures, so they can be matched later.
    const FDateTime FrameTime = FDateTime::Now();
    VehicleStateClass Snapshot;
    Snapshot.UpdateFrom(VehicleState);
    const FString LeftName = FGuid::NewGuid().ToString(EGuidFormats::Digits);
    const FString CenterName = FGuid::NewGuid().ToString(EGuidFormats::Digits);
    const FString RightName = FGuid::NewGuid().ToString(EGuidFormats::Digits);

    const auto QueueImageWrite = [this](FPixelArrayPtr Pixels, const FString& ImageName, const FVector2D& ImageSize,
                                        const FDateTime& Time) {
        // Shares the pixel array by pointer rather than copying it again; Snapshot itself is gone
        // once WriteState returns.
        const ImageBuffer Buffer(ImageName, ImageSize, Pixels);
        (new FAutoDeleteAsyncTask<ImageWriterTask>(Buffer, Time, OutputDir))->StartBackgroundTask();
    };
    QueueImageWrite(Snapshot.FrontLeftPixels, LeftName, Snapshot.ImageSize, FrameTime);
    QueueImageWrite(Snapshot.FrontCenterPixels, CenterName, Snapshot.ImageSize, FrameTime);
    QueueImageWrite(Snapshot.FrontRightPixels, RightName, Snapshot.ImageSize, FrameTime);

    // Columns are time, speed, throttle, steering, engine speed, gear, then the left, centre and
    // right picture names. %f prints six decimals, so a speed of 50 is written as 50.000000.
    const FString Line = FString::Printf(TEXT("%s,%f,%f,%f,%f,%d,%s,%s,%s\n"), *FrameTime.ToIso8601(),
                                         double(Snapshot.Speed), double(Snapshot.Throttle), double(Snapshot.Steering),
                                         double(Snapshot.EngineRPM), Snapshot.Gear, *LeftName, *CenterName, *RightName);
    const std::string Bytes = TCHARToAnsi(*Line);
    FileHandle->Write(reinterpret_cast<const uint8*>(Bytes.data()), int64(Bytes.size()));
}
