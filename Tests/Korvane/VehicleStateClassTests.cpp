// The shared vehicle state and the picture hand-over: defaults, deep copies that never share
// arrays, and the sharing rules the recorder's background writers rely on.
#include "ImageBuffer.h"
#include "VehicleStateClass.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32 PixelsPerPicture = 256 * 256;

FPixelArrayPtr PictureOf(int32 Count, uint8 Seed)
{
    FPixelArrayPtr Pixels = MakeShared<FPixelArray, ESPMode::ThreadSafe>();
    Pixels->SetNumUninitialized(Count);
    for (int32 Index = 0; Index < Count; ++Index)
    {
        (*Pixels)[Index] = FColor(uint8(Index + Seed), uint8(Index >> 8), Seed, 255);
    }
    return Pixels;
}

TSharedPtr<VehicleStateClass> SourceState()
{
    TSharedPtr<VehicleStateClass> Source = MakeShared<VehicleStateClass>();
    Source->bHandbrake = true;
    Source->Speed = -12.5f;
    Source->Throttle = 0.25f;
    Source->Steering = -0.75f;
    Source->EngineRPM = 3100.0f;
    Source->Gear = -1;
    Source->FrontLeftPixels = PictureOf(PixelsPerPicture, 1);
    Source->FrontCenterPixels = PictureOf(PixelsPerPicture, 2);
    Source->FrontRightPixels = PictureOf(PixelsPerPicture, 3);
    return Source;
}

bool SamePixels(const FPixelArray& A, const FPixelArray& B, int32 Count)
{
    return Count == 0 || std::memcmp(A.GetData(), B.GetData(), SIZE_T(Count) * sizeof(FColor)) == 0;
}
} // namespace

TEST(VehicleStateClass, StartsStillWithSquarePicturesAndNoArrays)
{
    const VehicleStateClass State;
    EXPECT_EQ(State.ImageWidth, 256);
    EXPECT_EQ(State.ImageHeight, 256);
    EXPECT_EQ(State.ImageSize, FVector2D(256.0f, 256.0f));
    EXPECT_FALSE(State.bHandbrake);
    EXPECT_EQ(State.Speed, 0.0f);
    EXPECT_EQ(State.Throttle, 0.0f);
    EXPECT_EQ(State.Steering, 0.0f);
    EXPECT_EQ(State.EngineRPM, 0.0f);
    EXPECT_EQ(State.Gear, 0);
    EXPECT_FALSE(State.FrontLeftPixels.IsValid());
    EXPECT_FALSE(State.FrontCenterPixels.IsValid());
    EXPECT_FALSE(State.FrontRightPixels.IsValid());
}

TEST(VehicleStateClass, InitImageBuffersGivesNewArraysAndLeavesHeldOnesIntact)
{
    VehicleStateClass State;
    State.InitImageBuffers();
    const FPixelArrayPtr HeldLeft = State.FrontLeftPixels;
    for (FPixelArrayPtr* Pixels : {&State.FrontLeftPixels, &State.FrontCenterPixels, &State.FrontRightPixels})
    {
        ASSERT_TRUE(Pixels->IsValid());
        EXPECT_EQ((*Pixels)->Num(), PixelsPerPicture);
    }
    (*HeldLeft)[0] = FColor(9, 8, 7, 6);

    State.InitImageBuffers();
    EXPECT_NE(State.FrontLeftPixels, HeldLeft);
    EXPECT_NE(State.FrontLeftPixels, State.FrontCenterPixels);
    EXPECT_EQ(HeldLeft->Num(), PixelsPerPicture);
    EXPECT_EQ((*HeldLeft)[0], FColor(9, 8, 7, 6));
    EXPECT_EQ(HeldLeft.GetSharedReferenceCount(), 1);
}

TEST(VehicleStateClass, UpdateFromMakesADeepCopyWithNewArrays)
{
    const TSharedPtr<VehicleStateClass> Source = SourceState();
    Source->ImageSize = FVector2D(128.0f, 64.0f);
    VehicleStateClass Copy;
    Copy.ImageWidth = 256;
    Copy.InitImageBuffers();
    const FPixelArrayPtr Earlier = Copy.FrontCenterPixels;

    Copy.UpdateFrom(Source);

    EXPECT_TRUE(Copy.bHandbrake);
    EXPECT_EQ(Copy.Speed, -12.5f);
    EXPECT_EQ(Copy.Throttle, 0.25f);
    EXPECT_EQ(Copy.Steering, -0.75f);
    EXPECT_EQ(Copy.EngineRPM, 3100.0f);
    EXPECT_EQ(Copy.Gear, -1);
    EXPECT_EQ(Copy.ImageSize, FVector2D(128.0f, 64.0f));
    EXPECT_EQ(Copy.ImageWidth, 256);
    EXPECT_EQ(Copy.ImageHeight, 256);
    const FPixelArrayPtr VehicleStateClass::*Arrays[] = {&VehicleStateClass::FrontLeftPixels,
                                                          &VehicleStateClass::FrontCenterPixels,
                                                          &VehicleStateClass::FrontRightPixels};
    for (auto Array : Arrays)
    {
        EXPECT_NE(Copy.*Array, (*Source).*Array);
        EXPECT_NE(Copy.*Array, Earlier);
        ASSERT_EQ((Copy.*Array)->Num(), PixelsPerPicture);
        EXPECT_TRUE(SamePixels(*(Copy.*Array), *((*Source).*Array), PixelsPerPicture));
    }
    EXPECT_EQ(Source.GetSharedReferenceCount(), 1) << "the copy keeps no reference to its source";
}

TEST(VehicleStateClass, UpdateFromCopiesOnlyWhatBothArraysHold)
{
    struct FCase
    {
        const char* Name;
        int32 SourcePixels;
    };
    const FCase Cases[] = {{"shorter source fills the leading pixels", 1000},
                           {"longer source is cut to the picture", PixelsPerPicture + 4096},
                           {"empty source copies nothing", 0}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const TSharedPtr<VehicleStateClass> Source = SourceState();
        Source->FrontLeftPixels = PictureOf(Case.SourcePixels, 5);
        VehicleStateClass Copy;
        Copy.UpdateFrom(Source);
        ASSERT_EQ(Copy.FrontLeftPixels->Num(), PixelsPerPicture);
        EXPECT_TRUE(SamePixels(*Copy.FrontLeftPixels, *Source->FrontLeftPixels,
                               FMath::Min(Case.SourcePixels, PixelsPerPicture)));
    }
}

TEST(ImageBuffer, SharesThePictureAndGivesItBack)
{
    const FPixelArrayPtr Pixels = PictureOf(PixelsPerPicture, 7);
    const FColor First = (*Pixels)[0];
    {
        const ImageBuffer Buffer(TEXT("0123456789ABCDEF0123456789ABCDEF"), FVector2D(256.0f, 256.0f), Pixels);
        EXPECT_EQ(Buffer.Pixels, Pixels);
        EXPECT_EQ(Pixels.GetSharedReferenceCount(), 2);
        {
            const ImageBuffer Copy(Buffer);
            EXPECT_EQ(Copy.Pixels, Pixels);
            EXPECT_EQ(Copy.ImageName, Buffer.ImageName);
            EXPECT_EQ(Copy.ImageSize, Buffer.ImageSize);
            EXPECT_EQ(Pixels.GetSharedReferenceCount(), 3);
        }
        EXPECT_EQ(Pixels.GetSharedReferenceCount(), 2);
    }
    EXPECT_EQ(Pixels.GetSharedReferenceCount(), 1);
    EXPECT_EQ((*Pixels)[0], First);
}

TEST(ImageBuffer, KeepsAPictureAliveAfterItsStateIsGone)
{
    TSharedPtr<VehicleStateClass> Snapshot = MakeShared<VehicleStateClass>();
    Snapshot->UpdateFrom(SourceState());
    const FColor Expected = (*Snapshot->FrontRightPixels)[42];
    const ImageBuffer Buffer(TEXT("Right"), Snapshot->ImageSize, Snapshot->FrontRightPixels);
    Snapshot.Reset();
    ASSERT_EQ(Buffer.Pixels->Num(), PixelsPerPicture);
    EXPECT_EQ((*Buffer.Pixels)[42], Expected);
    EXPECT_EQ(Buffer.Pixels.GetSharedReferenceCount(), 1);
}
