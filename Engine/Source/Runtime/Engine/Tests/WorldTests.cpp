// A world's start order and frame: the game mode is spawned and begins play before the
// player's pawn; actors tick before their components; components tick only when enabled.
#include "Components/ActorComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "UObject/ReflectionBuilder.h"

#include <gtest/gtest.h>

namespace
{
TArray<FString> GEvents;

void Record(const UObject* Object, const TCHAR* Event)
{
    GEvents.Add(FString::Printf(TEXT("%s %s"), Event, *Object->GetClass()->GetName()));
}
} // namespace

class UTickingTestComponent : public UActorComponent
{
    GENERATED_BODY(UTickingTestComponent, UActorComponent)

public:
    UTickingTestComponent() { PrimaryComponentTick.bCanEverTick = true; }
    void OnRegister() override
    {
        UActorComponent::OnRegister();
        Record(this, TEXT("Register"));
    }
    void BeginPlay() override
    {
        UActorComponent::BeginPlay();
        Record(this, TEXT("BeginPlay"));
    }
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override
    {
        Record(this, TEXT("Tick"));
    }
};

IMPLEMENT_CLASS(UTickingTestComponent, nullptr, CLASS_None)
{
}

class ATestPawn : public APawn
{
    GENERATED_BODY(ATestPawn, APawn)

public:
    ATestPawn()
    {
        PrimaryActorTick.bCanEverTick = true;
        Component = CreateDefaultSubobject<UTickingTestComponent>(TEXT("Component"));
    }
    void BeginPlay() override
    {
        Record(this, TEXT("BeginPlay"));
        APawn::BeginPlay();
    }
    void Tick(float DeltaSeconds) override { Record(this, TEXT("Tick")); }

    UTickingTestComponent* Component = nullptr;
};

IMPLEMENT_CLASS(ATestPawn, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(Component, CPF_ExportObject | CPF_InstancedReference);
}

class ATestGameMode : public AGameModeBase
{
    GENERATED_BODY(ATestGameMode, AGameModeBase)

public:
    ATestGameMode() : AGameModeBase(FObjectInitializer::Get()) { DefaultPawnClass = ATestPawn::StaticClass(); }
    void BeginPlay() override
    {
        Record(this, TEXT("BeginPlay"));
        AGameModeBase::BeginPlay();
    }
};

IMPLEMENT_CLASS(ATestGameMode, nullptr, CLASS_None)
{
}

class WorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GEvents.Reset();
        World = NewObject<UWorld>(nullptr, UWorld::StaticClass(), FName(TEXT("TestWorld")));
        World->AddToRoot();
        World->InitializeActorsForPlay(TEXT("/Game/Maps/Test"), TEXT(""), ATestGameMode::StaticClass());
    }
    void TearDown() override
    {
        World->EndPlay(EEndPlayReason::Quit);
        World->RemoveFromRoot();
        CollectGarbage();
    }

    UWorld* World = nullptr;
};

TEST_F(WorldTest, LogsInThePlayerBeforePlayAndBeginsTheGameModeFirst)
{
    APlayerController* Player = World->GetFirstPlayerController();
    ASSERT_NE(Player, nullptr);
    ASSERT_NE(Cast<ATestGameMode>(World->AuthorityGameMode), nullptr);
    ATestPawn* Pawn = Cast<ATestPawn>(Player->GetPawn());
    ASSERT_NE(Pawn, nullptr);
    EXPECT_EQ(Pawn->GetController(), Player);
    ASSERT_NE(Player->GetHUD(), nullptr);
    EXPECT_EQ(Player->GetHUD()->GetOwningPlayerController(), Player);
    EXPECT_EQ(GEvents, TArray<FString>({TEXT("Register TickingTestComponent")})) << "registered at spawn, not begun";

    World->BeginPlay();
    EXPECT_EQ(GEvents, TArray<FString>({TEXT("Register TickingTestComponent"), TEXT("BeginPlay TestGameMode"),
                                        TEXT("BeginPlay TestPawn"), TEXT("BeginPlay TickingTestComponent")}));
    EXPECT_EQ(Pawn->GetWorld(), World);
    EXPECT_EQ(Pawn->Component->GetOwner(), Pawn);
}

TEST_F(WorldTest, TicksEachActorThenItsEnabledComponents)
{
    World->BeginPlay();
    ATestPawn* Pawn = Cast<ATestPawn>(World->GetFirstPlayerController()->GetPawn());
    GEvents.Reset();
    World->Tick(0.5f);
    EXPECT_EQ(GEvents, TArray<FString>({TEXT("Tick TestPawn"), TEXT("Tick TickingTestComponent")}));
    EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 0.5f);

    GEvents.Reset();
    Pawn->Component->PrimaryComponentTick.SetTickFunctionEnable(false);
    World->Tick(0.5f);
    EXPECT_EQ(GEvents, TArray<FString>({TEXT("Tick TestPawn")}));
}

TEST_F(WorldTest, ADestroyedActorLeavesTheWorldAndIsCollected)
{
    World->BeginPlay();
    AActor* Extra = World->SpawnActor(AActor::StaticClass());
    ASSERT_NE(Extra, nullptr);
    EXPECT_TRUE(Extra->HasActorBegunPlay()) << "spawned into a playing world";
    const FWeakObjectPtr Weak(Extra);
    Extra->Destroy();
    World->Tick(0.1f);
    EXPECT_FALSE(World->PersistentLevel->Actors.Contains(Extra));
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
}
