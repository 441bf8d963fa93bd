/*
 * Lends the HUD a canvas for one DrawHUD call: PostRender sets Canvas, draws and sets it back to
 * null, so drawing code can use Canvas only inside that call.
 */
#include "GameFramework/HUD.h"

#include "Engine/Canvas.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_CLASS(AHUD, TEXT("Game"), CLASS_Transient | CLASS_NotPlaceable | CLASS_Config)
{
    REFLECT_PROPERTY(PlayerOwner, CPF_None);
}

AHUD::AHUD() : AHUD(FObjectInitializer::Get())
{
}

AHUD::AHUD(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
}

void AHUD::PostRender(UCanvas* InCanvas)
{
    if (!InCanvas)
    {
        return;
    }
    Canvas = InCanvas;
    DrawHUD();
    Canvas = nullptr;
}

APawn* AHUD::GetOwningPawn() const
{
    return PlayerOwner ? PlayerOwner->GetPawn() : nullptr;
}
