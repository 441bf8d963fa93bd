/*
 * Brings a player into the world. Login spawns the controller, enters it in the world's list,
 * gives it a HUD class and calls RestartPlayer, which finds a start, spawns a pawn there and has
 * the controller possess it. The three classes used are properties with defaults from the
 * constructor, so a subclass or an asset can replace them.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"

IMPLEMENT_CLASS(AGameModeBase, TEXT("Game"), CLASS_Transient | CLASS_NotPlaceable)
{
    REFLECT_PROPERTY(DefaultPawnClass, CPF_Edit | CPF_BlueprintVisible | CPF_UObjectWrapper);
    REFLECT_PROPERTY(HUDClass, CPF_Edit | CPF_BlueprintVisible | CPF_UObjectWrapper);
    REFLECT_PROPERTY(PlayerControllerClass, CPF_Edit | CPF_BlueprintVisible | CPF_UObjectWrapper);
}

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    DefaultPawnClass = APawn::StaticClass();
    HUDClass = AHUD::StaticClass();
    PlayerControllerClass = APlayerController::StaticClass();
}

void AGameModeBase::InitGame(const FString& MapName, const FString& Options)
{
    OptionsString = Options;
}

APlayerController* AGameModeBase::Login()
{
    UWorld* World = GetWorld();
    if (!World)
    {
        return nullptr;
    }
    // An unset controller class falls back to the base one, whereas an unset DefaultPawnClass
    // means that no pawn is spawned.
    UClass* ControllerClass = *PlayerControllerClass ? *PlayerControllerClass : APlayerController::StaticClass();
    APlayerController* PlayerController = Cast<APlayerController>(World->SpawnActor(ControllerClass));
    if (!PlayerController)
    {
        return nullptr;
    }
    World->AddPlayerController(PlayerController);
    PlayerController->ClientSetHUD(HUDClass);
    // The pawn may fail to spawn; the controller is still returned and stays in the world's list.
    RestartPlayer(PlayerController);
    return PlayerController;
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
    // A controller that already has a pawn keeps it, so a restart needs UnPossess first.
    if (!NewPlayer || NewPlayer->GetPawn())
    {
        return;
    }
    if (APawn* NewPawn = SpawnDefaultPawnFor(NewPlayer, FindPlayerStart(NewPlayer)))
    {
        NewPlayer->Possess(NewPawn);
        // The player starts out looking the way the pawn faces, level.
        NewPlayer->SetControlRotation(FRotator(0.0f, NewPawn->GetActorRotation().Yaw, 0.0f));
    }
}

AActor* AGameModeBase::FindPlayerStart(AController* Player)
{
    UWorld* World = GetWorld();
    if (!World)
    {
        return nullptr;
    }
    // The first start in the level's list wins, for whichever player asks. Null is a valid answer
    // and does not prevent spawning.
    for (AActor* Actor : World->PersistentLevel->Actors)
    {
        if (Actor && Actor->IsA<APlayerStart>())
        {
            return Actor;
        }
    }
    return nullptr;
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
    UWorld* World = GetWorld();
    if (!World || !*DefaultPawnClass)
    {
        return nullptr;
    }
    // As the engine does: the start's location and yaw, never its pitch or roll.
    FTransform Transform;
    // Without a start the pawn spawns at the default transform. A start at (200, 0, 100) with
    // pitch 30 and yaw 90 gives a pawn there with yaw 90 and pitch 0.
    if (StartSpot)
    {
        Transform = FTransform(FRotator(0.0f, StartSpot->GetActorRotation().Yaw, 0.0f), StartSpot->GetActorLocation());
    }
    FActorSpawnParameters Parameters;
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
    return Cast<APawn>(World->SpawnActor(*DefaultPawnClass, Transform, Parameters));
}
