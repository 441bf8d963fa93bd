// FGpuMesh: a triangle list on the GPU (vertex array, vertex and index buffers) with its bounds.
// The vertex buffer holds FRenderVertex exactly as the CPU lays it out, so an upload is one copy.
#pragma once

#include "CoreMinimal.h"
#include "GLCheck.h"
#include "RenderTypes.h"

class FGpuMesh
{
public:
    FGpuMesh();
    ~FGpuMesh();
    FGpuMesh(const FGpuMesh&) = delete;
    FGpuMesh& operator=(const FGpuMesh&) = delete;

    // False, with the reason, for indices that point past the vertices (the GPU would read
    // outside the buffer). A trailing partial triangle is dropped.
    static bool IsDrawable(const FMeshData& Mesh, FString& OutProblem);
    // Replaces the contents; the mesh must be drawable.
    void Upload(const FMeshData& Mesh);
    // Draws every triangle with the program and state already set.
    void Draw() const;

    const FBox& GetBounds() const { return Bounds; }
    int64 GetTriangleCount() const { return IndexCount / 3; }

private:
    GLuint VertexArray = 0;
    GLuint VertexBuffer = 0;
    GLuint IndexBuffer = 0;
    int32 IndexCount = 0;
    // Of the vertices the indices use; invalid for an empty mesh.
    FBox Bounds;
};
