/*
 * Runs a world's actors from spawn to removal, over one persistent level and one physics scene.
 * SpawnActor lists an actor in the level, and it begins play at once or when BeginPlay runs,
 * depending on whether the world has begun. Tick drives input, the tick groups before physics, the
 * physics step and the later groups, and last drops destroyed actors. DestroyActor only ends play
 * and queues the actor, so it never shrinks the level's list while a tick walks it by index.
 */
#include "Engine/World.h"

#include "Engine/Level.h"
#include "Engine/PhysicsScene.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"

DEFINE_LOG_CATEGORY_STATIC(LogWorld, Log, All);

IMPLEMENT_CLASS(UWorld, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(AuthorityGameMode, CPF_Transient);
    REFLECT_PROPERTY(PersistentLevel, CPF_None);
}

UWorld::UWorld()
{
    // The class default object gets neither a level nor a physics scene, which is why SpawnActor
    // and EndPlay test PersistentLevel.
    if (!HasAnyFlags(RF_ClassDefaultObject))
    {
        PersistentLevel = NewObject<ULevel>(this, ULevel::StaticClass(), FName(TEXT("PersistentLevel")));
        PhysicsScene = std::make_unique<FPhysicsScene>();
    }
}

UWorld::~UWorld() = default;

AActor* UWorld::SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters)
{
    if (!Class || !Class->IsChildOf(AActor::StaticClass()) || !PersistentLevel)
    {
        UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: %s is not an actor class"),
               Class ? *Class->GetName() : TEXT("None"));
        return nullptr;
    }
    AActor* Actor = Cast<AActor>(StaticConstructObject(Class, PersistentLevel, SpawnParameters.Name, RF_NoFlags));
    if (!Actor)
    {
        return nullptr;
    }
    Actor->SetOwner(SpawnParameters.Owner);
    // Listed before it is placed and finished, so code run by FinishSpawning already finds the
    // actor in the level.
    PersistentLevel->Actors.Add(Actor);
    Actor->PlaceAtSpawnTransform(Transform);
    // A deferred actor is placed but not registered, and it neither begins play nor ticks until
    // the caller runs FinishSpawning.
    if (!SpawnParameters.bDeferConstruction)
    {
        Actor->FinishSpawning(Transform, true);
    }
    return Actor;
}

void UWorld::DestroyActor(AActor* Actor)
{
    if (!Actor || Actor->IsPendingKillPending() || ActorsPendingDestroy.Contains(Actor))
    {
        return;
    }
    Actor->DispatchEndPlay(EEndPlayReason::Destroyed);
    ActorsPendingDestroy.Add(Actor);
}

void UWorld::InitializeActorsForPlay(const FString& MapName, const FString& Options, UClass* DefaultGameModeClass)
{
    UClass* GameModeClass = DefaultGameModeClass ? DefaultGameModeClass : AGameModeBase::StaticClass();
    AuthorityGameMode = Cast<AGameModeBase>(SpawnActor(GameModeClass));
    if (!AuthorityGameMode)
    {
        return;
    }
    // The options must be stored before Login spawns the first player.
    AuthorityGameMode->InitGame(MapName, Options);
    AuthorityGameMode->Login();
}

void UWorld::BeginPlay()
{
    if (bBegunPlay)
    {
        return;
    }
    // Set before the loop, because FinishSpawning asks for it. An actor spawned from here on
    // begins play by itself, and the loop may reach it again without harm since DispatchBeginPlay
    // runs once.
    bBegunPlay = true;
    // Actors spawned during another's BeginPlay begin play as they spawn.
    for (int32 Index = 0; Index < PersistentLevel->Actors.Num(); ++Index)
    {
        AActor* Actor = PersistentLevel->Actors[Index];
        // A deferred spawn begins play when it finishes spawning.
        if (Actor->HasFinishedSpawning())
        {
            Actor->DispatchBeginPlay();
        }
    }
}

void UWorld::Tick(float DeltaSeconds)
{
    DeltaTimeSeconds = DeltaSeconds;
    TimeSeconds += DeltaSeconds;
    ++FrameCounter;
    // Input before any actor ticks, so every tick of the frame sees the same axis values.
    for (APlayerController* PlayerController : TArray<APlayerController*>(PlayerControllers))
    {
        if (!PlayerController->IsPendingKillPending())
        {
            PlayerController->TickPlayerInput(DeltaSeconds);
        }
    }
    TickGroups(DeltaSeconds, TG_PrePhysics, TG_StartPhysics);
    PhysicsScene->Step(DeltaSeconds);
    TickGroups(DeltaSeconds, TG_DuringPhysics, TG_LastDemotable);
    // With both tick passes over, the actor is taken out of the level, the player list and the
    // game mode pointer, so none of them keeps a destroyed actor.
    for (AActor* Actor : ActorsPendingDestroy)
    {
        PersistentLevel->Actors.Remove(Actor);
        if (APlayerController* PlayerController = Cast<APlayerController>(Actor))
        {
            PlayerControllers.Remove(PlayerController);
        }
        if (AuthorityGameMode == Actor)
        {
            AuthorityGameMode = nullptr;
        }
    }
    ActorsPendingDestroy.Reset();
}

// Both bounds are included. Tick calls this once on each side of the physics step, with ranges
// that do not overlap.
void UWorld::TickGroups(float DeltaSeconds, ETickingGroup FirstGroup, ETickingGroup LastGroup)
{
    // By index: a tick may spawn actors, which tick in the same frame.
    for (int32 Index = 0; Index < PersistentLevel->Actors.Num(); ++Index)
    {
        AActor* Actor = PersistentLevel->Actors[Index];
        if (Actor->HasActorBegunPlay() && !Actor->IsPendingKillPending())
        {
            Actor->DispatchTick(DeltaSeconds, FirstGroup, LastGroup);
        }
    }
}

void UWorld::EndPlay(EEndPlayReason::Type Reason)
{
    if (!PersistentLevel)
    {
        return;
    }
    // Backwards, so actors added last end play first.
    for (int32 Index = PersistentLevel->Actors.Num() - 1; Index >= 0; --Index)
    {
        PersistentLevel->Actors[Index]->DispatchEndPlay(Reason);
    }
    PersistentLevel->Actors.Empty();
    PlayerControllers.Empty();
    ActorsPendingDestroy.Empty();
    AuthorityGameMode = nullptr;
    bBegunPlay = false;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
    return PlayerControllers.IsEmpty() ? nullptr : PlayerControllers[0];
}

void UWorld::AddPlayerController(APlayerController* PlayerController)
{
    PlayerControllers.AddUnique(PlayerController);
}

// Neither list is registered as a property above, so the garbage collector learns of these actors
// here.
void UWorld::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObjects(PlayerControllers);
    Collector.AddReferencedObjects(ActorsPendingDestroy);
}
