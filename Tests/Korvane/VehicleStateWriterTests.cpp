// The recorder on the real file system: its run folder, the exact lines of vehicle_state.csv,
// the three pictures of each line, switching on and off, and folders it cannot make at first.
#include "HighResScreenshot.h"
#include "ImageWriteQueue.h"
#include "ImageWriteTestHelpers.h"
#include "KorvaneGameMode.h"
#include "KorvanePawn.h"
#include "KorvaneTestWorld.h"
#include "VehicleStateWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace
{
namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const fs::path& File)
{
    std::ifstream Stream(File);
    std::vector<std::string> Lines;
    for (std::string Line; std::getline(Stream, Line);)
    {
        Lines.push_back(Line);
    }
    return Lines;
}

std::vector<std::string> Fields(const std::string& Line)
{
    std::vector<std::string> Out;
    std::stringstream Stream(Line);
    for (std::string Field; std::getline(Stream, Field, ',');)
    {
        Out.push_back(Field);
    }
    return Out;
}

std::string ToStd(const FString& Text)
{
    return TCHARToUtf8(*Text);
}

class VehicleStateWriterTest : public ::testing::Test
{
protected:
    FImageTestFolder Root;
    FKorvaneTestWorld World{FKorvaneTestWorld::ContentGameModeClass(), SimConfig(Root).c_str()};
    AKorvanePawn* Pawn = World.Pawn();
    UVehicleStateWriter* Writer = FindWriter(Pawn);

    static std::string SimConfig(const FImageTestFolder& Folder)
    {
        return "{\"WritePath\": \"" + ToStd(Folder.Dir()) + "\"}";
    }
    static UVehicleStateWriter* FindWriter(AKorvanePawn* Owner)
    {
        const FProperty* Property = AKorvanePawn::StaticClass()->FindPropertyByName(FName(TEXT("AVehicleStateWriter")));
        return Cast<UVehicleStateWriter>(*Property->ContainerPtrToValuePtr<UObject*>(Owner));
    }
    void SetRecording(bool bOn) { World.GameMode()->bRecordVehicleState = bOn; }
    // Runs frames and waits for their pictures.
    void Run(int32 Frames)
    {
        World.Tick(Frames);
        GetHighResScreenshotConfig().ImageWriteQueue->Flush();
    }
    fs::path RunFolder() const { return fs::path(ToStd(Writer->OutputDir)); }
};
} // namespace

TEST_F(VehicleStateWriterTest, RecordsALineAndThreePicturesEachFrame)
{
    ASSERT_NE(Writer, nullptr);
    EXPECT_EQ(Writer->VehicleState, Pawn->VehicleState);
    EXPECT_TRUE(Writer->IsComponentTickEnabled());
    SetRecording(true);
    Run(3);

    const fs::path Folder = RunFolder();
    EXPECT_EQ(Folder, fs::path(ToStd(Root.Dir())) / ToStd(Writer->StartTime.ToIso8601()));
    EXPECT_TRUE(std::regex_match(Folder.filename().string(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    const std::vector<std::string> Lines = ReadLines(Folder / "vehicle_state.csv");
    ASSERT_EQ(Lines.size(), 3u);
    std::set<std::string> Names;
    for (const std::string& Line : Lines)
    {
        SCOPED_TRACE(Line);
        const std::vector<std::string> Field = Fields(Line);
        ASSERT_EQ(Field.size(), 9u);
        EXPECT_TRUE(std::regex_match(Field[0], std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
        for (int32 Index = 1; Index <= 4; ++Index)
        {
            EXPECT_TRUE(std::regex_match(Field[Index], std::regex(R"(-?\d+\.\d{6})"))) << Field[Index];
        }
        EXPECT_TRUE(std::regex_match(Field[5], std::regex(R"(-?\d+)")));
        for (int32 Index = 6; Index <= 8; ++Index)
        {
            EXPECT_TRUE(std::regex_match(Field[Index], std::regex("[0-9A-F]{32}")));
            Names.insert(Field[Index]);
            const FDecodedPicture Picture = DecodeJpegFile(FString((Folder / (Field[Index] + ".jpg")).c_str()));
            EXPECT_EQ(Picture.Width, 256);
            EXPECT_EQ(Picture.Height, 256);
        }
    }
    EXPECT_EQ(Names.size(), 9u);
    // The file and one picture for each name: nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 10);
}

TEST_F(VehicleStateWriterTest, WritesEachLineInTheExactFormat)
{
    struct FCase
    {
        float Speed;
        float Throttle;
        float Steering;
        float EngineRPM;
        int32 Gear;
        const char* Values;
    };
    const FCase Cases[] = {
        {-12.5f, -1.0f, 0.25f, 1200.0f, -1, "-12.500000,-1.000000,0.250000,1200.000000,-1"},
        {0.0f, 0.0f, 0.0f, 900.0f, 0, "0.000000,0.000000,0.000000,900.000000,0"},
        {89.99999f, 1.0f, -1.0f, 5499.75f, 3, "89.999992,1.000000,-1.000000,5499.750000,3"},
    };
    Writer->SetupWrite();
    for (const FCase& Case : Cases)
    {
        Pawn->VehicleState->Speed = Case.Speed;
        Pawn->VehicleState->Throttle = Case.Throttle;
        Pawn->VehicleState->Steering = Case.Steering;
        Pawn->VehicleState->EngineRPM = Case.EngineRPM;
        Pawn->VehicleState->Gear = Case.Gear;
        Writer->WriteState();
    }
    GetHighResScreenshotConfig().ImageWriteQueue->Flush();
    const std::vector<std::string> Lines = ReadLines(RunFolder() / "vehicle_state.csv");
    ASSERT_EQ(Lines.size(), std::size(Cases));
    for (size_t Index = 0; Index < Lines.size(); ++Index)
    {
        const std::vector<std::string> Field = Fields(Lines[Index]);
        ASSERT_EQ(Field.size(), 9u);
        const std::string Values = Field[1] + "," + Field[2] + "," + Field[3] + "," + Field[4] + "," + Field[5];
        EXPECT_EQ(Values, Cases[Index].Values);
    }
    std::ifstream Raw(RunFolder() / "vehicle_state.csv", std::ios::binary);
    const std::string Bytes((std::istreambuf_iterator<char>(Raw)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Bytes.find('\r'), std::string::npos);
    EXPECT_EQ(Bytes.back(), '\n');
}

TEST_F(VehicleStateWriterTest, SwitchingOffAndOnContinuesTheSameFile)
{
    Run(2);
    EXPECT_TRUE(Root.CountEntries() == 0) << "nothing is made before recording is switched on";
    SetRecording(true);
    Run(2);
    SetRecording(false);
    Run(2);
    SetRecording(true);
    Run(3);
    EXPECT_EQ(Root.CountEntries(), 1);
    const std::vector<std::string> Lines = ReadLines(RunFolder() / "vehicle_state.csv");
    ASSERT_EQ(Lines.size(), 5u);
    for (size_t Index = 1; Index < Lines.size(); ++Index)
    {
        EXPECT_LE(Fields(Lines[Index - 1])[0], Fields(Lines[Index])[0]);
    }
}

TEST_F(VehicleStateWriterTest, AnExistingFileInTheRunFolderIsContinued)
{
    const fs::path Folder = fs::path(ToStd(Root.Dir())) / ToStd(Writer->StartTime.ToIso8601());
    fs::create_directories(Folder);
    std::ofstream(Folder / "vehicle_state.csv") << "earlier line\n";
    SetRecording(true);
    Run(1);
    const std::vector<std::string> Lines = ReadLines(Folder / "vehicle_state.csv");
    ASSERT_EQ(Lines.size(), 2u);
    EXPECT_EQ(Lines[0], "earlier line");
}

TEST_F(VehicleStateWriterTest, AFolderThatCannotBeMadeIsTriedAgainUntilItCan)
{
    // A file where the folder should be: no permission trick, so it holds even for root.
    const fs::path Blocked = fs::path(ToStd(Root.Dir())) / "blocked";
    std::ofstream(Blocked) << "in the way";
    Writer->WritePath = FString(Blocked.c_str()) + TEXT("/runs/é t");
    SetRecording(true);
    Run(2);
    EXPECT_FALSE(Writer->bWriteSetup);
    EXPECT_FALSE(fs::is_directory(Blocked));

    fs::remove(Blocked);
    Run(2);
    EXPECT_TRUE(Writer->bWriteSetup);
    const std::vector<std::string> Lines = ReadLines(RunFolder() / "vehicle_state.csv");
    EXPECT_EQ(Lines.size(), 2u) << "frames without a file are dropped whole";
    EXPECT_EQ(std::distance(fs::directory_iterator(RunFolder()), fs::directory_iterator()), 7);
}

TEST_F(VehicleStateWriterTest, RunFolderPathsJoinTheirPartsAsTheyStand)
{
    Writer->WritePath = Root.Dir() + TEXT("/");
    Writer->SetupWrite();
    EXPECT_EQ(Writer->OutputDir, Root.Dir() + TEXT("//") + Writer->StartTime.ToIso8601());
    EXPECT_TRUE(Writer->bWriteSetup);
    EXPECT_TRUE(fs::is_regular_file(fs::path(ToStd(Root.Dir())) / ToStd(Writer->StartTime.ToIso8601()) /
                                    "vehicle_state.csv"));
}
