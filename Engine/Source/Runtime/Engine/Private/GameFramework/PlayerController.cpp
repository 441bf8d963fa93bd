/*
 * Ties a player to its HUD, its view and its input. Key events pass through InputKey into
 * PlayerInput, which gathers them until TickPlayerInput hands it a stack of input components and
 * the bound handlers run. InitInputSystem makes PlayerInput on first need, so it may be called
 * repeatedly.
 */
#include "GameFramework/PlayerController.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerInput.h"
#include "Misc/Paths.h"

IMPLEMENT_CLASS(APlayerController, TEXT("Game"), CLASS_None)
{
    REFLECT_PROPERTY(MyHUD, CPF_None);
    REFLECT_PROPERTY(PlayerInput, CPF_Transient);
}

APlayerController::APlayerController()
{
}

// With no pawn the controller is its own view target; the const_cast only serves the non-const
// return type.
AActor* APlayerController::GetViewTarget() const
{
    return Pawn ? static_cast<AActor*>(Pawn) : const_cast<APlayerController*>(this);
}

// The old HUD is destroyed before the new class is looked at, so passing a null class simply
// removes the HUD.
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

void APlayerController::PostInitializeComponents()
{
    AController::PostInitializeComponents();
    InitInputSystem();
}

void APlayerController::InitInputSystem()
{
    if (PlayerInput)
    {
        return;
    }
    PlayerInput = NewObject<UPlayerInput>(this, UPlayerInput::StaticClass(), FName(TEXT("PlayerInput")));
    PlayerInput->LoadMappings(FPaths::ProjectConfigDir() + TEXT("DefaultInput.ini"));
}

bool APlayerController::InputKey(const FKey& Key, EInputEvent Event, float AnalogValue)
{
    // A subclass that skipped PostInitializeComponents still gets its player's input.
    InitInputSystem();
    return PlayerInput->InputKey(Key, Event, AnalogValue);
}

void APlayerController::TickPlayerInput(float DeltaSeconds)
{
    InitInputSystem();
    TArray<UInputComponent*> InputStack;
    BuildInputStack(InputStack);
    PlayerInput->ProcessInputStack(InputStack, DeltaSeconds);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack) const
{
    // The last entry added is the top of the stack, so the controller's bindings come first and
    // can consume keys before the pawn sees them.
    if (Pawn && !Pawn->IsPendingKillPending() && Pawn->GetInputComponent())
    {
        InputStack.Add(Pawn->GetInputComponent());
    }
    if (InputComponent)
    {
        InputStack.Add(InputComponent);
    }
}
