// Static mesh assets: a glTF file read into engine axes and units (glTF metres, +x front, +y up,
// +z right; engine centimetres, X forward, Y right, Z up), one section per material with its
// triangles turned clockwise from the front, material slots filled from the asset or from the
// file, bounds, and collision triangles when the asset asks for them.
#include "Engine/AssetLoader.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "Misc/FileHelper.h"
#include "SceneTestUtils.h"

using SceneTest::VectorsNear;

namespace
{
const TCHAR* const QuadPath = TEXT("/Game/Meshes/SM_TestQuad.SM_TestQuad");

UStaticMesh* LoadQuad()
{
    return Cast<UStaticMesh>(FAssetLoader::LoadAsset(UStaticMesh::StaticClass(), QuadPath));
}
} // namespace

class StaticMeshTest : public ::testing::Test
{
protected:
    SceneTest::FScopedProjectDir Project{SceneTest::FixturesDir()};
};

TEST_F(StaticMeshTest, VerticesArriveInEngineAxesAndCentimetres)
{
    UStaticMesh* Mesh = LoadQuad();
    ASSERT_NE(Mesh, nullptr);
    ASSERT_EQ(Mesh->GetNumSections(), 2);
    const FMeshData* Quad = Mesh->GetSectionMeshData(0);
    ASSERT_NE(Quad, nullptr);
    ASSERT_EQ(Quad->Vertices.Num(), 4);
    // The file's node moves the quad 0.5 m to the front; its third corner is 2 m ahead, 1 m to
    // the right and 0.5 m up.
    struct FCorner
    {
        FVector Position;
        FVector2D UV;
    };
    const FCorner Corners[] = {
        {FVector(50, 0, 0), FVector2D(0, 0)},
        {FVector(250, 0, 0), FVector2D(1, 0)},
        {FVector(250, 100, 50), FVector2D(1, 1)},
        {FVector(50, 100, 0), FVector2D(0, 1)},
    };
    for (int32 Index = 0; Index < 4; ++Index)
    {
        SCOPED_TRACE(Index);
        EXPECT_TRUE(VectorsNear(Quad->Vertices[Index].Position, Corners[Index].Position));
        EXPECT_TRUE(VectorsNear(Quad->Vertices[Index].Normal, FVector(0, 0, 1), 1e-5f)) << "glTF up is engine up";
        EXPECT_FLOAT_EQ(Quad->Vertices[Index].UV.X, Corners[Index].UV.X);
        EXPECT_FLOAT_EQ(Quad->Vertices[Index].UV.Y, Corners[Index].UV.Y);
    }
    const FBox Bounds = Mesh->GetBoundingBox();
    ASSERT_TRUE(Bounds.IsValid);
    EXPECT_TRUE(VectorsNear(Bounds.Max, FVector(250, 100, 50)));
    EXPECT_TRUE(VectorsNear(Bounds.Min, FVector(50, -200, 0)));
}

TEST_F(StaticMeshTest, TrianglesAreClockwiseSeenFromTheirFront)
{
    UStaticMesh* Mesh = LoadQuad();
    ASSERT_NE(Mesh, nullptr);
    for (int32 SectionIndex = 0; SectionIndex < Mesh->GetNumSections(); ++SectionIndex)
    {
        const FMeshData& Data = *Mesh->GetSectionMeshData(SectionIndex);
        ASSERT_EQ(Data.Indices.Num() % 3, 0);
        for (int32 Corner = 0; Corner < Data.Indices.Num(); Corner += 3)
        {
            SCOPED_TRACE(FString::Printf(TEXT("section %d triangle %d"), SectionIndex, Corner / 3).ToUtf8());
            const FRenderVertex& A = Data.Vertices[int32(Data.Indices[Corner])];
            const FRenderVertex& B = Data.Vertices[int32(Data.Indices[Corner + 1])];
            const FRenderVertex& C = Data.Vertices[int32(Data.Indices[Corner + 2])];
            // In left-handed axes the cross product of a clockwise triangle's edges points at
            // the viewer in front of it.
            EXPECT_GT(((B.Position - A.Position) ^ (C.Position - A.Position)) | A.Normal, 0.0f);
        }
    }
}

TEST_F(StaticMeshTest, MaterialSlotsFollowTheFilesMaterials)
{
    UStaticMesh* Mesh = LoadQuad();
    ASSERT_NE(Mesh, nullptr);
    // The quad uses the file's material 1; the triangle has none, so it takes the slot after
    // the file's last one.
    ASSERT_EQ(Mesh->GetNumMaterials(), 3);
    EXPECT_EQ(Mesh->GetSection(0)->MaterialIndex, 1);
    EXPECT_EQ(Mesh->GetSection(1)->MaterialIndex, 2);
    struct FSlot
    {
        int32 Index;
        const TCHAR* SlotName;
        const TCHAR* MaterialPath;
    };
    const FSlot Slots[] = {
        {0, TEXT("Asphalt"), nullptr},
        {1, TEXT("Paint"), TEXT("/Game/Materials/M_TestPaint.M_TestPaint")},
    };
    for (const FSlot& Slot : Slots)
    {
        SCOPED_TRACE(Slot.Index);
        EXPECT_EQ(Mesh->GetStaticMaterials()[Slot.Index].MaterialSlotName, FName(Slot.SlotName));
        ASSERT_NE(Mesh->GetMaterial(Slot.Index), nullptr);
        if (Slot.MaterialPath)
        {
            EXPECT_EQ(Mesh->GetMaterial(Slot.Index)->GetPathName(), FString(Slot.MaterialPath));
        }
    }
    // A slot the asset names nothing for looks as the file says.
    const FLinearColor FileColor = Mesh->GetMaterial(0)->GetBaseColor();
    EXPECT_FLOAT_EQ(FileColor.R, 0.2f);
    EXPECT_FLOAT_EQ(FileColor.A, 1.0f);
    EXPECT_EQ(Mesh->GetMaterial(2), nullptr) << "no material at all: the default one";
    EXPECT_EQ(Mesh->GetSectionMaterial(0), Mesh->GetMaterial(1));
}

TEST_F(StaticMeshTest, CollisionTrianglesAreEverySectionsTriangles)
{
    UStaticMesh* Mesh = LoadQuad();
    ASSERT_NE(Mesh, nullptr);
    EXPECT_TRUE(Mesh->bHasCollision);
    TArray<FVector> Vertices;
    TArray<uint32> Indices;
    ASSERT_TRUE(Mesh->GetCollisionTriangles(Vertices, Indices));
    EXPECT_EQ(Vertices.Num(), 7);
    EXPECT_EQ(Indices.Num(), 9);
    for (const uint32 Index : Indices)
    {
        EXPECT_LT(Index, uint32(Vertices.Num()));
    }

    Mesh->bHasCollision = false;
    EXPECT_FALSE(Mesh->GetCollisionTriangles(Vertices, Indices));
    EXPECT_TRUE(Indices.IsEmpty());
    Mesh->bHasCollision = true;
}

TEST_F(StaticMeshTest, AnAssetWhoseFileCannotBeReadGivesNullAndIsSaid)
{
    const SceneTest::FScopedProjectDir Temporary(FString(std::filesystem::temp_directory_path().string()) +
                                                 TEXT("/korvane-mesh-missing/"));
    std::filesystem::create_directories(std::filesystem::temp_directory_path() / "korvane-mesh-missing/Content/Meshes");
    FFileHelper::SaveStringToFile(TEXT(R"({ "Type": "StaticMesh", "Source": "Nowhere.gltf" })"),
                                  *(FPaths::ProjectContentDir() + TEXT("Meshes/SM_Nowhere.json")));
    SceneTest::FProblemCount Problems;
    EXPECT_EQ(FAssetLoader::LoadAsset(UStaticMesh::StaticClass(), TEXT("/Game/Meshes/SM_Nowhere.SM_Nowhere")), nullptr);
    EXPECT_GE(Problems.Count, 1);
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "korvane-mesh-missing");
}
