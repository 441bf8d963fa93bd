/*
 * Checks the quads FBrushPainter::Paint adds for each draw type, through one table of cases. A
 * case holds a brush, a box with its scale, and the quads expected; the loop paints it into a new
 * draw list and compares the two. Regular nine-slice results are built by Grid from their edges,
 * while irregular ones are spelled out quad by quad.
 */
#include "PaintTestHelpers.h"
#include "Rendering/BrushPainter.h"
#include "Styling/SlateBrush.h"

#include <gtest/gtest.h>

using namespace PaintTest;

namespace
{
constexpr FRenderHandle Texture = 5;
// Given to Paint as its Color and expected unchanged on the quads; the brushes themselves keep
// their default white tint.
const FLinearColor Tint(0.5f, 0.25f, 1.0f, 0.75f);

// The quads of a slice grid, row by row: column edges X, row edges Y, texture edges U and V.
TArray<FCanvasItem> Grid(const float (&X)[4], const float (&Y)[4], const float (&U)[4], const float (&V)[4],
                         bool bCentre)
{
    // Yields nine quads, or eight when the centre cell is skipped.
    TArray<FCanvasItem> Quads;
    for (int32 Row = 0; Row < 3; ++Row)
    {
        for (int32 Column = 0; Column < 3; ++Column)
        {
            if (Row == 1 && Column == 1 && !bCentre)
            {
                continue;
            }
            // Sizes are differences between edges, so neighbouring quads meet exactly.
            Quads.Add(Quad({X[Column], Y[Row]}, {X[Column + 1] - X[Column], Y[Row + 1] - Y[Row]}, Tint, Texture,
                           {U[Column], V[Row]}, {U[Column + 1], V[Row + 1]}));
        }
    }
    return Quads;
}

FSlateBrush MakeBrush(ESlateBrushDrawType DrawAs, const FMargin& Margin)
{
    FSlateBrush Brush;
    Brush.DrawAs = DrawAs;
    Brush.Margin = Margin;
    // Margins are fractions of this size, so the expected corners depend on it: 0.25 of 32 is 8
    // layout units.
    Brush.ImageSize = FVector2D(32.0f, 32.0f);
    return Brush;
}
} // namespace

TEST(BrushPainter, EachDrawTypeGivesItsQuadsAndTextureCoordinates)
{
    using EDraw = ESlateBrushDrawType;
    // A margin of 0.25 cuts the texture at 0.25 and 1 - 0.25 = 0.75 on both axes, whatever the box
    // size or scale.
    const float Quarters[4] = {0.0f, 0.25f, 0.75f, 1.0f};
    struct FCase
    {
        const char* Name;
        FSlateBrush Brush;
        FWidgetGeometry Geometry;
        TArray<FCanvasItem> Expected;
    };
    // Corner size is margin x image size x scale. At scale 1 that is 8 pixels, so a box from x =
    // 10 to 110 is cut at 18 and 102; at scale 2 it is 16, giving 26 and 94. In the 10-pixel box
    // two 8-pixel corners do not fit, so each shrinks to 5 but keeps its full texture range. Side
    // margins of 0.5 and 0.25 give columns of 16 and 8 pixels, and zero top and bottom margins
    // leave a single row.
    const FCase Cases[] = {
        {"image: the whole texture over the box", MakeBrush(EDraw::Image, FMargin(0.25f)),
         {{10, 20}, {100, 60}, 1.0f},
         {Quad({10, 20}, {100, 60}, Tint, Texture)}},
        {"no draw type: nothing", MakeBrush(EDraw::NoDrawType, FMargin(0.25f)), {{10, 20}, {100, 60}, 1.0f}, {}},
        {"box: corners keep their 8 pixels, edges and centre stretch", MakeBrush(EDraw::Box, FMargin(0.25f)),
         {{10, 20}, {100, 60}, 1.0f},
         Grid({10, 18, 102, 110}, {20, 28, 72, 80}, Quarters, Quarters, true)},
        {"border: the box without its centre", MakeBrush(EDraw::Border, FMargin(0.25f)),
         {{10, 20}, {100, 60}, 1.0f},
         Grid({10, 18, 102, 110}, {20, 28, 72, 80}, Quarters, Quarters, false)},
        {"box at scale 2: corners of 16 pixels", MakeBrush(EDraw::Box, FMargin(0.25f)),
         {{10, 20}, {100, 60}, 2.0f},
         Grid({10, 26, 94, 110}, {20, 36, 64, 80}, Quarters, Quarters, true)},
        {"box too small for its corners: they shrink, the empty middle is left out",
         MakeBrush(EDraw::Box, FMargin(0.25f)),
         {{10, 20}, {10, 10}, 1.0f},
         {Quad({10, 20}, {5, 5}, Tint, Texture, {0, 0}, {0.25f, 0.25f}),
          Quad({15, 20}, {5, 5}, Tint, Texture, {0.75f, 0}, {1, 0.25f}),
          Quad({10, 25}, {5, 5}, Tint, Texture, {0, 0.75f}, {0.25f, 1}),
          Quad({15, 25}, {5, 5}, Tint, Texture, {0.75f, 0.75f}, {1, 1})}},
        {"box with side margins only: three columns", MakeBrush(EDraw::Box, FMargin(0.5f, 0.0f, 0.25f, 0.0f)),
         {{10, 20}, {100, 60}, 1.0f},
         {Quad({10, 20}, {16, 60}, Tint, Texture, {0, 0}, {0.5f, 1}),
          Quad({26, 20}, {76, 60}, Tint, Texture, {0.5f, 0}, {0.75f, 1}),
          Quad({102, 20}, {8, 60}, Tint, Texture, {0.75f, 0}, {1, 1})}},
        {"border with side margins only: the two sides", MakeBrush(EDraw::Border, FMargin(0.5f, 0.0f, 0.25f, 0.0f)),
         {{10, 20}, {100, 60}, 1.0f},
         {Quad({10, 20}, {16, 60}, Tint, Texture, {0, 0}, {0.5f, 1}),
          Quad({102, 20}, {8, 60}, Tint, Texture, {0.75f, 0}, {1, 1})}},
        {"an empty box: nothing", MakeBrush(EDraw::Image, FMargin(0.0f)), {{10, 20}, {0, 60}, 1.0f}, {}},
    };
    for (const FCase& Case : Cases)
    {
        // Paint appends, so each case needs its own list.
        FCanvasDrawList List;
        FBrushPainter::Paint(Case.Brush, Texture, Case.Geometry, Tint, List);
        EXPECT_TRUE(DrawListIs(List, Case.Expected)) << Case.Name;
    }
}
