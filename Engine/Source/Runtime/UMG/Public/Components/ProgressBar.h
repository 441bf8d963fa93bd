// UProgressBar: a bar filled to a fraction (Percent, 0..1) in the fill colour, from the side
// BarFillType names. The percent may come from a bound function instead (PercentDelegate).
#pragma once

#include "Components/Widget.h"

UENUM(BlueprintType)
enum class EProgressBarFillType : uint8
{
    LeftToRight,
    RightToLeft,
    FillFromCenter,
    TopToBottom,
    BottomToTop,
};

UCLASS()
class UProgressBar : public UWidget
{
    GENERATED_BODY(UProgressBar, UWidget)

public:
    UProgressBar();

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    float Percent = 0.0f;
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FLinearColor FillColorAndOpacity = FLinearColor::White;
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    EProgressBarFillType BarFillType = EProgressBarFillType::LeftToRight;

    // When bound, its result is the percent shown, and Percent is ignored.
    FGetFloat PercentDelegate;

    // The percent shown: the bound function's result, else Percent. Values outside 0..1 are
    // given as they are; the renderer clamps them when it draws.
    float GetPercent() const;
    void SetPercent(float InPercent) { Percent = InPercent; }
    const FLinearColor& GetFillColorAndOpacity() const { return FillColorAndOpacity; }
    void SetFillColorAndOpacity(const FLinearColor& InColor) { FillColorAndOpacity = InColor; }
    EProgressBarFillType GetBarFillType() const { return BarFillType; }
    void SetBarFillType(EProgressBarFillType InFillType) { BarFillType = InFillType; }
};
