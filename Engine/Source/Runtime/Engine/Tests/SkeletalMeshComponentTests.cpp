// Skeletal meshes from glTF: the skin's joints become bones in the engine's axes, the skinned
// triangles rigid pieces in their bone's space, and the component places bones, sockets and
// pieces in the world.
#include "Animation/AnimInstance.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/AssetLoader.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/TextureRenderTarget2D.h"
#include "GltfTestFiles.h"
#include "RenderTestHelpers.h"

#include <gtest/gtest.h>

using namespace GltfTestFiles;
using namespace RenderTestHelpers;

namespace
{
// Sine and cosine of 45 degrees, so a quaternion written x, y, z, w as {0, S, 0, S} is a turn of
// 90 degrees about glTF's y axis.
const float S = 0.70710678f;

// Root: half a metre up, turned a quarter about glTF's up (its forward toward glTF -z, the
// engine's left). Wheel: a metre ahead of it and half a metre to its right.
std::vector<FJoint> TwoBones()
{
    // Both inverse binds are column-major and undo the joint's whole bind transform, so they must
    // change together with the translations and the rotation. The quarter turn carries glTF x to
    // -z and z to x, so the wheel's offset (1, 0, 0.5) becomes (0.5, 0, -1), and with the root's
    // 0.5 of height its bind place is (0.5, 0.5, -1). Turned back and negated, that gives the last
    // column (-1, -0.5, -0.5) of the wheel's matrix.
    FJoint Root;
    Root.Name = "Root";
    Root.Translation = {0, 0.5, 0};
    Root.Rotation = {0, S, 0, S};
    Root.InverseBind = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, -0.5f, 0, 1};
    FJoint Wheel;
    Wheel.Name = "Wheel";
    Wheel.Parent = 0;
    Wheel.Translation = {1, 0, 0.5};
    Wheel.InverseBind = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, -1, -0.5f, -0.5f, 1};
    return {Root, Wheel};
}

// One small triangle at each joint's bind place.
std::vector<FTriangle> TwoTriangles()
{
    // The number after the corners is the joint the triangle is bound to. Triangle 0 belongs to
    // joint 0 and triangle 1 to joint 1, and a test below relies on that order to find a section's
    // source triangle by its bone index. The first corner of each lies exactly on its joint.
    return {{{{{0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.1f}, {0.1f, 0.5f, 0.0f}}}, 0},
            {{{{0.5f, 0.5f, -1.0f}, {0.5f, 0.6f, -1.0f}, {0.6f, 0.5f, -1.0f}}}, 1}};
}

// Turns a glTF point in metres with y up into engine centimetres with z up. Swapping y and z also
// changes the handedness, which is why the winding of triangles needs a test of its own. For
// example (0.5, 0.5, -1) becomes (50, -100, 50).
FVector Engine(float X, float Y, float Z)
{
    return FVector(X * 100.0f, Z * 100.0f, Y * 100.0f);
}

class SkeletalMeshTest : public ::testing::Test
{
protected:
    // Writes the glTF and then the asset that names it as its source, because both must be on disk
    // when the loader runs. Callers assert that the result is not null before they use it.
    USkeletalMesh* LoadTwoBones()
    {
        WriteSkinnedMesh(Project.ContentFolder(), "TwoBones", TwoBones(), TwoTriangles());
        Project.WriteAsset("TwoBones", R"({"Type": "SkeletalMesh", "Source": "TwoBones.gltf"})");
        return Cast<USkeletalMesh>(FAssetLoader::LoadAsset(USkeletalMesh::StaticClass(), TEXT("/Game/Test/TwoBones")));
    }
    // The component is not attached to anything here, so its relative location is its place in the
    // world. Mesh and location are set before registration.
    USkeletalMeshComponent* SpawnMeshAt(USkeletalMesh* Mesh, const FVector& Location)
    {
        AActor* Actor = World.Spawn<AActor>();
        USkeletalMeshComponent* Component = NewObject<USkeletalMeshComponent>(Actor);
        Component->SetSkeletalMesh(Mesh);
        Component->SetRelativeLocation(Location);
        Component->RegisterComponent();
        return Component;
    }

    // Members are destroyed in reverse order, so the world goes before the project whose assets
    // its components use.
    FScopedTestProject Project;
    FScopedTestWorld World;
};
} // namespace

TEST_F(SkeletalMeshTest, MakesBonesWithParentsAndReferencePoseInEngineAxes)
{
    USkeletalMesh* Mesh = LoadTwoBones();
    ASSERT_NE(Mesh, nullptr);
    ASSERT_EQ(Mesh->GetNumBones(), 2);
    const TArray<FSkeletalMeshBone>& Bones = Mesh->GetBones();
    EXPECT_EQ(Bones[0].Name, FName(TEXT("Root")));
    EXPECT_EQ(Bones[0].ParentIndex, INDEX_NONE);
    EXPECT_EQ(Bones[1].Name, FName(TEXT("Wheel")));
    EXPECT_EQ(Bones[1].ParentIndex, 0);
    EXPECT_TRUE(Bones[0].LocalRefPose.GetLocation().Equals(FVector(0, 0, 50), 1e-3f));
    EXPECT_TRUE(Bones[0].LocalRefPose.GetRotation().Equals(FRotator(0, -90, 0).Quaternion(), 1e-4f))
        << "a quarter turn toward glTF -z is a quarter turn to the engine's left";
    // The reference pose is relative to the parent, so the root's turn does not show here: the
    // glTF offset (1, 0, 0.5) only swaps axes and scales to (100, 50, 0).
    EXPECT_TRUE(Bones[1].LocalRefPose.GetLocation().Equals(FVector(100, 50, 0), 1e-3f));
    // Component space chains the parent in. The root's yaw of -90 turns (100, 50, 0) into (50,
    // -100, 0), and its height of 50 gives (50, -100, 50).
    EXPECT_TRUE(Mesh->GetRefComponentSpacePose()[1].GetLocation().Equals(Engine(0.5f, 0.5f, -1.0f), 1e-3f));
    EXPECT_EQ(Mesh->FindBoneIndex(FName(TEXT("Wheel"))), 1);
    EXPECT_EQ(Mesh->FindBoneIndex(FName(TEXT("Nope"))), INDEX_NONE);
}

// Takes the pieces back through their bones' reference poses and compares them with the glTF
// corners, so an error in either the bone transforms or the vertices' conversion into bone space
// shows up.
TEST_F(SkeletalMeshTest, CutsSkinnedTrianglesIntoRigidPiecesInTheirBonesSpace)
{
    USkeletalMesh* Mesh = LoadTwoBones();
    ASSERT_NE(Mesh, nullptr);
    const TArray<FSkeletalMeshSection>& Sections = Mesh->GetSections();
    ASSERT_EQ(Sections.Num(), 2);
    const std::vector<FTriangle> Triangles = TwoTriangles();
    for (const FSkeletalMeshSection& Section : Sections)
    {
        SCOPED_TRACE(Section.BoneIndex);
        ASSERT_EQ(Section.Mesh.Vertices.Num(), 3);
        ASSERT_EQ(Section.Mesh.Indices.Num(), 3);
        EXPECT_EQ(Section.MaterialIndex, 0);
        // Placed by the bone's reference pose, a piece lands where glTF bound it.
        const FTransform& Bone = Mesh->GetRefComponentSpacePose()[Section.BoneIndex];
        // The bone index also serves as the index of the source triangle, which holds because the
        // fixture binds triangle 0 to bone 0 and triangle 1 to bone 1.
        const FTriangle& Source = Triangles[size_t(Section.BoneIndex)];
        for (int32 Corner = 0; Corner < 3; ++Corner)
        {
            const auto& Bind = Source.Corners[size_t(Corner)];
            const FVector Expected = Engine(Bind[0], Bind[1], Bind[2]);
            // Searches all the vertices for the corner rather than comparing by index, so the
            // check does not depend on the order in which the import stores them.
            const bool bFound = Section.Mesh.Vertices.ContainsByPredicate([&](const FRenderVertex& Vertex) {
                return Bone.TransformPosition(Vertex.Position).Equals(Expected, 1e-2f);
            });
            EXPECT_TRUE(bFound) << Corner;
        }
    }
    // Goes through the index list, so this is the first corner drawn. It was bound at (0.5, 0.5,
    // -1), the wheel's own bind place, and must therefore be zero in the wheel's space.
    EXPECT_TRUE(Sections[1].Mesh.Vertices[Sections[1].Mesh.Indices[0]].Position.Equals(FVector::ZeroVector, 1e-3f))
        << "the wheel's first corner is at the wheel";
    ASSERT_EQ(Mesh->Materials.Num(), 1);
    // No material asset is assigned to the slot; the colour read from the glTF is kept in
    // SourceMaterial instead.
    EXPECT_EQ(Mesh->Materials[0].MaterialInterface, nullptr);
    EXPECT_EQ(Mesh->Materials[0].SourceMaterial.BaseColor, FLinearColor(1, 0, 0, 1)) << "the glTF material's colour";
}

TEST_F(SkeletalMeshTest, PlacesBonesInTheWorldAndOffersThemAsSockets)
{
    USkeletalMesh* Mesh = LoadTwoBones();
    ASSERT_NE(Mesh, nullptr);
    const FVector Place(1000, 0, 0);
    USkeletalMeshComponent* Component = SpawnMeshAt(Mesh, Place);
    struct FCase
    {
        const TCHAR* Socket;
        bool bExists;
        FVector Location;
    };
    // The bones' component-space places moved by the component's location, so the wheel is at
    // (1050, -100, 50). A name that matches no bone yields the component's own place, so callers
    // that need to tell the two apart must ask DoesSocketExist.
    const FCase Cases[] = {{TEXT("Root"), true, Place + FVector(0, 0, 50)},
                           {TEXT("Wheel"), true, Place + FVector(50, -100, 50)},
                           {TEXT("Nope"), false, Place}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Socket);
        EXPECT_EQ(Component->DoesSocketExist(FName(Case.Socket)), Case.bExists);
        EXPECT_TRUE(Component->GetSocketTransform(FName(Case.Socket)).GetLocation().Equals(Case.Location, 1e-2f));
    }
    EXPECT_EQ(Component->GetBoneIndex(FName(TEXT("Wheel"))), 1);
    EXPECT_EQ(Component->GetBoneName(0), FName(TEXT("Root")));
    // The wheel has no rotation of its own, so the yaw of -90 comes entirely from the root.
    EXPECT_TRUE(Component->GetBoneTransform(1).GetRotation().Equals(FRotator(0, -90, 0).Quaternion(), 1e-4f));

    USceneComponent* OnWheel = NewObject<USceneComponent>(Component->GetOwner());
    OnWheel->SetupAttachment(Component, FName(TEXT("Wheel")));
    OnWheel->SetRelativeLocation(FVector(10, 0, 0));
    OnWheel->RegisterComponent();
    // The offset of 10 along the wheel's forward points to -Y after the yaw of -90, which moves y
    // from -100 to -110.
    EXPECT_TRUE(OnWheel->GetComponentLocation().Equals(Place + FVector(50, -110, 50), 1e-2f))
        << "attached at the bone, turned with it";
}

// Checks that items come out in the order of the sections, each with the transform of its
// section's bone. The test engine supplies the resources that give the pieces valid mesh handles.
TEST_F(SkeletalMeshTest, DrawsEachPieceAtItsBone)
{
    FScopedTestEngine TestEngine;
    USkeletalMesh* Mesh = LoadTwoBones();
    ASSERT_NE(Mesh, nullptr);
    USkeletalMeshComponent* Component = SpawnMeshAt(Mesh, FVector(1000, 0, 0));
    FRenderScene Scene;
    Component->GetDrawItems(TestEngine.Resources(), Scene);
    ASSERT_EQ(Scene.Items.Num(), 2);
    for (int32 Index = 0; Index < 2; ++Index)
    {
        const int32 Bone = Mesh->GetSections()[Index].BoneIndex;
        EXPECT_NE(Scene.Items[Index].Mesh, InvalidRenderHandle);
        EXPECT_TRUE(Scene.Items[Index].LocalToWorld.Equals(Component->GetBoneTransform(Bone), 1e-3f));
        EXPECT_EQ(Scene.Items[Index].Material.BaseColor, FLinearColor(1, 0, 0, 1));
    }
    // A second scene, because the first still holds the two items drawn with the mesh.
    FRenderScene WithoutMesh;
    Component->SetSkeletalMesh(nullptr);
    Component->GetDrawItems(TestEngine.Resources(), WithoutMesh);
    EXPECT_TRUE(WithoutMesh.Items.IsEmpty());
    EXPECT_EQ(Component->GetNumBones(), 0);
}

TEST_F(SkeletalMeshTest, KeepsGltfFrontFacesInFront)
{
    FScopedTestEngine TestEngine;
    ASSERT_NE(TestEngine.Renderer(), nullptr);
    // With horizon and zenith both blue and the written glTF material red, comparing red with blue
    // at one pixel tells whether the square was drawn.
    World.World->Lighting.HorizonColor = World.World->Lighting.ZenithColor = FLinearColor(0, 0, 1);
    // A square two metres ahead facing back at the origin, counter-clockwise from there in glTF;
    // then the same square wound the other way, which shows its back.
    FJoint Only;
    Only.Name = "Only";
    // Two metres along x, with y as height and z to the viewer's right. The order bottom left,
    // bottom right, top right gives the normal (-1, 0, 0) in glTF, which points back at the
    // origin.
    const std::array<float, 3> BottomLeft{2, -0.5f, -0.5f}, BottomRight{2, -0.5f, 0.5f}, TopRight{2, 0.5f, 0.5f},
        TopLeft{2, 0.5f, -0.5f};
    const std::vector<FTriangle> Front = {{{{BottomLeft, BottomRight, TopRight}}, 0},
                                          {{{BottomLeft, TopRight, TopLeft}}, 0}};
    const std::vector<FTriangle> Back = {{{{BottomLeft, TopRight, BottomRight}}, 0},
                                         {{{BottomLeft, TopLeft, TopRight}}, 0}};
    struct FCase
    {
        const char* Name;
        std::vector<FTriangle> Triangles;
        bool bDrawn;
    };
    const FCase Cases[] = {{"Front", Front, true}, {"Back", Back, false}};
    AActor* Holder = World.Spawn<AActor>();
    USceneCaptureComponent2D* Capture = NewObject<USceneCaptureComponent2D>(Holder);
    Capture->RegisterComponent();
    Capture->TextureTarget = NewObject<UTextureRenderTarget2D>(Holder);
    // A small target is enough since just the centre is read. The square reaches 50 cm to each
    // side at a distance of 200 cm, about 14 degrees, so it lies across the middle of the view.
    Capture->TextureTarget->InitAutoFormat(16, 16);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        WriteSkinnedMesh(Project.ContentFolder(), Case.Name, {Only}, Case.Triangles);
        Project.WriteAsset(Case.Name, R"({"Type": "SkeletalMesh", "Source": ")" + std::string(Case.Name) + R"(.gltf"})");
        const FString Path = FString(TEXT("/Game/Test/")) + FString(std::string_view(Case.Name));
        USkeletalMesh* Mesh = Cast<USkeletalMesh>(FAssetLoader::LoadAsset(USkeletalMesh::StaticClass(), *Path));
        ASSERT_NE(Mesh, nullptr);
        USkeletalMeshComponent* Component = SpawnMeshAt(Mesh, FVector::ZeroVector);
        // The capture must run after the component is registered and before the pixels are read
        // back.
        Capture->CaptureScene();
        TArray<FColor> Pixels;
        ASSERT_TRUE(Capture->TextureTarget->GameThread_GetRenderTargetResource()->ReadPixels(Pixels));
        const FColor Centre = PixelAt(Pixels, 16, 8, 8);
        EXPECT_EQ(Centre.R > Centre.B, Case.bDrawn) << int(Centre.R) << " " << int(Centre.B);
        // The cases share one world and place their squares at the same spot. Were the
        // front-facing square left visible, it would turn the centre red in the second case too.
        Component->SetVisibility(false);
    }
}

// Two sources that cannot become a skeletal mesh, one file that does not exist and one valid JSON
// file without any mesh or skin, must both make the load return null.
TEST_F(SkeletalMeshTest, SaysWhyAnUnreadableSourceGivesNoMesh)
{
    struct FCase
    {
        const char* Name;
        const char* Asset;
    };
    WriteSkinnedMesh(Project.ContentFolder(), "TwoBones", TwoBones(), TwoTriangles());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it.
    std::ofstream(Project.ContentFolder() / "NoSkin.gltf") << R"({"asset": {"version": "2.0"}})";
    const FCase Cases[] = {{"Missing", R"({"Type": "SkeletalMesh", "Source": "Nowhere.gltf"})"},
                           {"NoSkin", R"({"Type": "SkeletalMesh", "Source": "NoSkin.gltf"})"}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Project.WriteAsset(Case.Name, Case.Asset);
        const FString Path = FString(TEXT("/Game/Test/")) + FString(std::string_view(Case.Name));
        EXPECT_EQ(FAssetLoader::LoadAsset(USkeletalMesh::StaticClass(), *Path), nullptr);
    }
}
