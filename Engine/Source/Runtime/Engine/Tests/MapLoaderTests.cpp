// A map file's content: its lighting, its placed actors at their location, rotation and scale
// with their properties set before they register (a static mesh actor's mesh, and so its
// collision), and the player's pawn spawned at the player start.
#include "Components/StaticMeshComponent.h"
#include "Engine/Level.h"
#include "Engine/MapLoader.h"
#include "Engine/PhysicsScene.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "SceneTestUtils.h"
#include "UObject/ReflectionBuilder.h"

using SceneTest::RotatorsNear;
using SceneTest::VectorsNear;

// An actor's location and rotation are those of its root component, so the pawn needs one for the
// player start's transform to be applied and read back.
class APlacedTestPawn : public APawn
{
    GENERATED_BODY(APlacedTestPawn, APawn)

public:
    APlacedTestPawn() { RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root")); }
};

IMPLEMENT_CLASS(APlacedTestPawn, nullptr, CLASS_None)
{
}

class APlacedTestGameMode : public AGameModeBase
{
    GENERATED_BODY(APlacedTestGameMode, AGameModeBase)

public:
    APlacedTestGameMode() : AGameModeBase(FObjectInitializer::Get())
    {
        DefaultPawnClass = APlacedTestPawn::StaticClass();
    }
};

IMPLEMENT_CLASS(APlacedTestGameMode, nullptr, CLASS_None)
{
}

// Loads the fixture map into a rooted world but does not start play. Most checks therefore see the
// actors just as the loader left them, and the test that needs a player starts play itself.
class MapLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = FMapLoader::CreateWorld(TEXT("/Game/Maps/TestStartMap"));
        World->AddToRoot();
    }
    void TearDown() override
    {
        World->EndPlay(EEndPlayReason::Quit);
        World->RemoveFromRoot();
        CollectGarbage();
    }
    // Returns the first actor in level order that is a T or derives from it, or null when there is
    // none. Callers check for null before using the result.
    template <typename T>
    T* FindActor() const
    {
        for (AActor* Actor : World->PersistentLevel->Actors)
        {
            if (T* Found = Cast<T>(Actor))
            {
                return Found;
            }
        }
        return nullptr;
    }

    // As a member it is constructed before SetUp runs, so /Game paths already lead to the fixtures
    // when the map is loaded, and it lasts until after TearDown.
    SceneTest::FScopedProjectDir Project{SceneTest::FixturesDir()};
    UWorld* World = nullptr;
};

TEST_F(MapLoaderTest, TheMapsLightingReplacesTheDefaultsItNames)
{
    // A freshly made settings object supplies the expected values for what the map leaves out, so
    // the test still holds if those defaults change.
    const FLightingSettings Defaults;
    const FLightingSettings& Lighting = World->Lighting;
    EXPECT_TRUE(VectorsNear(Lighting.SunDirection, FVector(0, 0, -1), 1e-5f)) << "normalised";
    EXPECT_FLOAT_EQ(Lighting.SunColor.R, 1.0f);
    EXPECT_FLOAT_EQ(Lighting.SunColor.G, 0.0f);
    EXPECT_FLOAT_EQ(Lighting.SunColor.A, 1.0f);
    EXPECT_FLOAT_EQ(Lighting.FogHalfDistance, 12345.0f);
    EXPECT_FLOAT_EQ(Lighting.ZenithColor.B, Defaults.ZenithColor.B) << "not in the file: kept";
    EXPECT_FLOAT_EQ(Lighting.SkyLightColor.G, Defaults.SkyLightColor.G);
}

TEST_F(MapLoaderTest, PlacedActorsStandWhereTheMapPutsThem)
{
    APlayerStart* Start = FindActor<APlayerStart>();
    ASSERT_NE(Start, nullptr);
    EXPECT_EQ(Start->GetFName(), FName(TEXT("Start")));
    EXPECT_TRUE(VectorsNear(Start->GetActorLocation(), FVector(1000, -500, 20)));
    // The rotator's order is pitch, yaw, roll, so the start is yawed by 45 degrees and also tilted
    // by 10 and 5. The pawn test below relies on that tilt.
    EXPECT_TRUE(RotatorsNear(Start->GetActorRotation(), FRotator(10, 45, 5)));
    EXPECT_EQ(Start->GetClass()->GetPathName(), FString(TEXT("/Script/Engine.PlayerStart")));

    AStaticMeshActor* Ground = FindActor<AStaticMeshActor>();
    ASSERT_NE(Ground, nullptr);
    EXPECT_TRUE(VectorsNear(Ground->GetActorLocation(), FVector(0, 0, -100)));
    EXPECT_TRUE(VectorsNear(Ground->GetActorScale3D(), FVector(2, 2, 2)));
}

TEST_F(MapLoaderTest, AStaticMeshActorsMeshIsSetBeforeItRegistersSoItCollidesAtOnce)
{
    AStaticMeshActor* Ground = FindActor<AStaticMeshActor>();
    ASSERT_NE(Ground, nullptr);
    UStaticMeshComponent* Component = Ground->GetStaticMeshComponent();
    EXPECT_EQ(Ground->GetRootComponent(), Component);
    EXPECT_EQ(Component->GetFName(), FName(TEXT("StaticMeshComponent0")));
    ASSERT_NE(Component->GetStaticMesh(), nullptr);
    EXPECT_EQ(Component->GetStaticMesh()->GetPathName(), FString(TEXT("/Game/Meshes/SM_TestQuad.SM_TestQuad")));
    // Play has not begun here, so the physics body can only come from registration. Had the mesh
    // been set afterwards, the component would have registered with nothing to collide.
    EXPECT_TRUE(Component->HasPhysicsState());
    EXPECT_EQ(World->GetPhysicsScene()->GetNumStaticBodies(), 1);

    // The quad's corner (250, 100, 50) of the mesh, scaled twice, 100 cm down.
    FHitResult Hit;
    // The corner ends up at (500, 200, 0): doubled to (500, 200, 100), then lowered by 100. The
    // vertical ray at (300, 50) meets the mesh at its own (150, 25), between its edges, so the hit
    // has to lie strictly between heights -100 and 0.
    ASSERT_TRUE(World->GetPhysicsScene()->LineTraceSingle(FVector(300, 50, 500), FVector(300, 50, -500), Hit));
    EXPECT_EQ(Hit.GetActor(), Ground);
    EXPECT_GT(Hit.ImpactPoint.Z, -100.0f);
    EXPECT_LT(Hit.ImpactPoint.Z, 0.0f);
}

TEST_F(MapLoaderTest, ThePlayersPawnSpawnsAtThePlayerStartLevelled)
{
    // The game mode is passed in here because the map is loaded without starting play; the pawn
    // then exists once BeginPlay has run.
    World->InitializeActorsForPlay(TEXT("/Game/Maps/TestStartMap"), TEXT(""), APlacedTestGameMode::StaticClass());
    World->BeginPlay();
    APlayerController* Player = World->GetFirstPlayerController();
    ASSERT_NE(Player, nullptr);
    APawn* Pawn = Player->GetPawn();
    ASSERT_NE(Cast<APlacedTestPawn>(Pawn), nullptr);
    EXPECT_TRUE(VectorsNear(Pawn->GetActorLocation(), FVector(1000, -500, 20)));
    // The start's yaw; its pitch and roll are dropped, as the engine does.
    EXPECT_TRUE(RotatorsNear(Pawn->GetActorRotation(), FRotator(0, 45, 0)));
    // The controller's view starts with the same levelled yaw as the pawn, so the two agree from
    // the first frame.
    EXPECT_TRUE(RotatorsNear(Player->GetControlRotation(), FRotator(0, 45, 0)));
    EXPECT_TRUE(Pawn->HasActorBegunPlay());
}

TEST(MapLoaderProperties, AWrongPropertyIsSaidAndTheActorStillSpawns)
{
    const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "korvane-map-properties";
    std::filesystem::create_directories(Folder / "Content" / "Maps");
    // The trailing slash is needed because paths are formed by joining strings, as with
    // ProjectContentDir below. The project folder has to be switched before the map is saved, so
    // that saving and loading use the same place.
    const SceneTest::FScopedProjectDir Project(FString(Folder.string()) + TEXT("/"));
    FFileHelper::SaveStringToFile(TEXT(R"({ "Type": "World", "Actors": [
        { "Class": "/Script/Engine.StaticMeshActor", "Name": "Odd", "Location": [1, 2],
          "Properties": { "NoSuchProperty": "1" } } ] })"),
                                  *(FPaths::ProjectContentDir() + TEXT("Maps/Odd.json")));
    // Counting starts after the file is written, just before the load, so it covers the problems
    // of the load.
    SceneTest::FProblemCount Problems;
    UWorld* World = FMapLoader::CreateWorld(TEXT("/Game/Maps/Odd"));
    World->AddToRoot();
    EXPECT_EQ(Problems.Count, 2) << "the short location and the unknown property";
    ASSERT_EQ(World->PersistentLevel->Actors.Num(), 1);
    // A location with two numbers is dropped as a whole: the actor stands at the origin, not at
    // (1, 2, 0).
    EXPECT_TRUE(VectorsNear(World->PersistentLevel->Actors[0]->GetActorLocation(), FVector::ZeroVector));
    EXPECT_TRUE(World->PersistentLevel->Actors[0]->GetRootComponent()->IsRegistered());
    // This test has no fixture, so it repeats the same order by hand: end play, unroot, collect.
    // The folder is removed last.
    World->EndPlay(EEndPlayReason::Quit);
    World->RemoveFromRoot();
    CollectGarbage();
    std::filesystem::remove_all(Folder);
}
