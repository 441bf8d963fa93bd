/*
 * Draws two texts straight onto the canvas, using the strings and gear colours that the owning
 * AKorvanePawn prepares in its Tick. DrawHUD itself only decides whether the current view wants
 * the texts and turns the reference positions into screen pixels.
 */
#include "KorvaneHud.h"

#include "Engine/Canvas.h"
#include "Engine/CanvasItem.h"
#include "Engine/Engine.h"
#include "Engine/Font.h"
#include "KorvanePawn.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(AKorvaneHud, TEXT("Game"), CLASS_None)
{
    REFLECT_PROPERTY(HUDFont, CPF_NativeAccessSpecifierPublic);
}

namespace
{
// The reference screen the texts are placed on.
constexpr float ReferenceWidth = 1280.0f;
constexpr float ReferenceHeight = 720.0f;
// Text size at the reference height.
constexpr float TextScaleFactor = 1.4f;
const FVector2D SpeedTextPosition(805.0f, 455.0f);
const FVector2D GearTextPosition(805.0f, 500.0f);
} // namespace

AKorvaneHud::AKorvaneHud() : AHUD(FObjectInitializer::Get())
{
    // Static, so the font is looked up once, by the first construction; such a finder may only run
    // inside a constructor.
    static ConstructorHelpers::FObjectFinder<UFont> Font(TEXT("/Engine/EngineFonts/RobotoDistanceField"));
    HUDFont = Font.Object;
}

AKorvaneHud::~AKorvaneHud() = default;

void AKorvaneHud::DrawHUD()
{
    Super::DrawHUD();
    const float CanvasWidth = float(Canvas->SizeX);
    const float CanvasHeight = float(Canvas->SizeY);
    if (GEngine->IsStereoscopic3D())
    {
        return;
    }
    AKorvanePawn* Vehicle = Cast<AKorvanePawn>(GetOwningPawn());
    // Also covers a controller that owns no pawn, or a pawn of another class.
    if (!Vehicle || Vehicle->bInCarCameraActive)
    {
        return;
    }
    const float RatioX = CanvasWidth / ReferenceWidth;
    const float RatioY = CanvasHeight / ReferenceHeight;
    // Both axes of the text follow the height, so a wide screen does not stretch it.
    const float Scale = TextScaleFactor * RatioY;

    // On a 2560 x 1080 screen RatioX is 2 and RatioY is 1.5, so this text starts at (1610, 682.5)
    // and is scaled by 2.1 on both axes.
    FCanvasTextItem SpeedTextItem(FVector2D(SpeedTextPosition.X * RatioX, SpeedTextPosition.Y * RatioY),
                                  Vehicle->SpeedDisplayString, HUDFont, FLinearColor::White);
    SpeedTextItem.Scale = FVector2D(Scale, Scale);
    Canvas->DrawItem(SpeedTextItem);

    const FColor GearColor = Vehicle->bInReverseGear ? Vehicle->GearDisplayReverseColor : Vehicle->GearDisplayColor;
    FCanvasTextItem GearTextItem(FVector2D(GearTextPosition.X * RatioX, GearTextPosition.Y * RatioY),
                                 Vehicle->GearDisplayString, HUDFont, FLinearColor(GearColor));
    GearTextItem.Scale = FVector2D(Scale, Scale);
    Canvas->DrawItem(GearTextItem);
}
