// The canvas HUD of the chase view: the vehicle's speed and gear texts, laid out on a
// 1280 x 720 reference screen and scaled with the real one. The dashboard texts show them in
// the in-car view instead.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/HUD.h"

class UFont;

UCLASS(config = Game)
class AKorvaneHud : public AHUD
{
    GENERATED_BODY(AKorvaneHud, AHUD)

public:
    AKorvaneHud();
    ~AKorvaneHud() override;

    void DrawHUD() override;

    // The font of both texts.
    UPROPERTY()
    UFont* HUDFont;
};
