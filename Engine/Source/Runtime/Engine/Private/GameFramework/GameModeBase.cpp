#include "GameFramework/GameModeBase.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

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
    UClass* ControllerClass = *PlayerControllerClass ? *PlayerControllerClass : APlayerController::StaticClass();
    APlayerController* PlayerController = Cast<APlayerController>(World->SpawnActor(ControllerClass));
    if (!PlayerController)
    {
        return nullptr;
    }
    World->AddPlayerController(PlayerController);
    PlayerController->ClientSetHUD(HUDClass);
    RestartPlayer(PlayerController);
    return PlayerController;
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
    if (!NewPlayer || NewPlayer->GetPawn())
    {
        return;
    }
    if (APawn* NewPawn = SpawnDefaultPawnFor(NewPlayer, FindPlayerStart(NewPlayer)))
    {
        NewPlayer->Possess(NewPawn);
    }
}

AActor* AGameModeBase::FindPlayerStart(AController* Player)
{
    UWorld* World = GetWorld();
    UClass* PlayerStartClass = FindObject<UClass>(nullptr, TEXT("/Script/Engine.PlayerStart"));
    if (!World || !PlayerStartClass)
    {
        return nullptr;
    }
    for (AActor* Actor : World->PersistentLevel->Actors)
    {
        if (Actor && Actor->IsA(PlayerStartClass))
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
    // Placing the pawn at the start spot's transform comes with scene components.
    FActorSpawnParameters Parameters;
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
    return Cast<APawn>(World->SpawnActor(*DefaultPawnClass, FTransform(), Parameters));
}
