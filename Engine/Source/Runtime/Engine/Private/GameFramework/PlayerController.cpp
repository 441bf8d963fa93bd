#include "GameFramework/PlayerController.h"

#include "Engine/World.h"
#include "GameFramework/HUD.h"

IMPLEMENT_CLASS(APlayerController, TEXT("Game"), CLASS_None)
{
    REFLECT_PROPERTY(MyHUD, CPF_None);
}

APlayerController::APlayerController()
{
}

AActor* APlayerController::GetViewTarget() const
{
    return Pawn ? static_cast<AActor*>(Pawn) : const_cast<APlayerController*>(this);
}

void APlayerController::ClientSetHUD(TSubclassOf<AHUD> NewHUDClass)
{
    if (MyHUD)
    {
        MyHUD->Destroy();
        MyHUD = nullptr;
    }
    UWorld* World = GetWorld();
    if (!World || !*NewHUDClass)
    {
        return;
    }
    FActorSpawnParameters Parameters;
    Parameters.Owner = this;
    MyHUD = Cast<AHUD>(World->SpawnActor(*NewHUDClass, FTransform(), Parameters));
    if (MyHUD)
    {
        MyHUD->PlayerOwner = this;
    }
}

void APlayerController::Possess(APawn* InPawn)
{
    AController::Possess(InPawn);
}
