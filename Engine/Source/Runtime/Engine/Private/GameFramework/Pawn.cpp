#include "GameFramework/Pawn.h"

#include "GameFramework/Controller.h"

IMPLEMENT_CLASS(APawn, TEXT("Game"), CLASS_None)
{
    REFLECT_PROPERTY(Controller, CPF_None);
}

APawn::APawn() : APawn(FObjectInitializer::Get())
{
}

APawn::APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
}

void APawn::PossessedBy(AController* NewController)
{
    Controller = NewController;
}

void APawn::UnPossessed()
{
    Controller = nullptr;
}
