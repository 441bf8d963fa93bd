#include "Components/TextRenderComponent.h"

#include "Materials/MaterialInterface.h"

IMPLEMENT_CLASS(UTextRenderComponent, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(Text, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(TextMaterial, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(TextRenderColor, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(WorldSize, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(XScale, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(YScale, CPF_Edit | CPF_BlueprintVisible);
}

namespace
{
float HorizontalFraction(EHorizTextAligment Alignment)
{
    switch (Alignment)
    {
    case EHTA_Center:
        return 0.5f;
    case EHTA_Right:
        return 1.0f;
    default:
        return 0.0f;
    }
}

float VerticalFraction(EVerticalTextAligment Alignment)
{
    switch (Alignment)
    {
    case EVRTA_TextCenter:
        return 0.5f;
    case EVRTA_TextBottom:
        return 1.0f;
    default:
        return 0.0f;
    }
}
} // namespace

UTextRenderComponent::UTextRenderComponent() : UTextRenderComponent(FObjectInitializer::Get())
{
}

UTextRenderComponent::UTextRenderComponent(const FObjectInitializer& ObjectInitializer)
    : UPrimitiveComponent(ObjectInitializer)
{
    // Text is no obstacle for vehicles or spring arms.
    bBlocksWorld = false;
}

FWorldText UTextRenderComponent::MakeWorldText() const
{
    FWorldText Out;
    Out.Text = Text.ToString();
    Out.Color = TextRenderColor;
    Out.WorldSize = WorldSize;
    Out.HorizontalAlignment = HorizontalFraction(HorizontalAlignment);
    Out.VerticalAlignment = VerticalFraction(VerticalAlignment);
    // The renderer's text faces its transform's -X and runs along +Y; turning it half way round
    // Z makes it face the component's +X and run along -Y. A half turn commutes with the
    // per-axis scale, so the composition stays exact.
    const FTransform TextToComponent(FRotator(0.0f, 180.0f, 0.0f), FVector::ZeroVector,
                                     FVector(1.0f, XScale, YScale));
    Out.Transform = TextToComponent * GetComponentTransform();
    return Out;
}

void UTextRenderComponent::GetDrawItems(FRenderResources& Resources, FRenderScene& OutScene) const
{
    if (!Text.IsEmpty())
    {
        OutScene.Texts.Add(MakeWorldText());
    }
}
