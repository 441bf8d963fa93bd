// FRenderMatrix: a 4 x 4 float matrix laid out for glUniformMatrix4fv without transposing:
// column-major, element (Row, Column) at M[Column * 4 + Row]. Points are columns, so A * B
// applies B first. Core has no matrix type; the renderer needs exactly this one.
#pragma once

#include "CoreMinimal.h"

struct FRenderMatrix
{
    float M[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int32 Row, int32 Column) { return M[Column * 4 + Row]; }
    float At(int32 Row, int32 Column) const { return M[Column * 4 + Row]; }

    // Local to world: scale, rotation, translation, as FTransform::TransformPosition.
    static FRenderMatrix FromTransform(const FTransform& Transform);
    // Takes local normals to world normals: the rotation with the inverse scale, so normals stay
    // perpendicular to surfaces under non-uniform scale. Not normalised (the shader does).
    static FRenderMatrix NormalsFromTransform(const FTransform& Transform);

    FRenderMatrix operator*(const FRenderMatrix& Other) const;
    // Row Row of the matrix, as the four coefficients of a plane or a clip coordinate.
    void GetRow(int32 Row, float OutRow[4]) const;
};
