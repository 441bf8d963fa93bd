#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_CLASS(APawn, TEXT("Game"), CLASS_None)
{
    REFLECT_PROPERTY(Controller, CPF_None);
}

APawn::APawn() : APawn(FObjectInitializer::Get())
{
}

APawn::APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    // A pawn acts on its inputs every frame, before physics moves it.
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.TickGroup = TG_PrePhysics;
}

void APawn::PossessedBy(AController* NewController)
{
    Controller = NewController;
    // Every player controller here is local: its pawn gets bindings for the player's keys. A
    // pawn that already has an input component keeps it and its bindings.
    if (Cast<APlayerController>(NewController) && !InputComponent)
    {
        InputComponent =
            NewObject<UInputComponent>(this, UInputComponent::StaticClass(), FName(TEXT("PawnInputComponent0")));
        InputComponent->RegisterComponent();
        SetupPlayerInputComponent(InputComponent);
    }
}

void APawn::UnPossessed()
{
    if (InputComponent)
    {
        InputComponent->DestroyComponent();
        InputComponent = nullptr;
    }
    Controller = nullptr;
}
