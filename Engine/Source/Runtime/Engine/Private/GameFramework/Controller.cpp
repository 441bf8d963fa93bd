/*
 * Links a controller to one pawn at a time, telling the old pawn it is released before the new one
 * is taken; possessing null just releases.
 */
#include "GameFramework/Controller.h"

IMPLEMENT_CLASS(AController, TEXT("Game"), CLASS_NotPlaceable)
{
    REFLECT_PROPERTY(Pawn, CPF_None);
}

AController::AController() : AActor(FObjectInitializer::Get())
{
}

void AController::Possess(APawn* InPawn)
{
    if (Pawn == InPawn)
    {
        return;
    }
    UnPossess();
    Pawn = InPawn;
    if (Pawn)
    {
        Pawn->PossessedBy(this);
    }
}

void AController::UnPossess()
{
    if (Pawn)
    {
        Pawn->UnPossessed();
        Pawn = nullptr;
    }
}
