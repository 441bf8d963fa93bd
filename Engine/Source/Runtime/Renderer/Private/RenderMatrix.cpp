/*
 * Builds the renderer's matrices from transforms and multiplies them. Both builders scale the
 * three unit axes, rotate them and hand them to FromAxes as columns; the normal matrix differs in
 * taking reciprocal scales and no translation. Element access goes through At, which keeps the
 * memory layout in one place.
 */
#include "RenderMatrix.h"

namespace
{
// Columns 0..2 are the given axes, column 3 the translation.
FRenderMatrix FromAxes(const FVector& X, const FVector& Y, const FVector& Z, const FVector& Origin)
{
    // A default matrix is the identity, so row 3 already holds 0, 0, 0, 1 and the loop fills just
    // the upper three rows.
    FRenderMatrix Result;
    const FVector* Columns[4] = {&X, &Y, &Z, &Origin};
    for (int32 Column = 0; Column < 4; ++Column)
    {
        Result.At(0, Column) = Columns[Column]->X;
        Result.At(1, Column) = Columns[Column]->Y;
        Result.At(2, Column) = Columns[Column]->Z;
    }
    return Result;
}
} // namespace

FRenderMatrix FRenderMatrix::FromTransform(const FTransform& Transform)
{
    const FQuat& Rotation = Transform.GetRotation();
    const FVector& Scale = Transform.GetScale3D();
    return FromAxes(Rotation.RotateVector(FVector(Scale.X, 0, 0)), Rotation.RotateVector(FVector(0, Scale.Y, 0)),
                    Rotation.RotateVector(FVector(0, 0, Scale.Z)), Transform.GetTranslation());
}

FRenderMatrix FRenderMatrix::NormalsFromTransform(const FTransform& Transform)
{
    // A scale near zero maps to 0 instead of being divided by: (2, 1, 0) becomes (0.5, 1, 0). A
    // negative scale keeps its sign, so mirrored normals flip with the surface.
    auto Reciprocal = [](float Value) { return FMath::Abs(Value) <= SMALL_NUMBER ? 0.f : 1.f / Value; };
    const FQuat& Rotation = Transform.GetRotation();
    const FVector& Scale = Transform.GetScale3D();
    return FromAxes(Rotation.RotateVector(FVector(Reciprocal(Scale.X), 0, 0)),
                    Rotation.RotateVector(FVector(0, Reciprocal(Scale.Y), 0)),
                    Rotation.RotateVector(FVector(0, 0, Reciprocal(Scale.Z))), FVector::ZeroVector);
}

FRenderMatrix FRenderMatrix::operator*(const FRenderMatrix& Other) const
{
    FRenderMatrix Result;
    for (int32 Row = 0; Row < 4; ++Row)
    {
        for (int32 Column = 0; Column < 4; ++Column)
        {
            float Sum = 0.f;
            for (int32 Inner = 0; Inner < 4; ++Inner)
            {
                Sum += At(Row, Inner) * Other.At(Inner, Column);
            }
            Result.At(Row, Column) = Sum;
        }
    }
    return Result;
}

void FRenderMatrix::GetRow(int32 Row, float OutRow[4]) const
{
    for (int32 Column = 0; Column < 4; ++Column)
    {
        OutRow[Column] = At(Row, Column);
    }
}
