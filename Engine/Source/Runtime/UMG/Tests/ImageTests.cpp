/*
 * Checks which brush a UImage hands to the renderer, and how setting a texture changes that brush.
 * The cases cover a bound getter against the image's own brush, the optional size match, a null
 * texture, and the texture's lifetime under garbage collection.
 */
#include "Components/Image.h"
#include "Engine/Texture2D.h"
#include "UMGTestHelpers.h"

#include <gtest/gtest.h>

TEST(ImageBrush, BoundDelegateGivesTheGettersBrushByValue)
{
    UTestHUDWidget* Owner = NewObject<UTestHUDWidget>();
    UTexture2D* Texture = UTexture2D::CreateTransient(4, 2);
    Owner->BadgeBrush.ImageSize = FVector2D(64.0f, 48.0f);
    Owner->BadgeBrush.TintColor = FLinearColor::Red;
    Owner->BadgeBrush.DrawAs = ESlateBrushDrawType::Box;
    Owner->BadgeBrush.SetResourceObject(Texture);
    UImage* Image = NewObject<UImage>();
    // Bound by name, so the function must be reflected under exactly this name on the owner.
    Image->BrushDelegate.BindUFunction(Owner, FName(TEXT("GetBadgeBrush")));

    FSlateBrush Drawn = Image->GetBrushToDraw();

    EXPECT_EQ(Drawn, Owner->BadgeBrush);
    EXPECT_EQ(Drawn.GetResourceObject(), Texture);
    // The image's own brush was never set, so a match here would mean the binding had been
    // ignored.
    EXPECT_NE(Drawn, Image->Brush);
    // Changing the result must not reach the owner's brush, which shows that it is a copy.
    Drawn.ImageSize = FVector2D(1.0f, 1.0f);
    EXPECT_EQ(Owner->BadgeBrush.ImageSize, FVector2D(64.0f, 48.0f));
}

TEST(ImageBrush, UnboundDelegateGivesTheImagesBrush)
{
    UImage* Image = NewObject<UImage>();
    FSlateBrush Brush;
    Brush.ImageSize = FVector2D(10.0f, 20.0f);
    Brush.Tiling = ESlateBrushTileType::Both;
    Image->SetBrush(Brush);

    EXPECT_EQ(Image->GetBrushToDraw(), Brush);
}

TEST(ImageBrush, SetBrushFromTextureTakesTheTextureSizeOnlyWhenAsked)
{
    struct FCase
    {
        bool bMatchSize;
        FVector2D ExpectedSize;
    };
    // 32 x 32 is the brush's default size, kept when no match is asked for; 16 x 8 is the
    // texture's.
    for (const FCase& Case : {FCase{false, FVector2D(32.0f, 32.0f)}, FCase{true, FVector2D(16.0f, 8.0f)}})
    {
        UImage* Image = NewObject<UImage>();
        UTexture2D* Texture = UTexture2D::CreateTransient(16, 8);

        Image->SetBrushFromTexture(Texture, Case.bMatchSize);

        EXPECT_EQ(Image->Brush.GetResourceObject(), Texture);
        EXPECT_EQ(Image->Brush.ImageSize, Case.ExpectedSize);
    }
}

TEST(ImageBrush, SetBrushFromNullTextureClearsTheResource)
{
    UImage* Image = NewObject<UImage>();
    Image->SetBrushFromTexture(UTexture2D::CreateTransient(16, 8), true);

    // Even with size matching on, a null texture has no size to take, so the earlier 16 x 8 stays.
    Image->SetBrushFromTexture(nullptr, true);

    EXPECT_EQ(Image->Brush.GetResourceObject(), nullptr);
    EXPECT_EQ(Image->Brush.ImageSize, FVector2D(16.0f, 8.0f));
}

TEST(ImageBrush, ShownTextureStaysAliveThroughCollection)
{
    UImage* Image = NewObject<UImage>();
    // Rooting the image leaves its brush as the link that keeps the texture alive.
    Image->AddToRoot();
    UTexture2D* Shown = UTexture2D::CreateTransient(4, 4);
    Image->SetBrushFromTexture(Shown);
    const TWeakObjectPtr<UTexture2D> WeakShown(Shown);
    // Nothing refers to this texture, so its loss proves that the collection really ran.
    const TWeakObjectPtr<UTexture2D> WeakUnused(UTexture2D::CreateTransient(4, 4));

    CollectGarbage();

    EXPECT_TRUE(WeakShown.IsValid());
    EXPECT_FALSE(WeakUnused.IsValid());
    Image->RemoveFromRoot();
}
