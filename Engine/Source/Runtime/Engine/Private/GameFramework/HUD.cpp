#include "GameFramework/HUD.h"

#include "GameFramework/PlayerController.h"

IMPLEMENT_CLASS(AHUD, TEXT("Game"), CLASS_Transient | CLASS_NotPlaceable)
{
    REFLECT_PROPERTY(PlayerOwner, CPF_None);
}

AHUD::AHUD() : AHUD(FObjectInitializer::Get())
{
}

AHUD::AHUD(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
}
