/*
 * Checks the config cache by writing small ini files to a temporary directory, loading them
 * through GConfig and reading typed values back. GConfig is shared by the tests, so each one
 * unloads the file it loaded. Values are looked up under the path of the file, and a layer is read
 * under the path of its base file.
 */
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

TEST(ConfigCacheIni, LoadsFileAndReadsTypedValues)
{
    const FTestTempDir Temp;
    const FString Ini = Temp.Dir() / TEXT("DefaultGame.ini");
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("[/Script/Korvane.Race]\n"
                                                   "Laps=12\n"
                                                   "Grip=0.85\n"
                                                   "bNight=True\n"
                                                   "bRain=off\n"
                                                   "Bad=12abc\n"
                                                   "+Tracks=Oval\n"
                                                   "+Tracks=Hill\n"),
                                              *Ini));
    ASSERT_TRUE(GConfig->LoadFile(Ini));
    const TCHAR* Section = TEXT("/Script/Korvane.Race");

    const char* Saved = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text it returned.
    const std::string SavedLocale = Saved ? Saved : "C";
    // German number format uses a decimal comma, so a parser that follows the locale would stop at
    // the point and read 0.85 as 0.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    float Grip = 0.f;
    EXPECT_TRUE(GConfig->GetFloat(Section, TEXT("Grip"), Grip, Ini));
    // Restored before the value is checked, so the rest of the program does not keep the changed
    // locale.
    std::setlocale(LC_NUMERIC, SavedLocale.c_str());
    EXPECT_FLOAT_EQ(Grip, 0.85f);

    int32 Laps = 0;
    EXPECT_TRUE(GConfig->GetInt(Section, TEXT("Laps"), Laps, Ini));
    EXPECT_EQ(Laps, 12);
    // Starts at -1 to show that a refused value leaves the output alone. "12abc" is rejected as a
    // whole, not read as 12.
    int32 Bad = -1;
    EXPECT_FALSE(GConfig->GetInt(Section, TEXT("Bad"), Bad, Ini));
    EXPECT_EQ(Bad, -1);
    bool bNight = false;
    // Each flag starts as the opposite of its expected value, so a read that stored nothing would
    // fail the checks.
    bool bRain = true;
    EXPECT_TRUE(GConfig->GetBool(Section, TEXT("bNight"), bNight, Ini));
    EXPECT_TRUE(GConfig->GetBool(Section, TEXT("bRain"), bRain, Ini));
    EXPECT_TRUE(bNight);
    EXPECT_FALSE(bRain);

    TArray<FString> Tracks;
    EXPECT_EQ(GConfig->GetArray(Section, TEXT("Tracks"), Tracks, Ini), 2);
    EXPECT_EQ(Tracks[1].ToWide(), L"Hill");
    TArray<FString> Keys;
    ASSERT_TRUE(GConfig->GetSectionKeys(Section, Keys, Ini));
    // Seven entries but six keys, since the two Tracks lines share one.
    EXPECT_EQ(Keys.Num(), 6);
    GConfig->UnloadFile(Ini);
    EXPECT_FALSE(GConfig->IsLoaded(Ini));
}

TEST(ConfigCacheIni, MissingFileLoadsEmptyAndReportsFailure)
{
    const FTestTempDir Temp;
    const FString Ini = Temp.Dir() / TEXT("Missing.ini");
    EXPECT_FALSE(GConfig->LoadFile(Ini));
    FString Value;
    EXPECT_FALSE(GConfig->GetString(TEXT("S"), TEXT("K"), Value, Ini));
    // Asking about a file that no call has tried to load fails in the same way as asking about one
    // whose load failed.
    EXPECT_FALSE(GConfig->GetString(TEXT("S"), TEXT("K"), Value, Temp.Dir() / TEXT("NeverLoaded.ini")));
    GConfig->UnloadFile(Ini);
}

TEST(ConfigCacheIni, LayersAndCachedChanges)
{
    const FTestTempDir Temp;
    const FString Base = Temp.Dir() / TEXT("Base.ini");
    const FString User = Temp.Dir() / TEXT("User.ini");
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("[S]\nVolume=0.5\nName=Base\n"), *Base));
    ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("[S]\nVolume=0.8\n"), *User));
    ASSERT_TRUE(GConfig->LoadFile(Base));
    // The layer's values go in under Base's path: Volume changes from 0.5 to 0.8, while Name,
    // which User.ini lacks, keeps its value.
    ASSERT_TRUE(GConfig->LoadFileLayer(Base, User));
    double Volume = 0.0;
    EXPECT_TRUE(GConfig->GetDouble(TEXT("S"), TEXT("Volume"), Volume, Base));
    EXPECT_DOUBLE_EQ(Volume, 0.8);
    // Changes the cached value only; the reload below finds the old name still in the file.
    GConfig->SetString(TEXT("S"), TEXT("Name"), TEXT("Changed"), Base);
    FString Name;
    EXPECT_TRUE(GConfig->GetString(TEXT("S"), TEXT("Name"), Name, Base));
    EXPECT_EQ(Name.ToWide(), L"Changed");
    // Reloading replaces the layered and changed values.
    ASSERT_TRUE(GConfig->LoadFile(Base));
    EXPECT_TRUE(GConfig->GetString(TEXT("S"), TEXT("Name"), Name, Base));
    EXPECT_EQ(Name.ToWide(), L"Base");
    GConfig->UnloadFile(Base);
}
