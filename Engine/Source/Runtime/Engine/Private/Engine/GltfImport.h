// FGltfImport: reads glTF 2.0 files (.gltf with its .bin, or .glb) into engine meshes and
// skeletons. The one place glTF data meets the engine's axes and units, shared by static and
// skeletal mesh assets, and the one file that compiles tinygltf's implementation.
//
// Axes, as the content generator writes them (each asset's "SourceAxes" repeats it): glTF
// metres, +y up, right-handed, +x the asset's front, +z its right; engine centimetres
// (X, Y, Z) = 100 * (x, z, y). Swapping two axes mirrors the numbers, so each triangle's corner
// order is reversed: counter-clockwise from the front in glTF, clockwise in the engine.
//
// Only triangle-list primitives are read; images are not (textures are their own assets).
#pragma once

#include "CoreMinimal.h"
#include "RenderTypes.h"

#include <memory>

namespace tinygltf
{
class Model;
}

// The triangles of one material of a mesh, in the space the reader says.
struct FGltfSection
{
    // Index into the file's materials; INDEX_NONE for a primitive without one.
    int32 MaterialIndex = INDEX_NONE;
    FMeshData Mesh;
};

struct FGltfMaterial
{
    FString Name;
    // Linear, from the base colour factor.
    FLinearColor BaseColor = FLinearColor::White;
    bool bTranslucent = false;
    bool bTwoSided = false;
};

struct FGltfBone
{
    FString Name;
    // Index into the bones, always below this bone's own; INDEX_NONE for a root.
    int32 ParentIndex = INDEX_NONE;
    // Relative to the parent bone (a root: to the mesh), engine axes and units.
    FTransform LocalRefPose;
};

// The triangles of one material that move with one bone, in that bone's space.
struct FGltfBoneSection
{
    int32 BoneIndex = 0;
    int32 MaterialIndex = INDEX_NONE;
    FMeshData Mesh;
};

class FGltfImport
{
public:
    FGltfImport();
    ~FGltfImport();
    FGltfImport(const FGltfImport&) = delete;
    FGltfImport& operator=(const FGltfImport&) = delete;

    // Reads the file; false with a message naming the file when it cannot be read.
    bool Load(const FString& Filename, FString& OutError);

    TArray<FGltfMaterial> ReadMaterials() const;
    // Every unskinned mesh node of the default scene, placed by its node transforms, one
    // section per material in order of first use. Space: the file's root.
    TArray<FGltfSection> ReadStaticSections() const;
    // The first skin: its joints as bones (parents before children), and the skinned meshes
    // cut into rigid pieces: each vertex goes with its joint of largest weight. False when the
    // file has no skin.
    bool ReadSkeleton(TArray<FGltfBone>& OutBones, TArray<FGltfBoneSection>& OutSections) const;

    static FVector ConvertPosition(const double* Metres);
    static FVector ConvertDirection(const double* Direction);
    static FQuat ConvertRotation(const double* XYZW);
    static FVector ConvertScale(const double* Scale);

private:
    std::unique_ptr<tinygltf::Model> Model;
};
