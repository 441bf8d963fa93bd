/*
 * Stands in for the renderer in painting tests and compares a painted draw list with a
 * hand-written one. A test fills the context's handle map, paints through it, builds the expected
 * items with the two builders and passes both lists to DrawListIs. That function compares item by
 * item, and on a mismatch it prints both lists through the same description code, so they can be
 * read side by side.
 */
#include "PaintTestHelpers.h"

#include <sstream>

FRenderHandle FFakePaintContext::GetTextureHandle(UTexture* Texture)
{
    const FRenderHandle* Handle = Handles.Find(Texture);
    return Handle ? *Handle : InvalidRenderHandle;
}

// A four-character text at size 20 measures 4 * 20 * 0.5 = 40 wide and 20 high; an empty text is 0
// wide but keeps its height.
FVector2D FFakePaintContext::MeasureText(const FCanvasText& Text)
{
    return FVector2D(float(Text.Text.Len()) * Text.Size * 0.5f, Text.Size);
}

namespace
{
constexpr float Tolerance = 1e-3f;

std::string Describe(const FCanvasItem& Item)
{
    std::ostringstream Stream;
    if (Item.Kind == FCanvasItem::EKind::Text)
    {
        const FCanvasText& Text = Item.Text;
        Stream << "Text \"" << Text.Text.ToUtf8() << "\" at (" << Text.Position.X << ", " << Text.Position.Y
               << ") size " << Text.Size << " colour " << Text.Color.ToString().ToUtf8();
        return Stream.str();
    }
    const FCanvasQuad& Quad = Item.Quad;
    Stream << "Quad at (" << Quad.Position.X << ", " << Quad.Position.Y << ") size (" << Quad.Size.X << ", "
           << Quad.Size.Y << ") colour " << Quad.Color.ToString().ToUtf8() << " texture " << Quad.Texture << " uv ("
           << Quad.UV0.X << ", " << Quad.UV0.Y << ")-(" << Quad.UV1.X << ", " << Quad.UV1.Y << ")";
    return Stream.str();
}

// Only the half of the item that its kind selects is compared, so leftover values in the other
// half cannot cause a mismatch.
bool Matches(const FCanvasItem& Actual, const FCanvasItem& Expected)
{
    if (Actual.Kind != Expected.Kind)
    {
        return false;
    }
    if (Actual.Kind == FCanvasItem::EKind::Text)
    {
        const FCanvasText& A = Actual.Text;
        const FCanvasText& E = Expected.Text;
        return A.Text.Equals(E.Text, ESearchCase::CaseSensitive) && A.Position.Equals(E.Position, Tolerance) &&
               FMath::Abs(A.Size - E.Size) <= Tolerance && A.Color.Equals(E.Color, Tolerance) &&
               A.FontFile.Equals(E.FontFile, ESearchCase::CaseSensitive);
    }
    const FCanvasQuad& A = Actual.Quad;
    const FCanvasQuad& E = Expected.Quad;
    // The texture is an identity and must be the same handle, while positions, sizes, colours and
    // UVs may differ by the tolerance.
    return A.Position.Equals(E.Position, Tolerance) && A.Size.Equals(E.Size, Tolerance) &&
           A.Color.Equals(E.Color, Tolerance) && A.Texture == E.Texture && A.UV0.Equals(E.UV0, Tolerance) &&
           A.UV1.Equals(E.UV1, Tolerance);
}
} // namespace

namespace PaintTest
{
FCanvasItem Quad(FVector2D Position, FVector2D Size, FLinearColor Color, FRenderHandle Texture, FVector2D UV0,
                 FVector2D UV1)
{
    FCanvasItem Item;
    Item.Kind = FCanvasItem::EKind::Quad;
    Item.Quad.Position = Position;
    Item.Quad.Size = Size;
    Item.Quad.Color = Color;
    Item.Quad.Texture = Texture;
    Item.Quad.UV0 = UV0;
    Item.Quad.UV1 = UV1;
    return Item;
}

// FontFile keeps its default here, and Matches compares it, so such an item equals only a painted
// text whose font file is the default one too.
FCanvasItem Text(const TCHAR* String, FVector2D Position, float Size, FLinearColor Color)
{
    FCanvasItem Item;
    Item.Kind = FCanvasItem::EKind::Text;
    Item.Text.Text = String;
    Item.Text.Position = Position;
    Item.Text.Size = Size;
    Item.Text.Color = Color;
    return Item;
}

::testing::AssertionResult DrawListIs(const FCanvasDrawList& Actual, const TArray<FCanvasItem>& Expected)
{
    // Comparing the counts first keeps the index valid in both lists. With two items painted and
    // three expected the loop never runs, and the failure below still lists all five.
    bool bSame = Actual.Items.Num() == Expected.Num();
    for (int32 Index = 0; bSame && Index < Expected.Num(); ++Index)
    {
        bSame = Matches(Actual.Items[Index], Expected[Index]);
    }
    if (bSame)
    {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Failure = ::testing::AssertionFailure();
    Failure << "\n  painted:";
    for (const FCanvasItem& Item : Actual.Items)
    {
        Failure << "\n    " << Describe(Item);
    }
    Failure << "\n  expected:";
    for (const FCanvasItem& Item : Expected)
    {
        Failure << "\n    " << Describe(Item);
    }
    return Failure;
}
} // namespace PaintTest
