// Text render components draw one world text: their text, colour and size, aligned as set,
// reading left to right for a viewer in front of the component (looking along its -X).
#include "Components/TextRenderComponent.h"
#include "RenderTestHelpers.h"

#include <gtest/gtest.h>

using namespace RenderTestHelpers;

namespace
{
// Nothing here roots the component, so a test must not collect garbage while it still uses the
// returned pointer.
UTextRenderComponent* MakeText(const TCHAR* Text)
{
    UTextRenderComponent* Component = NewObject<UTextRenderComponent>();
    Component->SetText(FText::FromString(Text));
    return Component;
}

// Goes through GetDrawItems, so a caller sees what reaches the scene rather than what
// MakeWorldText alone would build. The engine is made without a renderer because only the
// collected items matter. Each caller also checks that a text adds nothing to Items. The texts are
// copied out before the local scene ends.
TArray<FWorldText> DrawnTexts(const UTextRenderComponent* Component)
{
    FScopedTestEngine Engine(false);
    FRenderScene Scene;
    Component->GetDrawItems(Engine.Resources(), Scene);
    EXPECT_TRUE(Scene.Items.IsEmpty());
    return Scene.Texts;
}
} // namespace

TEST(TextRenderComponent, StartsEmptyWhiteAndTwentySixCentimetresHigh)
{
    // Reading the class default object shows the values a new component starts from, before any
    // setter has run.
    const UTextRenderComponent* Defaults = UTextRenderComponent::StaticClass()->GetDefaultObject<UTextRenderComponent>();
    EXPECT_TRUE(Defaults->Text.IsEmpty());
    EXPECT_EQ(Defaults->TextRenderColor, FColor(255, 255, 255, 255));
    EXPECT_EQ(Defaults->WorldSize, 26.0f);
    EXPECT_EQ(Defaults->XScale, 1.0f);
    EXPECT_EQ(Defaults->YScale, 1.0f);
    EXPECT_EQ(Defaults->HorizontalAlignment, EHTA_Left);
    EXPECT_EQ(Defaults->VerticalAlignment, EVRTA_TextBottom);
    EXPECT_EQ(Defaults->TextMaterial, nullptr);
    EXPECT_TRUE(DrawnTexts(Defaults).IsEmpty()) << "no text, nothing drawn";
}

TEST(TextRenderComponent, DrawsItsTextColourAndSize)
{
    UTextRenderComponent* Component = MakeText(TEXT("88 km/h"));
    Component->SetTextRenderColor(FColor(255, 0, 0, 255));
    Component->SetWorldSize(12.0f);
    const TArray<FWorldText> Texts = DrawnTexts(Component);
    ASSERT_EQ(Texts.Num(), 1);
    EXPECT_EQ(Texts[0].Text, FString(TEXT("88 km/h")));
    EXPECT_EQ(Texts[0].Color, FColor(255, 0, 0, 255));
    EXPECT_EQ(Texts[0].WorldSize, 12.0f);
}

// The renderer takes alignment as a fraction: 0 for left or top, 0.5 for the centre, 1 for right
// or bottom.
TEST(TextRenderComponent, AlignsAsSet)
{
    struct FCase
    {
        EHorizTextAligment Horizontal;
        EVerticalTextAligment Vertical;
        float ExpectedHorizontal;
        float ExpectedVertical;
    };
    const FCase Cases[] = {{EHTA_Left, EVRTA_TextTop, 0.0f, 0.0f},
                           {EHTA_Center, EVRTA_TextCenter, 0.5f, 0.5f},
                           {EHTA_Right, EVRTA_TextBottom, 1.0f, 1.0f},
                           {EHTA_Left, EVRTA_QuadTop, 0.0f, 0.0f}};
    // One component serves all the cases, so each pass also shows that a setter replaces the last
    // alignment: the fourth case has to bring both fractions back from 1 to 0.
    UTextRenderComponent* Component = MakeText(TEXT("N"));
    for (const FCase& Case : Cases)
    {
        Component->SetHorizontalAlignment(Case.Horizontal);
        Component->SetVerticalAlignment(Case.Vertical);
        const FWorldText Text = Component->MakeWorldText();
        EXPECT_EQ(Text.HorizontalAlignment, Case.ExpectedHorizontal) << int(Case.Horizontal);
        EXPECT_EQ(Text.VerticalAlignment, Case.ExpectedVertical) << int(Case.Vertical);
    }
}

// The placed transform is the component's own with a half turn about its Z axis: -X lands on +X,
// +Y lands on -Y, and up stays up.
TEST(TextRenderComponent, FacesItsPlusXAndRunsAlongItsMinusY)
{
    struct FCase
    {
        const char* Name;
        FRotator Rotation;
        FVector Scale;
    };
    // Without a rotation the order of the half turn and the component's rotation would not show.
    // The pitched and rolled cases fail if the turn is made about the world's Z instead of the
    // component's.
    const FCase Cases[] = {{"unturned", FRotator::ZeroRotator, FVector(1, 1, 1)},
                           {"dashboard", FRotator(18.0f, 180.0f, 0.0f), FVector(1.0f, 0.4f, 0.4f)},
                           {"rolled", FRotator(0.0f, 30.0f, 45.0f), FVector(2, 2, 2)}};
    UTextRenderComponent* Component = MakeText(TEXT("D"));
    // XScale stretches along the line, which is the placed transform's Y. The dashboard case
    // therefore expects a scale of (1, 0.4 * 1.5, 0.4) = (1, 0.6, 0.4).
    Component->SetXScale(1.5f);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Component->SetRelativeTransform(FTransform(Case.Rotation, FVector(70, -75, 99), Case.Scale));
        const FTransform Placed = Component->MakeWorldText().Transform;
        const FTransform Own = Component->GetComponentTransform();
        // The renderer's text faces its transform's -X and runs along its +Y.
        EXPECT_TRUE(Placed.TransformVectorNoScale(FVector(-1, 0, 0)).Equals(Own.TransformVectorNoScale(FVector(1, 0, 0)), 1e-4f));
        // The NoScale transforms compare directions only, so an uneven scale cannot disturb these
        // checks; scale has its own check below.
        EXPECT_TRUE(Placed.TransformVectorNoScale(FVector(0, 1, 0)).Equals(Own.TransformVectorNoScale(FVector(0, -1, 0)), 1e-4f));
        EXPECT_TRUE(Placed.TransformVectorNoScale(FVector(0, 0, 1)).Equals(Own.TransformVectorNoScale(FVector(0, 0, 1)), 1e-4f));
        EXPECT_TRUE(Placed.GetLocation().Equals(Own.GetLocation(), 1e-3f));
        EXPECT_TRUE(Placed.GetScale3D().Equals(Case.Scale * FVector(1.0f, 1.5f, 1.0f), 1e-4f))
            << "the component's scale and XScale along the line";
    }
}
