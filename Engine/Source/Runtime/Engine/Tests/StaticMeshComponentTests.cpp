// A static mesh component draws one item per section of its mesh at its place in the world,
// with its own material for a slot where it has one and the mesh's otherwise; its mesh can be
// named by text, which loads the asset.
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Materials/Material.h"
#include "Rendering/RenderResources.h"
#include "SceneTestUtils.h"

using SceneTest::VectorsNear;

namespace
{
// Two sections drawn with slots 0 and 1.
UStaticMesh* MakeTwoSectionMesh()
{
    // The box brings the first section, in slot 0.
    UStaticMesh* Mesh = SceneTest::MakeBoxMesh(FVector(10, 10, 10), false);
    FMeshData Second;
    for (const FVector& Position : {FVector(0, 0, 0), FVector(10, 0, 0), FVector(0, 10, 0)})
    {
        Second.Vertices.Emplace_GetRef().Position = Position;
    }
    Second.Indices = {0, 1, 2};
    // The triangle's data is moved into the mesh, so Second must not be read after this. Slot 1
    // differs from the box's slot, which lets a test override one section's material and leave the
    // other alone.
    Mesh->AddSection(std::move(Second), 1);
    return Mesh;
}

UMaterial* MakeColouredMaterial(const FLinearColor& Color)
{
    UMaterial* Material = NewObject<UMaterial>();
    Material->BaseColor = Color;
    return Material;
}
} // namespace

class StaticMeshComponentTest : public ::testing::Test
{
protected:
    // There is a resource store but no renderer behind it, so draw items carry invalid mesh
    // handles while their transforms and materials can still be checked.
    SceneTest::FTestWorld World;
    FRenderResources Resources;
};

TEST_F(StaticMeshComponentTest, EachSectionIsOneDrawItemAtTheComponentsPlace)
{
    // Rotation, location and a scale other than 1 together, so that losing one of them on the way
    // to the draw item is noticed.
    const FTransform Place(FRotator(0, 30, 0), FVector(100, 200, 300), FVector(2, 2, 2));
    AStaticMeshActor* Actor = Cast<AStaticMeshActor>(World->SpawnActor(AStaticMeshActor::StaticClass(), Place));
    UStaticMeshComponent* Component = Actor->GetStaticMeshComponent();
    UStaticMesh* Mesh = MakeTwoSectionMesh();
    UMaterial* MeshRed = MakeColouredMaterial(FLinearColor::Red);
    UMaterial* MeshGreen = MakeColouredMaterial(FLinearColor::Green);
    UMaterial* OwnBlue = MakeColouredMaterial(FLinearColor::Blue);
    Mesh->SetMaterial(0, MeshRed);
    Mesh->SetMaterial(1, MeshGreen);
    // The return value tells whether the mesh changed: true for a new one, false when the same one
    // is set again.
    EXPECT_TRUE(Component->SetStaticMesh(Mesh));
    EXPECT_FALSE(Component->SetStaticMesh(Mesh)) << "already shown";

    struct FCase
    {
        const char* Name;
        UMaterialInterface* Override;
        FLinearColor ExpectedFirst;
        FLinearColor ExpectedSecond;
    };
    const FCase Cases[] = {
        {"the mesh's materials", nullptr, FLinearColor::Red, FLinearColor::Green},
        {"the component's own for slot 1", OwnBlue, FLinearColor::Red, FLinearColor::Blue},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // A null override leaves slot 1 to the mesh's own material, so the first case expects
        // green there and the second the component's blue.
        Component->SetMaterial(1, Case.Override);
        // A new scene per case, so the count of two covers this case's items alone.
        FRenderScene Scene;
        Component->GetDrawItems(Resources, Scene);
        ASSERT_EQ(Scene.Items.Num(), 2);
        for (const FDrawItem& Item : Scene.Items)
        {
            EXPECT_TRUE(Item.LocalToWorld.Equals(Place, 1e-3f));
            EXPECT_EQ(Item.Mesh, InvalidRenderHandle) << "no renderer in this test";
        }
        // One channel is enough for the first section, which stays red in both cases. The second
        // needs green and blue: (1, 0) for the mesh's material and (0, 1) for the override.
        EXPECT_FLOAT_EQ(Scene.Items[0].Material.BaseColor.R, Case.ExpectedFirst.R);
        EXPECT_FLOAT_EQ(Scene.Items[1].Material.BaseColor.G, Case.ExpectedSecond.G);
        EXPECT_FLOAT_EQ(Scene.Items[1].Material.BaseColor.B, Case.ExpectedSecond.B);
    }
    // The count follows the mesh's two slots; overriding slot 1 does not add another.
    EXPECT_EQ(Component->GetNumMaterials(), 2);
}

TEST_F(StaticMeshComponentTest, DrawItemsFollowTheComponentAndNoMeshDrawsNothing)
{
    AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>();
    FRenderScene Empty;
    Actor->GetStaticMeshComponent()->GetDrawItems(Resources, Empty);
    EXPECT_TRUE(Empty.Items.IsEmpty());

    Actor->GetStaticMeshComponent()->SetStaticMesh(MakeTwoSectionMesh());
    // The move comes after the mesh is set, and the items must carry the location the component
    // has when they are gathered.
    Actor->SetActorLocation(FVector(0, 0, 1000));
    FRenderScene Scene;
    Actor->GetStaticMeshComponent()->GetDrawItems(Resources, Scene);
    ASSERT_EQ(Scene.Items.Num(), 2);
    EXPECT_TRUE(VectorsNear(Scene.Items[1].LocalToWorld.GetLocation(), FVector(0, 0, 1000)));
}

TEST_F(StaticMeshComponentTest, TheMeshCanBeNamedByTextAndIsLoaded)
{
    // While this guard lives, the /Game path below resolves inside the fixtures folder. It has to
    // be in place before the import, and its destructor restores the previous project folder for
    // later tests.
    const SceneTest::FScopedProjectDir Project(SceneTest::FixturesDir());
    AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>();
    UStaticMeshComponent* Component = Actor->GetStaticMeshComponent();
    FProperty* Property = Component->GetClass()->FindPropertyByName(TEXT("StaticMesh"));
    ASSERT_NE(Property, nullptr);
    // Sets the mesh through reflection instead of SetStaticMesh: the text names package and
    // object, and the property writes the loaded mesh straight into the component's field. The
    // import must therefore load the asset itself, as nothing has loaded it beforehand in this
    // test.
    ASSERT_TRUE(Property->ImportText(TEXT("/Game/Meshes/SM_TestQuad.SM_TestQuad"),
                                     Property->ContainerPtrToValuePtr(Component)));
    ASSERT_NE(Component->GetStaticMesh(), nullptr);
    EXPECT_EQ(Component->GetStaticMesh()->GetNumSections(), 2);
}
