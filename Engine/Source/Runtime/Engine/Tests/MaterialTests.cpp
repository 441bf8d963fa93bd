// Material and texture assets: a material's values from its file, its texture loaded by path
// from a PNG beside the texture's file as BGRA bytes, top row first, with the file's colour
// space and mipmap choice.
#include "Engine/AssetLoader.h"
#include "Engine/Texture2D.h"
#include "Materials/Material.h"
#include "Misc/FileHelper.h"
#include "SceneTestUtils.h"

#include <stb/stb_image_write.h>

namespace
{
// Two by two RGBA pixels: red, green on the top row; blue, half-transparent white below.
const uint8 PictureRGBA[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
} // namespace

// Gives each test a temporary project of its own that holds one PNG. The tests add the JSON assets
// they need and load them by /Game path, so no asset files from the source tree are involved.
class MaterialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the folder's name, so tests of this fixture that run at the
        // same time in separate processes do not overwrite or delete each other's files.
        Folder = std::filesystem::temp_directory_path() /
                 ("korvane-materials-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(Folder / "Content" / "Textures");
        std::filesystem::create_directories(Folder / "Content" / "Materials");
        // Held by pointer because the folder is only known here, and so that TearDown can end the
        // switch at a chosen moment.
        Project = std::make_unique<SceneTest::FScopedProjectDir>(FString(Folder.string()) + TEXT("/"));
        const std::string Png = (Folder / "Content" / "Textures" / "T_Checker.png").string();
        // The arguments are width, height, four channels and the bytes per row, 2 * 4 = 8. The
        // function returns 0 when it fails.
        ASSERT_NE(stbi_write_png(Png.c_str(), 2, 2, 4, PictureRGBA, 2 * 4), 0);
    }
    void TearDown() override
    {
        // The project folder is switched back before the files go, so it does not point at a
        // deleted folder.
        Project.reset();
        std::filesystem::remove_all(Folder);
    }
    // Writes one asset file under Content. The assertion needs a function returning void, and on
    // failure it leaves only this helper, not the test that called it.
    void Write(const char* RelativePath, const char* Text)
    {
        const FString Filename((Folder / "Content" / RelativePath).string());
        ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(Text), *Filename));
    }

    std::filesystem::path Folder;
    std::unique_ptr<SceneTest::FScopedProjectDir> Project;
};

TEST_F(MaterialTest, ATextureAssetHoldsItsPictureAsBGRATopRowFirst)
{
    Write("Textures/T_Checker.json", R"({ "Type": "Texture", "Source": "T_Checker.png" })");
    UTexture2D* Texture = Cast<UTexture2D>(
        FAssetLoader::LoadAsset(UTexture2D::StaticClass(), TEXT("/Game/Textures/T_Checker.T_Checker")));
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Texture->GetSizeX(), 2);
    EXPECT_EQ(Texture->GetSizeY(), 2);
    EXPECT_EQ(Texture->GetPixelFormat(), PF_B8G8R8A8);
    EXPECT_TRUE(Texture->SRGB);
    EXPECT_EQ(Texture->MipGenSettings, TMGS_FromTextureGroup);
    // One mip level is stored although the setting is not TMGS_NoMipmaps: the asset holds just the
    // picture from the file.
    ASSERT_EQ(Texture->PlatformData->Mips.Num(), 1);
    const FByteBulkData& Bytes = Texture->PlatformData->Mips[0].BulkData;
    ASSERT_EQ(Bytes.GetBulkDataSize(), 16);
    // Red and blue change places in each pixel: the first, red, goes from 255, 0, 0, 255 to 0, 0,
    // 255, 255, and the third, blue, does the reverse. Green and white look the same either way.
    // The last pixel keeps 255 beside its alpha of 128, so colours are not multiplied by alpha.
    const uint8 ExpectedBGRA[16] = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 128};
    for (int32 Index = 0; Index < 16; ++Index)
    {
        EXPECT_EQ(Bytes.GetData()[Index], ExpectedBGRA[Index]) << "byte " << Index;
    }
}

TEST_F(MaterialTest, ATextureAssetTakesItsColourSpaceAndMipmapChoice)
{
    struct FCase
    {
        const char* Name;
        const char* Json;
        bool bExpectSRGB;
        TextureMipGenSettings ExpectedMips;
    };
    // Each row changes at most one setting from the first, which shows that colour space and
    // mipmap choice are independent. The names differ so that each load has its own path and file.
    const FCase Cases[] = {
        {"T_Defaults", R"({ "Type": "Texture", "Source": "T_Checker.png" })", true, TMGS_FromTextureGroup},
        {"T_Data", R"({ "Type": "Texture", "Source": "T_Checker.png", "SRGB": false })", false, TMGS_FromTextureGroup},
        {"T_Flat", R"({ "Type": "Texture", "Source": "T_Checker.png", "Mipmaps": false })", true, TMGS_NoMipmaps},
    };
    for (const FCase& Case : Cases)
    {
        // Adds the case's name to failure messages, which would otherwise show the same line for
        // every row.
        SCOPED_TRACE(Case.Name);
        Write((std::string("Textures/") + Case.Name + ".json").c_str(), Case.Json);
        const FString Name(Case.Name);
        // An asset path names the package and then the object in it, so the name appears twice:
        // /Game/Textures/T_Data.T_Data.
        const FString Path = FString::Printf(TEXT("/Game/Textures/%s.%s"), *Name, *Name);
        UTexture2D* Texture = Cast<UTexture2D>(FAssetLoader::LoadAsset(UTexture2D::StaticClass(), *Path));
        ASSERT_NE(Texture, nullptr);
        EXPECT_EQ(Texture->SRGB, Case.bExpectSRGB);
        EXPECT_EQ(Texture->MipGenSettings, Case.ExpectedMips);
    }
}

TEST_F(MaterialTest, AMaterialAssetHoldsItsValuesAndLoadsItsTexture)
{
    Write("Textures/T_Road.json", R"({ "Type": "Texture", "Source": "T_Checker.png" })");
    // The four colour channels differ from each other, as do the two UV scales, so a swapped pair
    // would show. The three flags are the opposite of what an empty material has.
    Write("Materials/M_Road.json", R"({ "Type": "Material", "BaseColor": [0.5, 0.25, 0.125, 0.75],
        "Texture": "/Game/Textures/T_Road.T_Road", "UVScale": [4, 0.5],
        "Unlit": true, "TwoSided": true, "Translucent": true })");
    // Asking for the interface class still yields a concrete UMaterial, and GetMaterial on that
    // returns the object itself.
    UMaterialInterface* Material = Cast<UMaterialInterface>(
        FAssetLoader::LoadAsset(UMaterialInterface::StaticClass(), TEXT("/Game/Materials/M_Road.M_Road")));
    ASSERT_NE(Material, nullptr);
    EXPECT_NE(Cast<UMaterial>(Material), nullptr);
    EXPECT_EQ(Material->GetMaterial(), Cast<UMaterial>(Material));
    const FLinearColor Color = Material->GetBaseColor();
    EXPECT_FLOAT_EQ(Color.R, 0.5f);
    EXPECT_FLOAT_EQ(Color.G, 0.25f);
    EXPECT_FLOAT_EQ(Color.B, 0.125f);
    EXPECT_FLOAT_EQ(Color.A, 0.75f);
    ASSERT_NE(Material->GetBaseTexture(), nullptr);
    // The test never loads the texture itself, so finding it here under its own path shows that
    // loading the material brought it in.
    EXPECT_EQ(Material->GetBaseTexture()->GetPathName(), FString(TEXT("/Game/Textures/T_Road.T_Road")));
    EXPECT_EQ(Material->GetBaseTexture()->GetSizeX(), 2);
    EXPECT_FLOAT_EQ(Material->GetUVScale().X, 4.0f);
    EXPECT_FLOAT_EQ(Material->GetUVScale().Y, 0.5f);
    EXPECT_TRUE(Material->IsUnlit());
    EXPECT_TRUE(Material->IsTwoSided());
    EXPECT_TRUE(Material->IsTranslucent());
}

// With only the type in the file, every value checked here comes from the material's defaults.
TEST_F(MaterialTest, AMaterialLeftEmptyIsWhiteLitOpaqueAndOneSided)
{
    Write("Materials/M_Empty.json", R"({ "Type": "Material" })");
    UMaterialInterface* Material = Cast<UMaterialInterface>(
        FAssetLoader::LoadAsset(UMaterialInterface::StaticClass(), TEXT("/Game/Materials/M_Empty.M_Empty")));
    ASSERT_NE(Material, nullptr);
    EXPECT_FLOAT_EQ(Material->GetBaseColor().R, 1.0f);
    EXPECT_FLOAT_EQ(Material->GetBaseColor().A, 1.0f);
    EXPECT_EQ(Material->GetBaseTexture(), nullptr);
    EXPECT_FLOAT_EQ(Material->GetUVScale().X, 1.0f);
    EXPECT_FALSE(Material->IsUnlit());
    EXPECT_FALSE(Material->IsTwoSided());
    EXPECT_FALSE(Material->IsTranslucent());
}

TEST_F(MaterialTest, AMissingTextureIsSaidAndTheMaterialKeepsItsColour)
{
    Write("Materials/M_Lost.json", R"({ "Type": "Material", "BaseColor": [0, 1, 0],
        "Texture": "/Game/Textures/T_Lost.T_Lost" })");
    // The texture's JSON exists but the PNG it names does not, so the failure arises one step
    // down, while the texture is loading its picture. The material has to cope with a texture that
    // yields nothing.
    Write("Textures/T_Lost.json", R"({ "Type": "Texture", "Source": "T_Lost.png" })");
    SceneTest::FProblemCount Problems;
    UMaterialInterface* Material = Cast<UMaterialInterface>(
        FAssetLoader::LoadAsset(UMaterialInterface::StaticClass(), TEXT("/Game/Materials/M_Lost.M_Lost")));
    ASSERT_NE(Material, nullptr);
    // At least one, because the test leaves open how many messages a failed picture causes on its
    // way up to the material.
    EXPECT_GE(Problems.Count, 1);
    EXPECT_EQ(Material->GetBaseTexture(), nullptr);
    // The colour from the file survives the failed texture, so the material can still be drawn in
    // plain green.
    EXPECT_FLOAT_EQ(Material->GetBaseColor().G, 1.0f);
}
